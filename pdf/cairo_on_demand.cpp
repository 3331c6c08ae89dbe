// cairo and fontconfig are opened when the first PDF is drawn, not at every
// start: linked in the usual way they bring nineteen shared objects, and
// loading them took longer than all the rest of the way to the first screen.
#include <cairo-pdf.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include "files/on_demand_library.hpp"

namespace {

// fontconfig comes in with cairo, as one of its own libraries.
meridiana::OnDemandLibrary cairoLibrary("libcairo.so.2");

}  // namespace

// Each use gives the library, the return type, the function's name, its parameters and then the
// same names again as call arguments. Both lists stand in parentheses so that their commas do not
// split the macro's own arguments. The two have to agree in order: width and height are both
// double, so swapping them in one list would still compile and turn the page on its side. Names
// and types follow the cairo headers included above, so callers write ordinary cairo calls.
MERIDIANA_ON_DEMAND(cairoLibrary, cairo_surface_t*, cairo_pdf_surface_create_for_stream,
                    (cairo_write_func_t write, void* closure, double width, double height),
                    (write, closure, width, height))
MERIDIANA_ON_DEMAND(cairoLibrary, void, cairo_pdf_surface_set_metadata,
                    (cairo_surface_t * surface, cairo_pdf_metadata_t metadata, const char* utf8),
                    (surface, metadata, utf8))
MERIDIANA_ON_DEMAND(cairoLibrary, cairo_status_t, cairo_surface_status, (cairo_surface_t * surface), (surface))
MERIDIANA_ON_DEMAND(cairoLibrary, void, cairo_surface_finish, (cairo_surface_t * surface), (surface))
MERIDIANA_ON_DEMAND(cairoLibrary, void, cairo_surface_destroy, (cairo_surface_t * surface), (surface))
MERIDIANA_ON_DEMAND(cairoLibrary, cairo_t*, cairo_create, (cairo_surface_t * target), (target))
MERIDIANA_ON_DEMAND(cairoLibrary, void, cairo_destroy, (cairo_t * cr), (cr))
MERIDIANA_ON_DEMAND(cairoLibrary, cairo_status_t, cairo_status, (cairo_t * cr), (cr))
MERIDIANA_ON_DEMAND(cairoLibrary, const char*, cairo_status_to_string, (cairo_status_t status), (status))
MERIDIANA_ON_DEMAND(cairoLibrary, void, cairo_save, (cairo_t * cr), (cr))
MERIDIANA_ON_DEMAND(cairoLibrary, void, cairo_restore, (cairo_t * cr), (cr))
MERIDIANA_ON_DEMAND(cairoLibrary, void, cairo_show_page, (cairo_t * cr), (cr))
MERIDIANA_ON_DEMAND(cairoLibrary, void, cairo_set_source_rgb, (cairo_t * cr, double red, double green, double blue),
                    (cr, red, green, blue))
MERIDIANA_ON_DEMAND(cairoLibrary, void, cairo_set_line_width, (cairo_t * cr, double width), (cr, width))
MERIDIANA_ON_DEMAND(cairoLibrary, void, cairo_set_line_cap, (cairo_t * cr, cairo_line_cap_t cap), (cr, cap))
MERIDIANA_ON_DEMAND(cairoLibrary, void, cairo_set_line_join, (cairo_t * cr, cairo_line_join_t join), (cr, join))
MERIDIANA_ON_DEMAND(cairoLibrary, void, cairo_set_dash, (cairo_t * cr, const double* dashes, int count, double offset),
                    (cr, dashes, count, offset))
MERIDIANA_ON_DEMAND(cairoLibrary, void, cairo_new_path, (cairo_t * cr), (cr))
MERIDIANA_ON_DEMAND(cairoLibrary, void, cairo_new_sub_path, (cairo_t * cr), (cr))
MERIDIANA_ON_DEMAND(cairoLibrary, void, cairo_move_to, (cairo_t * cr, double x, double y), (cr, x, y))
MERIDIANA_ON_DEMAND(cairoLibrary, void, cairo_line_to, (cairo_t * cr, double x, double y), (cr, x, y))
MERIDIANA_ON_DEMAND(cairoLibrary, void, cairo_rectangle, (cairo_t * cr, double x, double y, double width, double height),
                    (cr, x, y, width, height))
MERIDIANA_ON_DEMAND(cairoLibrary, void, cairo_arc,
                    (cairo_t * cr, double xc, double yc, double radius, double angle1, double angle2),
                    (cr, xc, yc, radius, angle1, angle2))
MERIDIANA_ON_DEMAND(cairoLibrary, void, cairo_stroke, (cairo_t * cr), (cr))
MERIDIANA_ON_DEMAND(cairoLibrary, void, cairo_fill, (cairo_t * cr), (cr))
MERIDIANA_ON_DEMAND(cairoLibrary, void, cairo_clip, (cairo_t * cr), (cr))
MERIDIANA_ON_DEMAND(cairoLibrary, void, cairo_select_font_face,
                    (cairo_t * cr, const char* family, cairo_font_slant_t slant, cairo_font_weight_t weight),
                    (cr, family, slant, weight))
MERIDIANA_ON_DEMAND(cairoLibrary, void, cairo_set_font_size, (cairo_t * cr, double size), (cr, size))
MERIDIANA_ON_DEMAND(cairoLibrary, void, cairo_show_text, (cairo_t * cr, const char* utf8), (cr, utf8))
MERIDIANA_ON_DEMAND(cairoLibrary, void, cairo_text_extents, (cairo_t * cr, const char* utf8, cairo_text_extents_t* extents),
                    (cr, utf8, extents))

// Letting the caches go: run from a destructor, after cairo's last object.
extern "C" void cairo_debug_reset_static_data() {
    // Written by hand, unlike the wrappers above, because tidying up must cope with a run that
    // drew no PDF: a null answer means there is nothing to call, and the function returns without
    // effect.
    if (void* real = cairoLibrary.functionIfOpen("cairo_debug_reset_static_data")) {
        // The call has to go through the pointer, since the plain name here means this very
        // function and would recurse without end. The compiler cannot check the cast, so the type
        // must match cairo's own: no parameters, no result.
        reinterpret_cast<void (*)()>(real)();
    }
}

// Belongs after cairo_debug_reset_static_data: cairo's font caches hold fontconfig patterns, and
// these must be released before fontconfig shuts down.
extern "C" void FcFini() {
    // The name is fontconfig's but is asked of cairo's handle, as a symbol search through a dlopen
    // handle also covers the libraries that one depends on. A null answer skips the call here too.
    if (void* real = cairoLibrary.functionIfOpen("FcFini")) reinterpret_cast<void (*)()>(real)();
}
