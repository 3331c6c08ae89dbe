#pragma once
// Everything one run keeps: the calculation's variables and the graphics screen.
#include "app/dial_plot.hpp"
#include "geometry/dial_state.hpp"
#include "graphics/raster.hpp"

namespace meridiana {

struct ProgramState {
    DialState dial;
    PlotState plot;
    Raster raster;
};

}  // namespace meridiana
