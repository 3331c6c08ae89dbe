#include "app/dial_plot.hpp"

#include <cmath>
#include <cstdint>

#include "core/fault.hpp"
#include "geometry/dial_geometry.hpp"
#include "geometry/numeric.hpp"

namespace meridiana {

namespace {

// The places of the plot in a fault report, one hexadecimal digit per level.
namespace plotStep {
constexpr std::uint16_t graphicsScreen = 0x0100;
constexpr std::uint16_t scale = 0x0200;
constexpr std::uint16_t frame = 0x0300;
constexpr std::uint16_t radialPoint = 0x0400;
constexpr std::uint16_t radialOnScreen = 0x0500;
constexpr std::uint16_t radialRing = 0x0600;
constexpr std::uint16_t footCross = 0x0700;
constexpr std::uint16_t clockTimes = 0x0800;
constexpr std::uint16_t hourAngle = 0x0810;
constexpr std::uint16_t flags = 0x0820;
// The shadow point of one day.
constexpr std::uint16_t declination = 0x0831;
constexpr std::uint16_t wallPlane = 0x0832;
constexpr std::uint16_t shadowPoint = 0x0833;
constexpr std::uint16_t pointOnScreen = 0x0834;
constexpr std::uint16_t guard = 0x0835;
constexpr std::uint16_t point = 0x0836;
constexpr std::uint16_t pointRing = 0x0837;
// The hour line.
constexpr std::uint16_t hourLine = 0x0840;
constexpr std::uint16_t hourLineAngle = 0x0841;
constexpr std::uint16_t winterSide = 0x0842;
constexpr std::uint16_t summerSide = 0x0843;
constexpr std::uint16_t hourLineDrawn = 0x0844;
constexpr std::uint16_t nextClockTime = 0x0850;
constexpr std::uint16_t bell = 0x0900;
constexpr std::uint16_t key = 0x0A00;
constexpr std::uint16_t textScreen = 0x0B00;
}  // namespace plotStep

constexpr int frameColour = 1;
constexpr int markColour = 2;   // radial point, cross, hour lines
constexpr int pointColour = 3;  // shadow points and their rings
// The frame runs round the picture's edge pixels.
constexpr int frameLeft = 0, frameTop = 0, frameRight = pictureWidth - 1, frameBottom = pictureHeight - 1;
// The gnomon's foot in pixels, and the pixels per gnomon length across.
constexpr float footX = 160.0f, footY = 50.0f;
constexpr float pixelsPerGnomonLength = 32.0f;
// 0.9 as the single 0x3F666666: the scale down is 0.9 times the one across.
constexpr float nineTenths = 0.9f;
constexpr float crossArm = 4.0f;  // pixels from the foot to each end of its cross
constexpr float ringRadius = 1.0f;
// Points farther out than this are left out, and so is their hour line.
constexpr float screenGuard = 20000.0f;
// Every quarter hour from 6 to 18.
constexpr float firstClockTime = 6.0f, lastClockTime = 18.0f, clockTimeStep = 0.25f;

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
    p.screenX[day] = single(ext(s.shadowX) * p.scaleX + p.originX);
    p.screenY[day] = single(ext(p.originY) - ext(s.shadowY) * p.scaleY);
    place.step(plotStep::guard);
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
    p.hourLineAngle = single(atan((-ext(s.radialXUnit)) / s.radialYUnit));
    place.step(plotStep::winterSide);
    p.winterProjection =
        single(cos(p.hourLineAngle) * p.pointX[winterDay] + sin(p.hourLineAngle) * p.pointY[winterDay]);
    place.step(plotStep::summerSide);
    p.summerProjection =
        single(cos(p.hourLineAngle) * p.pointX[summerDay] + sin(p.hourLineAngle) * p.pointY[summerDay]);
    place.step(plotStep::hourLineDrawn);
    if (signOf(p.summerProjection) == signOf(p.winterProjection)) {
        raster.drawLine(p.screenX[winterDay], p.screenY[winterDay], p.screenX[summerDay], p.screenY[summerDay],
                        markColour, false);
    }
}

}  // namespace

std::string dialPlot(Console& console, DialState& s, Raster& raster, PlotState& p) {
    RoutinePlace place(Routine::DialPlot);
    place.step(plotStep::graphicsScreen);
    raster.setGraphicsMode();
    console.showGraphics(&raster);

    place.step(plotStep::scale);
    p.originY = footY;
    p.originX = footX;
    p.scaleX = pixelsPerGnomonLength;
    p.scaleY = single(ext(p.scaleX) * nineTenths);

    place.step(plotStep::frame);
    raster.drawLine(frameLeft, frameTop, frameRight, frameBottom, frameColour, true);

    place.step(plotStep::radialPoint);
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
        p.fullHourFlag = 0.0f;
        p.offScreenFlag = 0.0f;
        if (s.clockTime == std::floor(s.clockTime)) p.fullHourFlag = 1.0f;
        for (s.seasonIndex = 1.0f; s.seasonIndex <= 3.0f; s.seasonIndex = single(ext(s.seasonIndex) + 1.0f)) {
            seasonPoint(place, s, raster, p);
        }
        place.step(plotStep::hourLine);
        if (p.fullHourFlag == 1.0f && p.offScreenFlag == 0.0f) hourLine(place, s, raster, p);
        place.step(plotStep::nextClockTime);
        s.clockTime = single(ext(s.clockTime) + clockTimeStep);
        if (!(s.clockTime <= lastClockTime)) break;
    }

    place.step(plotStep::bell);
    console.beep();
    place.step(plotStep::key);
    std::string key = console.readKey();
    place.step(plotStep::textScreen);
    raster.setTextMode();
    console.showGraphics(nullptr);
    return key;
}

}  // namespace meridiana
