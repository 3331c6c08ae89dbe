#pragma once
// The dial's picture: its frame, the gnomon's foot in it and its scales,
// in pixels of the 320x200 graphics screen. The plot draws with them, and
// the template's default area is the piece of wall they frame.
#include "core/screen_sizes.hpp"

namespace meridiana::dialPicture {

// The frame runs round the picture's edge pixels.
inline constexpr int frameLeft = 0, frameTop = 0, frameRight = pictureWidth - 1, frameBottom = pictureHeight - 1;
// The gnomon's foot in pixels, and the pixels per gnomon length across.
inline constexpr float footX = 160.0f, footY = 50.0f;
inline constexpr float pixelsPerGnomonLength = 32.0f;
// 0.9 as the single 0x3F666666: the scale down is 0.9 times the one across,
// single(32 x 0.9).
inline constexpr float nineTenths = 0.9f;

}  // namespace meridiana::dialPicture
