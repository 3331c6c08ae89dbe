#pragma once
// The picture of the dial on the graphics screen: frame, radial point, the
// gnomon's foot, the shadow point of every quarter hour from 6 to 18 on the
// three days, and the hour lines.
//
// Places marked for a fault report (Routine::DialPlot): each step's numbers
// as hexadecimal digits, one per level, so step 5 is 0x0500, step 8.3.4 is
// 0x0834 and step 8.4.1 is 0x0841 (reported as "0150:0841").
#include <string>

#include "console/console.hpp"
#include "geometry/dial_state.hpp"
#include "graphics/raster.hpp"

namespace meridiana {

struct PlotState {
    float originX = 0, originY = 0;  // the gnomon's foot on the screen (pixels)
    float scaleX = 0, scaleY = 0;    // pixels per gnomon length
    float radialScreenX = 0, radialScreenY = 0;
    float fullHourFlag = 0;   // 1 at a whole hour
    float offScreenFlag = 0;  // 1 when a point of this clock time failed the guard
    // Element seasonIndex (1 winter, 2 equinoxes, 3 summer) is used.
    float pointX[11] = {}, pointY[11] = {};    // gnomon lengths
    float screenX[11] = {}, screenY[11] = {};  // pixels
    float hourLineAngle = 0;  // at right angles to the line from the foot to the radial point
    float winterProjection = 0, summerProjection = 0;
};

// Draws the dial, sounds the bell, waits for one key and returns to the text
// screen; returns the key (for keyAnswer).
std::string dialPlot(Console& console, DialState& s, Raster& raster, PlotState& plot);

}  // namespace meridiana
