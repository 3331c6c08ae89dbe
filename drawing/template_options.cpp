#include "drawing/template_options.hpp"

#include <bit>

#include "geometry/numeric.hpp"

namespace meridiana {

namespace {
// The screen picture's frame and transform, in pixels.
constexpr double frameLeft = 0, frameRight = 319, frameTop = 0, frameBottom = 199;
constexpr double originX = 160, originY = 50;
constexpr float scaleX = 32.0f;
}  // namespace

WallArea screenFrameArea(float gnomonLength) {
    // The vertical scale exactly as the picture stores it.
    const double scaleY = single(ext(scaleX) * std::bit_cast<float>(0x3F666666u));
    const double g = gnomonLength;
    return {(frameLeft - originX) / scaleX * g, (originY - frameTop) / scaleY * g, (frameRight - originX) / scaleX * g,
            (originY - frameBottom) / scaleY * g};
}

}  // namespace meridiana
