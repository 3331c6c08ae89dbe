#pragma once
// The historic hour lines of a wall as a model: the Italian hours (counted
// from the last sunset), the Babylonian hours (from sunrise) and the
// temporary hours (twelfths of the daylight), in the site's own apparent
// time. The hour angle H is local, positive in the afternoon: no zone, no
// longitude, no equation of time. Sunrise and sunset are the sun's centre
// on the true horizon (altitude 0, no refraction), which keeps the Italian
// and Babylonian lines exactly straight.
//
// Every point comes from wallShadow (long double). Frame: origin at the
// gnomon's foot, X right facing the wall, Y up, centimetres; angles in
// radians.
#include <numbers>
#include <optional>
#include <vector>

#include "drawing/hour_systems.hpp"
#include "drawing/pieces.hpp"
#include "drawing/wall_shadow.hpp"

namespace meridiana {

// The declinations a line runs over: the December and June solstices'.
struct DeclinationSpan {
    long double lowRad = 0, highRad = 0;
};

// H0 = acos(-tan(latitude) tan(declination)), the sunset hour angle; nothing
// on a day of polar day or night (no sunrise or sunset).
std::optional<long double> sunsetHourAngle(long double latitudeRad, long double declinationRad);

// The hours of a system: 1 to 23 for the Italian and Babylonian, 1 to 11
// for the temporary (the end of each twelfth but the last).
int lastHourOf(HourSystem system);

// The hour angle of a historic hour on a day of this declination:
//   Italian I:    H = H0 - 15°(24 - I)
//   Babylonian B: H = -H0 + 15° B
//   temporary k:  H = -H0 + k H0 / 6
// Nothing on a day without sunrise or sunset.
std::optional<long double> historicHourAngle(HourSystem system, int hour, long double latitudeRad,
                                             long double declinationRad);

struct DeclinationSample {
    long double declinationRad = 0;
    ShadowSample shadow;
};

// One line over its span: its samples (the days with sunrise and sunset,
// at steps of a quarter degree, and the exact lit ends among them) and its
// lit parts, before any clipping. An Italian or Babylonian part is the
// straight segment between its lit ends; a temporary part is a polyline
// within 0.1 mm of the curve on the wall, refined where it can be drawn.
struct HistoricLine {
    HourSystem system = HourSystem::Italian;
    int hour = 1;
    std::vector<DeclinationSample> samples;
    std::vector<Piece> litParts;
};

// The step between samples: a quarter degree of declination, in radians.
inline constexpr long double historicStepRad = 0.25L * std::numbers::pi_v<long double> / 180;
// The curve's greatest distance from its polyline, cm on the wall.
inline constexpr double temporaryToleranceCm = 0.01;

HistoricLine historicLine(const WallSite& wall, HourSystem system, int hour, DeclinationSpan span);

// Every line of the historic systems listed (the modern is skipped), in
// that order, each by hour.
std::vector<HistoricLine> historicLines(const WallSite& wall, const std::vector<HourSystem>& systems,
                                        DeclinationSpan span);

// The rows of the hours table: for each historic system listed, each hour,
// and each day (-1 the December solstice, 0 the equinox, 1 the June
// solstice), the shadow point where it exists, lit or not; none on a day
// without sunrise or sunset.
struct HistoricTablePoint {
    HourSystem system = HourSystem::Italian;
    int hour = 1;
    int day = 0;
    ShadowSample shadow;
};
std::vector<HistoricTablePoint> historicTable(const WallSite& wall, const std::vector<HourSystem>& systems,
                                              DeclinationSpan span);

}  // namespace meridiana
