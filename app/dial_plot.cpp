/*
 * Draws the sundial on the raster, holds the picture until a key is pressed and returns that key.
 * Each pass of the clock-time loop sets the hour angle in the shared DialState, works out the
 * shadow points of the three days into PlotState, and at a whole hour may join the winter and
 * summer points with a line. The order matters: the points need the hour angle, and the line reads
 * the points just stored. A place is marked before each step so that a fault report can tell where
 * drawing stopped.
 */
#include "app/dial_plot.hpp"

#include <cmath>
#include <cstdint>

#include "app/fault_places.hpp"
#include "core/fault.hpp"
#include "geometry/dial_geometry.hpp"
#include "geometry/dial_picture.hpp"
#include "geometry/numeric.hpp"
#include "geometry/table_hours.hpp"

namespace meridiana {

namespace {

namespace plotStep = faultPlace::plot;

constexpr int frameColour = 1;
constexpr int markColour = 2;   // radial point, cross, hour lines
constexpr int pointColour = 3;  // shadow points and their rings
using namespace dialPicture;
constexpr float crossArm = 4.0f;  // pixels from the foot to each end of its cross
constexpr float ringRadius = 1.0f;
// Points farther out than this are left out, and so is their hour line.
constexpr float screenGuard = 20000.0f;
// Every quarter hour of the table's hours.
constexpr float firstClockTime = tableHours.first, lastClockTime = tableHours.last, clockTimeStep = 0.25f;

// -1, 0 or +1; a zero of either sign counts as 0.
int signOf(float v) { return (v > 0.0f) - (v < 0.0f); }

// The shadow point of one day at the current clock time.
void seasonPoint(RoutinePlace& place, DialState& s, Raster& raster, PlotState& p) {
    place.step(plotStep::declination);
    seasonDeclination(s, SeasonNumbering::Plot);
    place.step(plotStep::wallPlane);
    if (sunInWallPlane(s)) return;
    place.step(plotStep::shadowPoint);
    ShadowPoint(s);
    place.step(plotStep::pointOnScreen);
    const int day = static_cast<int>(s.seasonIndex) - 1;  // seasonIndex is a whole number 1, 2 or 3 already
    p.pointX[day] = s.shadowX;
    p.pointY[day] = s.shadowY;
    // X is added to the foot's position and Y is subtracted from it, so a larger shadowY gives a
    // smaller screenY.
    p.screenX[day] = single(ext(s.shadowX) * p.scaleX + p.originX);
    p.screenY[day] = single(ext(p.originY) - ext(s.shadowY) * p.scaleY);
    place.step(plotStep::guard);
    // Either coordinate can fail the guard, while exactly 20000 still passes. The flag stays set
    // for the rest of this clock time, so one far point on any of the three days, the equinoxes
    // included, suppresses the hour line.
    if (std::fabs(p.screenX[day]) > screenGuard || std::fabs(p.screenY[day]) > screenGuard) {
        p.offScreenFlag = 1.0f;
        return;
    }
    place.step(plotStep::point);
    raster.plotPoint(p.screenX[day], p.screenY[day], pointColour);
    place.step(plotStep::pointRing);
    if (p.fullHourFlag == 1.0f) raster.drawCircle(p.screenX[day], p.screenY[day], ringRadius, pointColour);
}

// The hour line, from the winter point to the summer point, when both lie on
// the same side of the line through the foot and the radial point.
void hourLine(RoutinePlace& place, const DialState& s, Raster& raster, PlotState& p) {
    place.step(plotStep::hourLineAngle);
    // The tangent -X/Y belongs to the direction at right angles to the radial point's own.
    // Projecting a point on that direction gives a value whose sign tells the side it lies on.
    // With the radial point at (0, -1) the angle is 0 and the projection is simply the point's X,
    // so the sides are left and right.
    p.hourLineAngle = single(atan((-ext(s.radialXUnit)) / s.radialYUnit));
    place.step(plotStep::winterSide);
    p.winterProjection =
        single(cos(p.hourLineAngle) * p.pointX[winterDay] + sin(p.hourLineAngle) * p.pointY[winterDay]);
    place.step(plotStep::summerSide);
    p.summerProjection =
        single(cos(p.hourLineAngle) * p.pointX[summerDay] + sin(p.hourLineAngle) * p.pointY[summerDay]);
    place.step(plotStep::hourLineDrawn);
    // Projections of 0.8 and 2.1 draw the line; -0.3 and 2.1 do not. A projection of exactly 0
    // matches only another 0.
    if (signOf(p.summerProjection) == signOf(p.winterProjection)) {
        raster.drawLine(p.screenX[winterDay], p.screenY[winterDay], p.screenX[summerDay], p.screenY[summerDay],
                        markColour, false);
    }
}

}  // namespace

std::string dialPlot(Console& console, DialState& s, Raster& raster) {
    PlotState p;
    return dialPlot(console, s, raster, p);
}

std::string dialPlot(Console& console, DialState& s, Raster& raster, PlotState& p) {
    RoutinePlace place(Routine::DialPlot);
    place.step(plotStep::graphicsScreen);
    raster.setGraphicsMode();
    console.showGraphics(&raster);

    place.step(plotStep::scale);
    p.originY = footY;
    p.originX = footX;
    p.scaleX = pixelsPerGnomonLength;
    // The vertical scale is smaller than the horizontal one: were scaleX 50, scaleY would be 45.
    p.scaleY = single(ext(p.scaleX) * nineTenths);

    place.step(plotStep::frame);
    raster.drawLine(frameLeft, frameTop, frameRight, frameBottom, frameColour, true);

    place.step(plotStep::radialPoint);
    // Needed before the ring below and before any hour line, since both read radialXUnit and
    // radialYUnit.
    unitRadialPoint(s);

    place.step(plotStep::radialOnScreen);
    p.radialScreenX = single(ext(s.radialXUnit) * p.scaleX + p.originX);
    p.radialScreenY = single(ext(p.originY) - ext(s.radialYUnit) * p.scaleY);

    place.step(plotStep::radialRing);
    raster.drawCircle(p.radialScreenX, p.radialScreenY, ringRadius, markColour);

    place.step(plotStep::footCross);
    raster.drawLine(single(ext(p.originX) - crossArm), p.originY, single(ext(p.originX) + crossArm), p.originY,
                    markColour, false);
    raster.drawLine(p.originX, single(ext(p.originY) - crossArm), p.originX, single(ext(p.originY) + crossArm),
                    markColour, false);

    place.step(plotStep::clockTimes);
    s.clockTime = firstClockTime;
    for (;;) {
        place.step(plotStep::hourAngle);
        hourAngle(s);
        place.step(plotStep::flags);
        // Both flags are cleared once per clock time, outside the loop over the days, because the
        // hour line's test must see what any of the three points reported.
        p.fullHourFlag = 0.0f;
        p.offScreenFlag = 0.0f;
        if (s.clockTime == std::floor(s.clockTime)) p.fullHourFlag = 1.0f;
        for (s.seasonIndex = 1.0f; s.seasonIndex <= 3.0f; s.seasonIndex = single(ext(s.seasonIndex) + 1.0f)) {
            seasonPoint(place, s, raster, p);
        }
        place.step(plotStep::hourLine);
        if (p.fullHourFlag == 1.0f && p.offScreenFlag == 0.0f) hourLine(place, s, raster, p);
        place.step(plotStep::nextClockTime);
        // A quarter is exact in binary floating point, so repeated adding lands exactly on the
        // whole hours and on the last clock time. From 6 to 18 this makes 49 passes.
        s.clockTime = single(ext(s.clockTime) + clockTimeStep);
        if (!(s.clockTime <= lastClockTime)) break;
    }

    place.step(plotStep::bell);
    console.beep();
    place.step(plotStep::key);
    // The picture stays up while this waits. The key is kept in a local so that the text screen
    // can be restored before it is returned.
    std::string key = console.readKey();
    place.step(plotStep::textScreen);
    raster.setTextMode();
    console.showGraphics(nullptr);
    return key;
}

}  // namespace meridiana
