#pragma once
// The numbers a dial maker asks for besides the shadow points, from a state
// after deriveAngles: the results screen's oblique gnomon and radial point,
// and the angles of the style, the substyle and the wall.
#include <optional>

#include "drawing/drawing.hpp"
#include "geometry/dial_state.hpp"

namespace meridiana {

struct DialAngles {
    // A wall facing due East or West (azimuth exactly 0, 180 or 360): the
    // style lies parallel to the wall, there is no radial point and the hour
    // lines are parallel. The results screen stops there (0) or gives a
    // radial point some millions of gnomon lengths away (180, 360).
    bool styleParallelToWall = false;
    // The results screen's values (dialResults, obliqueGnomonInclination),
    // the singles it prints; no length and no radial point on an East or West wall.
    std::optional<float> obliqueGnomonLength;  // cm
    float obliqueGnomonInclinationDeg = 0;
    std::optional<WallPoint> radialPoint;  // cm
    // Degrees. The style's angle with the wall: asin(gnomonLength /
    // obliqueGnomonLength), 0 on an East or West wall.
    double styleHeightDeg = 0;
    // The substyle's angle from the vertical through the foot, positive when
    // its upper part leans to the right as one faces the wall; absent when
    // the style stands square to the wall (the radial point is the foot).
    std::optional<double> substyleFromVerticalDeg;
    // The wall's declination: the direction it faces, from South, positive
    // toward West, -180 to 180.
    double wallDeclinationDeg = 0;
    // A unit vector along the substyle (the style's projection on the wall),
    // absent with the substyle.
    std::optional<WallPoint> substyleDirection;
};

// Runs dialResults and obliqueGnomonInclination on s. A fault there other
// than on an East or West wall propagates: the dial has no template.
DialAngles dialAngles(DialState& s);

bool facesEastOrWest(const DialState& s);

}  // namespace meridiana
