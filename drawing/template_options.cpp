#include "drawing/template_options.hpp"

#include "geometry/dial_picture.hpp"
#include "geometry/numeric.hpp"

namespace meridiana {

WallArea screenFrameArea(float gnomonLength) {
    // In double from the picture's pixels on.
    const double frameLeft = dialPicture::frameLeft, frameRight = dialPicture::frameRight;
    const double frameTop = dialPicture::frameTop, frameBottom = dialPicture::frameBottom;
    const double originX = dialPicture::footX, originY = dialPicture::footY;
    const float scaleX = dialPicture::pixelsPerGnomonLength;
    // The vertical scale exactly as the picture stores it.
    const double scaleY = single(ext(scaleX) * dialPicture::nineTenths);
    const double g = gnomonLength;
    return {(frameLeft - originX) / scaleX * g, (originY - frameTop) / scaleY * g, (frameRight - originX) / scaleX * g,
            (originY - frameBottom) / scaleY * g};
}

}  // namespace meridiana
