#pragma once
// Where each screen stands in a fault report ("RRRR:SSSS"): the routine
// (core/fault.hpp's Routine) and the step it has marked, with what each step
// does. A fault raised in a routine it calls carries that routine's place.
#include <cstdint>

namespace meridiana::faultPlace {

// Routine::Startup, the main routine.
namespace startup {
inline constexpr std::uint16_t entry = 1;          // the five values typed, the angles derived
inline constexpr std::uint16_t plotQuestion = 20;  // the plot asked for, and drawn when wanted
inline constexpr std::uint16_t end = 27;           // the results and the table, the end of the run
}  // namespace startup

// Routine::ResultsScreen.
namespace results {
inline constexpr std::uint16_t data = 1;      // the entered values printed, the results computed
inline constexpr std::uint16_t results = 12;  // the results printed
inline constexpr std::uint16_t key = 22;      // the wait for a key
}  // namespace results

// Routine::HourTable.
namespace hourTable {
inline constexpr std::uint16_t headings = 1;  // the screen cleared, the headings printed
inline constexpr std::uint16_t rows = 9;      // every hour's row
inline constexpr std::uint16_t key = 12;      // the wait for a key
}  // namespace hourTable

// Routine::DialPlot, one hexadecimal digit per level.
namespace plot {
inline constexpr std::uint16_t graphicsScreen = 0x0100;  // the graphics mode, the picture shown
inline constexpr std::uint16_t scale = 0x0200;           // the foot and the scales stored
inline constexpr std::uint16_t frame = 0x0300;           // the frame drawn
inline constexpr std::uint16_t radialPoint = 0x0400;     // the radial point in gnomon lengths
inline constexpr std::uint16_t radialOnScreen = 0x0500;  // the radial point in pixels
inline constexpr std::uint16_t radialRing = 0x0600;      // its ring drawn
inline constexpr std::uint16_t footCross = 0x0700;       // the cross on the foot drawn
inline constexpr std::uint16_t clockTimes = 0x0800;      // the first clock time
inline constexpr std::uint16_t hourAngle = 0x0810;       // its hour angle
inline constexpr std::uint16_t flags = 0x0820;           // whole hour, off screen cleared
// The shadow point of one day.
inline constexpr std::uint16_t declination = 0x0831;    // the day's declination
inline constexpr std::uint16_t wallPlane = 0x0832;      // the sun in the wall's plane or behind it
inline constexpr std::uint16_t shadowPoint = 0x0833;    // the shadow point in gnomon lengths
inline constexpr std::uint16_t pointOnScreen = 0x0834;  // the point in pixels
inline constexpr std::uint16_t guard = 0x0835;          // a point too far out: off screen
inline constexpr std::uint16_t point = 0x0836;          // the point drawn
inline constexpr std::uint16_t pointRing = 0x0837;      // its ring drawn
// The hour line.
inline constexpr std::uint16_t hourLine = 0x0840;       // a whole hour with its points on screen
inline constexpr std::uint16_t hourLineAngle = 0x0841;  // the line's angle through the radial point
inline constexpr std::uint16_t winterSide = 0x0842;     // the winter point's side of the radial point
inline constexpr std::uint16_t summerSide = 0x0843;     // the summer point's side
inline constexpr std::uint16_t hourLineDrawn = 0x0844;  // the line drawn when both lie on one side
inline constexpr std::uint16_t nextClockTime = 0x0850;  // a quarter hour on, to the last
inline constexpr std::uint16_t bell = 0x0900;           // the bell
inline constexpr std::uint16_t key = 0x0A00;            // the wait for a key
inline constexpr std::uint16_t textScreen = 0x0B00;     // back to the text screen
}  // namespace plot

}  // namespace meridiana::faultPlace
