/*
 * Turns a four-colour picture into the escape sequences of two terminal graphics protocols, sixel
 * and kitty. fitPictureSize() works out a size in pixels from the cell size and the rows;
 * sixelImage() and kittyImage() both have scalePicture() resample the grid to the size they are
 * given, one colour index per byte, and take the colours from pictureColours. Sixel output comes
 * from libsixel through a callback, while the kitty form is RGB deflated by zlib, base64 encoded
 * and cut into chunks. A width or height below 1 gives an empty string.
 */
#include "platform/picture_encoding.hpp"

#include <sixel.h>

#include <algorithm>

#include <zlib.h>
#include <stdexcept>

namespace meridiana {

namespace {

// 320 pixels across, 200 rows each 1.2 times as tall as a pixel is wide.
constexpr int aspectWidth = 320;
constexpr int aspectHeight = 240;
// The protocol's limit for one chunk; a multiple of 4, so no base64 group is split.
constexpr std::size_t kittyChunk = 4096;

// Collects what libsixel writes.
int appendToString(char* data, int size, void* priv) {
    static_cast<std::string*>(priv)->append(data, static_cast<std::size_t>(size));
    return 0;
}

// Owns a libsixel object for the length of one encoding.
template <typename T, void (*release)(T*)>
struct SixelRef {
    // Stays null when creation fails, and the destructor then releases nothing.
    T* object = nullptr;
    ~SixelRef() {
        if (object) release(object);
    }
};

void check(SIXELSTATUS status, const char* what) {
    if (SIXEL_FAILED(status)) throw std::runtime_error(std::string("libsixel: ") + what);
}

}  // namespace

std::vector<std::uint8_t> scalePicture(const PixelGrid& picture, int width, int height) {
    std::vector<std::uint8_t> out;
    if (width <= 0 || height <= 0) return out;
    out.reserve(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        // The source pixel under the centre of each target pixel.
        const int sourceY = static_cast<int>((2LL * y + 1) * pictureHeight / (2LL * height));
        for (int x = 0; x < width; ++x) {
            // The result stays below pictureWidth: at 320 across and width 640, the last x gives
            // 1279 * 320 / 1280 = 319.
            const int sourceX = static_cast<int>((2LL * x + 1) * pictureWidth / (2LL * width));
            out.push_back(picture[sourceY * pictureWidth + sourceX] & 3);
        }
    }
    return out;
}

PictureSize fitPictureSize(int cellWidthPx, int cellHeightPx, int rows) {
    const long long areaWidth = 1LL * textColumns * std::max(cellWidthPx, 1);
    const long long areaHeight = 1LL * std::clamp(rows, 1, textRows) * std::max(cellHeightPx, 1);
    // The tighter side decides: an area of 640 by 400 gives height min(400, 480) = 400, then width
    // 400 * 320 / 240 = 533.
    const long long height = std::min(areaHeight, areaWidth * aspectHeight / aspectWidth);
    const long long width = std::min(areaWidth, height * aspectWidth / aspectHeight);
    return {static_cast<int>(width), static_cast<int>(height)};
}

std::string sixelImage(const PixelGrid& picture, PictureSize size) {
    std::vector<std::uint8_t> pixels = scalePicture(picture, size.width, size.height);
    std::string out;
    if (pixels.empty()) return out;
    unsigned char palette[4 * 3];
    for (int c = 0; c < 4; ++c) std::copy(pictureColours[c].begin(), pictureColours[c].end(), palette + 3 * c);

    // Declared after out, which the callback appends to, so it is released while out still exists.
    SixelRef<sixel_output_t, sixel_output_unref> output;
    check(sixel_output_new(&output.object, appendToString, &out, nullptr), "output");
    SixelRef<sixel_dither_t, sixel_dither_unref> dither;
    check(sixel_dither_new(&dither.object, 4, nullptr), "dither");
    sixel_dither_set_palette(dither.object, palette);
    sixel_dither_set_pixelformat(dither.object, SIXEL_PIXELFORMAT_PAL8);
    check(sixel_encode(pixels.data(), size.width, size.height, 8, dither.object, output.object), "encode");
    return out;
}

std::string base64Encode(const std::vector<std::uint8_t>& bytes) {
    static constexpr char digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t n = std::min<std::size_t>(3, bytes.size() - i);
        // The bytes fill the group from the top and '=' replaces the missing digits: the single
        // byte 0x4D gives "TQ==".
        std::uint32_t group = bytes[i] << 16;
        if (n > 1) group |= bytes[i + 1] << 8;
        if (n > 2) group |= bytes[i + 2];
        out += digits[(group >> 18) & 63];
        out += digits[(group >> 12) & 63];
        out += n > 1 ? digits[(group >> 6) & 63] : '=';
        out += n > 2 ? digits[group & 63] : '=';
    }
    return out;
}

std::string kittyImage(const PixelGrid& picture, PictureSize size) {
    const std::vector<std::uint8_t> pixels = scalePicture(picture, size.width, size.height);
    std::string out;
    if (pixels.empty()) return out;
    std::vector<std::uint8_t> rgb;
    rgb.reserve(pixels.size() * 3);
    for (std::uint8_t c : pixels) rgb.insert(rgb.end(), pictureColours[c].begin(), pictureColours[c].end());
    // Mostly black, the picture deflates to a hundredth of its size: o=z.
    std::vector<std::uint8_t> packed(compressBound(rgb.size()));
    // Goes in as the room in packed and comes back as the bytes used.
    uLongf packedSize = packed.size();
    if (compress2(packed.data(), &packedSize, rgb.data(), rgb.size(), Z_BEST_SPEED) != Z_OK) return out;
    packed.resize(packedSize);
    const std::string data = base64Encode(packed);

    // a=T: transmit and show at the cursor; q=2: no reply to read back;
    // C=1: the cursor stays, so the screen never scrolls under the picture.
    for (std::size_t at = 0; at < data.size(); at += kittyChunk) {
        // 5000 characters go as 4096 with m=1, then 904 with m=0; only the first chunk carries the
        // format and size.
        const bool last = at + kittyChunk >= data.size();
        out += "\x1b_G";
        if (at == 0) {
            out += "a=T,f=24,o=z,s=" + std::to_string(size.width) + ",v=" + std::to_string(size.height) + ",q=2,C=1,";
        }
        out += last ? "m=0;" : "m=1;";
        out.append(data, at, kittyChunk);
        out += "\x1b\\";
    }
    return out;
}

}  // namespace meridiana
