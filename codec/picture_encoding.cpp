#include "codec/picture_encoding.hpp"

#include "codec/escape_sequences.hpp"

#include <algorithm>

#include <zlib.h>
#include <stdexcept>

namespace meridiana {

namespace {

// 320 pixels across, 200 rows each 1.2 times as tall as a pixel is wide.
constexpr int aspectWidth = 320;
constexpr int aspectHeight = 240;
static_assert(1LL * maxPictureWidth * aspectHeight == 1LL * maxPictureHeight * aspectWidth);
constexpr std::size_t kittyChunk = 4096;
constexpr int sixelBand = 6;  // pixel rows per sixel character

// One band of six pixel rows in one colour: a sixel character per column
// (bit k lit: row top + k has the colour), runs of four and more as one
// repeat, the empty end of the band left out.
std::string sixelLine(const std::vector<std::uint8_t>& pixels, PictureSize size, int top, std::uint8_t colour) {
    std::string line;
    const int rows = std::min(sixelBand, size.height - top);
    auto sixelAt = [&](int x) {
        int bits = 0;
        for (int k = 0; k < rows; ++k) {
            if (pixels[static_cast<std::size_t>(top + k) * size.width + x] == colour) bits |= 1 << k;
        }
        return static_cast<char>(sequences::sixelEmpty + bits);
    };
    for (int x = 0; x < size.width;) {
        const char c = sixelAt(x);
        int run = 1;
        while (x + run < size.width && sixelAt(x + run) == c) ++run;
        x += run;
        if (c == sequences::sixelEmpty && x == size.width) break;
        if (run > 3) {
            line += sequences::sixelRepeat + std::to_string(run) + c;
        } else {
            line.append(static_cast<std::size_t>(run), c);
        }
    }
    return line;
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
            const int sourceX = static_cast<int>((2LL * x + 1) * pictureWidth / (2LL * width));
            out.push_back(picture[sourceY * pictureWidth + sourceX] & 3);
        }
    }
    return out;
}

PictureSize fitPictureSize(int cellWidthPx, int cellHeightPx, int columns, int rows, PictureSize limit) {
    // The limit is one more area to fit in, the window's pixels the other.
    const long long areaWidth =
        std::min(1LL * std::max(columns, 1) * std::max(cellWidthPx, 1), 1LL * std::max(limit.width, 1));
    const long long areaHeight =
        std::min(1LL * std::max(rows, 1) * std::max(cellHeightPx, 1), 1LL * std::max(limit.height, 1));
    // The cap keeps the 4:3 shape: 2560 x 1920 is 320:240 itself.
    const long long height = std::min({areaHeight, areaWidth * aspectHeight / aspectWidth, 1LL * maxPictureHeight});
    const long long width = std::min(areaWidth, height * aspectWidth / aspectHeight);
    return {static_cast<int>(width), static_cast<int>(height)};
}

std::string sixelImage(const PixelGrid& picture, PictureSize size) {
    const std::vector<std::uint8_t> pixels = scalePicture(picture, size.width, size.height);
    std::string out;
    if (pixels.empty()) return out;
    // Pixel aspect 1:1, then the size: the terminal fills that area with the
    // background first, colour register 0 or the text's background, black
    // either way (the register is defined here, the host sets the text's).
    // So black, most of the picture, is never painted.
    out += sequences::sixelStart;
    out += sequences::sixelRasterAttributes;
    out += std::to_string(size.width) + ";" + std::to_string(size.height);
    for (int c = 0; c < 4; ++c) {
        out += sequences::sixelColour + std::to_string(c);
        out += sequences::sixelRgb;
        for (std::uint8_t v : pictureColours[c]) {
            out += ';';
            out += std::to_string((v * 100 + 127) / 255);
        }
    }
    for (int top = 0; top < size.height; top += sixelBand) {
        if (top > 0) out += sequences::sixelNextBand;
        bool first = true;
        for (std::uint8_t colour = 1; colour < 4; ++colour) {
            const std::string line = sixelLine(pixels, size, top, colour);
            if (line.empty()) continue;
            if (!first) out += sequences::sixelBandStart;  // for the next colour
            first = false;
            out += sequences::sixelColour + std::to_string(colour) + line;
        }
    }
    out += sequences::stringTerminator;
    return out;
}

std::string base64Encode(const std::vector<std::uint8_t>& bytes) {
    static constexpr char digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t n = std::min<std::size_t>(3, bytes.size() - i);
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
    uLongf packedSize = packed.size();
    if (compress2(packed.data(), &packedSize, rgb.data(), rgb.size(), Z_BEST_SPEED) != Z_OK) return out;
    packed.resize(packedSize);
    const std::string data = base64Encode(packed);

    // a=T: transmit and show at the cursor; q=2: no reply to read back;
    // C=1: the cursor stays, so the screen never scrolls under the picture.
    for (std::size_t at = 0; at < data.size(); at += kittyChunk) {
        const bool last = at + kittyChunk >= data.size();
        out += sequences::kittyStart;
        if (at == 0) {
            out += "a=T,f=24,o=z,s=" + std::to_string(size.width) + ",v=" + std::to_string(size.height) + ",q=2,C=1,";
        }
        out += last ? "m=0;" : "m=1;";
        out.append(data, at, kittyChunk);
        out += sequences::stringTerminator;
    }
    return out;
}

}  // namespace meridiana
