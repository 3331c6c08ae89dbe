#pragma once
// The sizes of the two screens every layer lays out on: the text screen in
// character cells, the graphics screen in pixels.

namespace meridiana {

inline constexpr int textRows = 25;
inline constexpr int textColumns = 80;
inline constexpr int textWindowRows = 24;  // rows 1..24 scroll; row 25 is the key-label line

inline constexpr int pictureWidth = 320;
inline constexpr int pictureHeight = 200;

}  // namespace meridiana
