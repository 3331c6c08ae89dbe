#pragma once
// The picture of the dial on the graphics screen: frame, radial point, the
// gnomon's foot, the shadow point of every quarter hour from 6 to 18 on the
// three days, and the hour lines.
//
// The places marked for a fault report (Routine::DialPlot) nest one
// hexadecimal digit per level: the plot's steps are 0x0100 to 0x0B00, the
// parts of one clock time 0x0810 to 0x0850, those of one day's point 0x0831
// to 0x0837 and of the hour line 0x0841 to 0x0844 (the hour line's angle is
// reported as "0150:0841"). plotStep in dial_plot.cpp names each place.
#include <array>
#include <string>

#include "console/console.hpp"
#include "geometry/dial_state.hpp"
#include "graphics/raster.hpp"

namespace meridiana {

// The three days of the plot, as their shadow points are kept: the day of
// seasonIndex k (1 winter, 2 equinoxes, 3 summer) is element k - 1.
inline constexpr int winterDay = 0, equinoxDay = 1, summerDay = 2;
using DayValues = std::array<float, 3>;

struct PlotState {
    float originX = 0, originY = 0;  // the gnomon's foot on the screen (pixels)
    float scaleX = 0, scaleY = 0;    // pixels per gnomon length
    float radialScreenX = 0, radialScreenY = 0;
    float fullHourFlag = 0;   // 1 at a whole hour
    float offScreenFlag = 0;  // 1 when a point of this clock time failed the guard
    DayValues pointX{}, pointY{};    // gnomon lengths
    DayValues screenX{}, screenY{};  // pixels
    float hourLineAngle = 0;  // at right angles to the line from the foot to the radial point
    float winterProjection = 0, summerProjection = 0;
};

// Draws the dial, sounds the bell, waits for one key and returns to the text
// screen; returns the key. The plot's variables are its own.
std::string dialPlot(Console& console, DialState& s, Raster& raster);
// The same, leaving the plot's variables in plot for a caller that looks at
// them afterwards.
std::string dialPlot(Console& console, DialState& s, Raster& raster, PlotState& plot);

}  // namespace meridiana
