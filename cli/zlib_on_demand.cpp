// zlib is opened when the first picture is packed for the kitty protocol, not
// at every start: most runs never show one, and the shared object is one more
// to map and relocate before the first screen.
#include <zlib.h>

#include "files/on_demand_library.hpp"

namespace {

meridiana::OnDemandLibrary zlibLibrary("libz.so.1");

}  // namespace

MERIDIANA_ON_DEMAND(zlibLibrary, uLong, compressBound, (uLong sourceLen), (sourceLen))
MERIDIANA_ON_DEMAND(zlibLibrary, int, compress2,
                    (Bytef * dest, uLongf* destLen, const Bytef* source, uLong sourceLen, int level),
                    (dest, destLen, source, sourceLen, level))
