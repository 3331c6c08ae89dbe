#include "app/dial_plot.hpp"

#include <cmath>
#include <cstdint>

#include "core/fault.hpp"
#include "geometry/dial_geometry.hpp"
#include "geometry/numeric.hpp"

namespace meridiana {

namespace {

constexpr int frameColour = 1;
constexpr int markColour = 2;   // radial point, cross, hour lines
constexpr int pointColour = 3;  // shadow points and their rings
// 0.9 as the single 0x3F666666.
constexpr float nineTenths = 0.9f;
// Points farther out than this are left out, and so is their hour line.
constexpr float screenGuard = 20000.0f;

// Step numbers as hexadecimal digits, one per level: 8.4.1 is 0x0841.
void mark(int step, int sub = 0, int subSub = 0) {
    markPlace(Routine::DialPlot, static_cast<std::uint16_t>(step << 8 | sub << 4 | subSub));
}

// -1, 0 or +1; a zero of either sign counts as 0.
int signOf(float v) { return (v > 0.0f) - (v < 0.0f); }

// Step 8.3: the shadow point of one season at the current clock time.
void seasonPoint(DialState& s, Raster& raster, PlotState& p) {
    mark(8, 3, 1);
    seasonDeclination(s, SeasonNumbering::Plot);
    mark(8, 3, 2);
    // The sun lies in the wall's plane: there is no shadow to plot.
    if (s.wallAzimuth == 90.0f && s.seasonIndex == 2.0f && std::fabs(s.hourAngleDeg) == 90.0f) return;
    mark(8, 3, 3);
    ShadowPoint(s);
    mark(8, 3, 4);
    const int k = static_cast<int>(s.seasonIndex);  // a whole number 1, 2 or 3 already
    p.pointX[k] = s.shadowX;
    p.pointY[k] = s.shadowY;
    p.screenX[k] = single(ext(s.shadowX) * p.scaleX + p.originX);
    p.screenY[k] = single(ext(p.originY) - ext(s.shadowY) * p.scaleY);
    mark(8, 3, 5);
    if (std::fabs(p.screenX[k]) > screenGuard || std::fabs(p.screenY[k]) > screenGuard) {
        p.offScreenFlag = 1.0f;
        return;
    }
    mark(8, 3, 6);
    raster.plotPoint(p.screenX[k], p.screenY[k], pointColour);
    mark(8, 3, 7);
    if (p.fullHourFlag == 1.0f) raster.drawCircle(p.screenX[k], p.screenY[k], 1.0f, pointColour);
}

// Step 8.4: the hour line, from the winter point to the summer point, when
// both lie on the same side of the line through the foot and the radial point.
void hourLine(const DialState& s, Raster& raster, PlotState& p) {
    mark(8, 4, 1);
    p.hourLineAngle = single(atan((-ext(s.radialXUnit)) / s.radialYUnit));
    mark(8, 4, 2);
    p.winterProjection = single(cos(p.hourLineAngle) * p.pointX[1] + sin(p.hourLineAngle) * p.pointY[1]);
    mark(8, 4, 3);
    p.summerProjection = single(cos(p.hourLineAngle) * p.pointX[3] + sin(p.hourLineAngle) * p.pointY[3]);
    mark(8, 4, 4);
    if (signOf(p.summerProjection) == signOf(p.winterProjection)) {
        raster.drawLine(p.screenX[1], p.screenY[1], p.screenX[3], p.screenY[3], markColour, false);
    }
}

}  // namespace

std::string dialPlot(Console& console, DialState& s, Raster& raster, PlotState& p) {
    mark(1);
    raster.setGraphicsMode();
    console.showGraphics(&raster);

    mark(2);
    p.originY = 50.0f;
    p.originX = 160.0f;
    p.scaleX = 32.0f;
    p.scaleY = single(ext(p.scaleX) * nineTenths);

    mark(3);
    raster.drawLine(0, 0, 319, 199, frameColour, true);

    mark(4);
    unitRadialPoint(s);

    mark(5);
    p.radialScreenX = single(ext(s.radialXUnit) * p.scaleX + p.originX);
    p.radialScreenY = single(ext(p.originY) - ext(s.radialYUnit) * p.scaleY);

    mark(6);
    raster.drawCircle(p.radialScreenX, p.radialScreenY, 1.0f, markColour);

    mark(7);
    raster.drawLine(single(ext(p.originX) - 4.0f), p.originY, single(ext(p.originX) + 4.0f), p.originY, markColour,
                    false);
    raster.drawLine(p.originX, single(ext(p.originY) - 4.0f), p.originX, single(ext(p.originY) + 4.0f), markColour,
                    false);

    mark(8);
    s.clockTime = 6.0f;
    for (;;) {
        mark(8, 1);
        hourAngle(s);
        mark(8, 2);
        p.fullHourFlag = 0.0f;
        p.offScreenFlag = 0.0f;
        if (s.clockTime == std::floor(s.clockTime)) p.fullHourFlag = 1.0f;
        for (s.seasonIndex = 1.0f; s.seasonIndex <= 3.0f; s.seasonIndex = single(ext(s.seasonIndex) + 1.0f)) {
            seasonPoint(s, raster, p);
        }
        mark(8, 4);
        if (p.fullHourFlag == 1.0f && p.offScreenFlag == 0.0f) hourLine(s, raster, p);
        mark(8, 5);
        s.clockTime = single(ext(s.clockTime) + 0.25f);
        if (!(s.clockTime <= 18.0f)) break;
    }

    mark(9);
    console.beep();
    mark(10);
    std::string key = console.readKey();
    mark(11);
    raster.setTextMode();
    console.showGraphics(nullptr);
    return key;
}

}  // namespace meridiana
