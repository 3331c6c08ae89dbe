#pragma once
// Everything one run keeps: the calculation's variables and the graphics
// screen. The plot keeps its own variables while it draws.
#include "geometry/dial_state.hpp"
#include "graphics/raster.hpp"

namespace meridiana {

struct ProgramState {
    DialState dial;
    Raster raster;
};

}  // namespace meridiana
