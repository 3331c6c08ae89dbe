// libsixel is opened when the first sixel picture is sent, not at every
// start: only a terminal that shows sixel graphics needs it, and loading it
// was the largest cost left on the way to the first screen.
#include <sixel.h>

#include "platform/on_demand_library.hpp"

namespace {

meridiana::OnDemandLibrary sixelLibrary("libsixel.so.1");

}  // namespace

MERIDIANA_ON_DEMAND(sixelLibrary, SIXELSTATUS, sixel_output_new,
                    (sixel_output_t * *output, sixel_write_function write, void* priv, sixel_allocator_t* allocator),
                    (output, write, priv, allocator))
MERIDIANA_ON_DEMAND(sixelLibrary, void, sixel_output_unref, (sixel_output_t * output), (output))
MERIDIANA_ON_DEMAND(sixelLibrary, SIXELSTATUS, sixel_dither_new,
                    (sixel_dither_t * *dither, int colours, sixel_allocator_t* allocator), (dither, colours, allocator))
MERIDIANA_ON_DEMAND(sixelLibrary, void, sixel_dither_unref, (sixel_dither_t * dither), (dither))
MERIDIANA_ON_DEMAND(sixelLibrary, void, sixel_dither_set_palette, (sixel_dither_t * dither, unsigned char* palette),
                    (dither, palette))
MERIDIANA_ON_DEMAND(sixelLibrary, void, sixel_dither_set_pixelformat, (sixel_dither_t * dither, int format),
                    (dither, format))
MERIDIANA_ON_DEMAND(sixelLibrary, SIXELSTATUS, sixel_encode,
                    (unsigned char* pixels, int width, int height, int depth, sixel_dither_t* dither,
                     sixel_output_t* output),
                    (pixels, width, height, depth, dither, output))
