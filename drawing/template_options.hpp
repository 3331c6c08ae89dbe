#pragma once
// What a template shows besides the dial itself: the minutes between hour
// lines, the part of the wall drawn, the time its hour lines show and the
// calendar its date lines mark.
#include <vector>

#include "drawing/drawing.hpp"
#include "drawing/hour_systems.hpp"

namespace meridiana {

// The day curves drawn: the two solstices and the equinoxes; the sun's
// entry into each sign of the zodiac; the first day of each month.
enum class DateLineSet { Solstices, Signs, Months };

struct TemplateOptions {
    int stepMinutes = 60;  // 60, 30 or 15 minutes between hour lines
    WallArea area;         // cm from the gnomon's foot
    // Hour lines as the analemmas of the zone's mean time (the clock's
    // time), with the equation of time; otherwise the straight lines of the
    // zone's time without it.
    bool meanTime = false;
    int year = 2000;       // the year whose days the analemmas and month lines are for
    DateLineSet dateLines = DateLineSet::Solstices;
    // Each whole hour numbered a second time, the hour plus one, for summer time.
    bool summerTime = false;
    // The counts of the hours drawn, in the order asked for: the modern
    // lines (or analemmas) of the zone's time, and the historic hours.
    std::vector<HourSystem> hourSystems{HourSystem::Modern};
};

// The part of the wall that the screen's picture frames, at full size: the
// frame's pixels 0..319 and 0..199 taken back through the picture's origin
// (160, 50) and scales (32 and single(32 x 0.9) pixels per gnomon length).
// The frame line runs through the centres of those pixels, so the area runs
// from -5 to +4.96875 gnomon lengths across and from 50/28.8 above the foot
// to 149/28.8 below it. gnomonLength in cm.
WallArea screenFrameArea(float gnomonLength);

}  // namespace meridiana
