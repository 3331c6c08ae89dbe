// Where ShadowPoint's singles stop agreeing with the vector form of the same
// geometry: over latitudes -70 to 70, walls of every azimuth and the
// declinations of the year, the worst distance between the two shadow points
// of a lit sun, in gnomon lengths, for each hundredth of a degree of hour
// angle from the meridian. "near" keeps the points within 2 gnomon lengths
// of the foot, "scaled" divides each by 1 + r² (r: the distance from the
// foot, up to the 6-gnomon square), the growth of any angle's rounding on
// the wall; "faults" counts the suns where ShadowPoint stops.
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <map>

#include "core/fault.hpp"
#include "geometry/dial_geometry.hpp"
#include "geometry/numeric.hpp"
#include "geometry/sun_on_wall_vector.hpp"

using namespace meridiana;

namespace {
struct Bucket {
    double nearWorst = 0, scaledWorst = 0;
    long faults = 0, suns = 0;
};
constexpr int buckets = 300;  // 0 to 3 degrees
}  // namespace

int main() {
    std::map<int, Bucket> worst;
    for (float latitude = -70; latitude <= 70; latitude += 2.5f) {
        for (float azimuth = 0; azimuth < 360; azimuth += 5) {
            DialState s;
            s.latitude = latitude;
            s.wallAzimuth = azimuth;
            s.gnomonLength = 10;
            deriveAngles(s);
            for (float declination = -23.44f; declination <= 23.45f; declination += 0.977f) {
                s.declinationRad = single(ext(declination) * s.degToRad);
                for (int k = 0; k < buckets; ++k) {
                    for (float sign : {-1.0f, 1.0f}) {
                        s.hourAngleDeg = sign * (static_cast<float>(k + 1) * 0.01f - 0.0037f);
                        s.hourAngleRad = single(ext(s.hourAngleDeg) * s.degToRad);
                        const SunOnWall v = sunOnWallVector(s, radiansOf(s.hourAngleDeg), s.declinationRad);
                        if (!v.lit() || std::fabs(v.x) > 6 || std::fabs(v.y) > 6) continue;
                        Bucket& b = worst[k];
                        ++b.suns;
                        try {
                            ShadowPoint(s);
                        } catch (const Fault&) {
                            ++b.faults;
                            continue;
                        }
                        const double r2 = static_cast<double>(v.x * v.x + v.y * v.y);
                        const double e = std::hypot(s.shadowX - static_cast<double>(v.x), s.shadowY - static_cast<double>(v.y));
                        if (r2 <= 4 && e > b.nearWorst) b.nearWorst = e;
                        if (e / (1 + r2) > b.scaledWorst) b.scaledWorst = e / (1 + r2);
                    }
                }
            }
        }
    }
    std::printf("hour angle (deg)  near (g)   scaled (g)  faults/suns\n");
    for (const auto& [k, b] : worst) {
        if (k < 60 || k % 10 == 0)
            std::printf("%4.2f-%4.2f  %10.3g %10.3g  %ld/%ld\n", k * 0.01, (k + 1) * 0.01, b.nearWorst, b.scaledWorst, b.faults, b.suns);
    }
}
