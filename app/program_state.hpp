#pragma once
// Everything one run keeps: the calculation's variables, the strings of the
// main routine and the graphics screen.
#include <string>

#include "app/dial_plot.hpp"
#include "geometry/dial_state.hpp"
#include "graphics/raster.hpp"

namespace meridiana {

struct ProgramState {
    DialState dial;
    PlotState plot;
    Raster raster;
    std::string titleText;
    std::string numberFormat;
    std::string keyAnswer;
};

}  // namespace meridiana
