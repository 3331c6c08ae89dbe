#pragma once
// The 320x200 picture as terminal graphics: scaled, then encoded as sixel or
// as the kitty graphics protocol. Pure functions: the host writes the result.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/pixel_grid.hpp"
#include "core/screen_sizes.hpp"

namespace meridiana {

// The four colours of the graphics screen, as red, green, blue.
inline constexpr std::array<std::array<std::uint8_t, 3>, 4> pictureColours{{
    {0x00, 0x00, 0x00},  // 0 black
    {0x55, 0xFF, 0xFF},  // 1 light cyan
    {0xFF, 0x55, 0xFF},  // 2 light magenta
    {0xFF, 0xFF, 0xFF},  // 3 white
}};

inline constexpr int maxPictureWidth = 2560;
inline constexpr int maxPictureHeight = 1920;

struct PictureSize {
    int width = 0;
    int height = 0;
    friend constexpr bool operator==(const PictureSize&, const PictureSize&) = default;
};

// The picture at width x height, nearest neighbour: colour numbers row by row.
std::vector<std::uint8_t> scalePicture(const PixelGrid& picture, int width, int height);

// The largest picture that fits columns x rows cells (the whole window; the
// 80x25 cells of the text screen when not told), at the display's pixel
// aspect of 1:1.2 (so 320:240 overall, and circles look round), and no
// larger than limit: maxPictureWidth x maxPictureHeight, which is already
// more than any screen shows of it, unless the terminal takes less.
PictureSize fitPictureSize(int cellWidthPx, int cellHeightPx, int columns = textColumns, int rows = textRows,
                           PictureSize limit = {maxPictureWidth, maxPictureHeight});

// The whole sixel sequence (DCS ... ST) of the picture scaled to size.
std::string sixelImage(const PixelGrid& picture, PictureSize size);

// The kitty graphics protocol escapes of the picture scaled to size: RGB
// data, base64, in chunks; the terminal neither replies nor moves the cursor.
std::string kittyImage(const PixelGrid& picture, PictureSize size);

// Standard base64 with padding.
std::string base64Encode(const std::vector<std::uint8_t>& bytes);

}  // namespace meridiana
