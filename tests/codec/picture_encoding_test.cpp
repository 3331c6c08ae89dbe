#include "codec/picture_encoding.hpp"

#include <gtest/gtest.h>
#include <zlib.h>
#include <sixel.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace meridiana {
namespace {

// Every colour in stripes and blocks of odd sizes, so that a scaling or
// encoding slip shows up somewhere.
PixelGrid testPicture() {
    PixelGrid picture{};
    for (int y = 0; y < pictureHeight; ++y) {
        for (int x = 0; x < pictureWidth; ++x) picture[y * pictureWidth + x] = static_cast<std::uint8_t>((x / 7 + y / 5 + (x * y) % 3) % 4);
    }
    return picture;
}

std::vector<std::uint8_t> asRgb(const std::vector<std::uint8_t>& colours) {
    std::vector<std::uint8_t> rgb;
    for (std::uint8_t c : colours) rgb.insert(rgb.end(), pictureColours[c].begin(), pictureColours[c].end());
    return rgb;
}

TEST(PictureEncoding, ScalePictureIsNearestNeighbour) {
    const PixelGrid picture = testPicture();
    const auto same = scalePicture(picture, 320, 200);
    EXPECT_TRUE(std::equal(same.begin(), same.end(), picture.begin()));
    const auto doubled = scalePicture(picture, 640, 400);
    const auto halved = scalePicture(picture, 160, 100);
    for (int y = 0; y < 200; y += 13) {
        for (int x = 0; x < 320; x += 11) {
            EXPECT_EQ(doubled[(2 * y + 1) * 640 + 2 * x], picture[y * 320 + x]);
            if (x < 160 && y < 100) {
                EXPECT_EQ(halved[y * 160 + x], picture[(2 * y + 1) * 320 + 2 * x + 1]);
            }
        }
    }
    // 1.2 times as tall: target row 5 samples source row (2·5 + 1)·200 / 480 = 4.
    const auto tall = scalePicture(picture, 320, 240);
    EXPECT_EQ(tall[5 * 320 + 9], picture[4 * 320 + 9]);
}

TEST(PictureEncoding, FitPictureSizeKeepsThePixelAspect) {
    const struct {
        int cellWidth, cellHeight;
        PictureSize size;
    } cases[] = {
        {8, 16, {533, 400}},   // 640x400 of cells: the height limits
        {9, 18, {600, 450}},
        {16, 8, {266, 200}},
        {12, 6, {200, 150}},   // 960x150: still the height
        {4, 32, {320, 240}},   // 320x800: the width limits
        // At most 2560x1920, whatever the cells.
        {30, 80, {2400, 1800}},        // 2400x2000: below the cap
        {40, 80, {2560, 1920}},        // 3200x2000: the cap, not 2666x2000
        {65535, 65535, {2560, 1920}},
    };
    for (const auto& c : cases) EXPECT_EQ(fitPictureSize(c.cellWidth, c.cellHeight), c.size) << c.cellWidth << "x" << c.cellHeight;
}

TEST(PictureEncoding, FitPictureSizeTakesTheWholeWindow) {
    const struct {
        int columns, rows;
        PictureSize size;
    } cases[] = {
        {80, 25, {533, 400}},     // the text screen's own area
        {200, 60, {1280, 960}},   // 1600x960 pixels: the height limits
        {160, 50, {1066, 800}},
        {300, 40, {853, 640}},    // wide and low
        {80, 100, {640, 480}},    // narrow and tall: the width limits
        {400, 150, {2560, 1920}}, // 3200x2400: the cap
    };
    for (const auto& c : cases) EXPECT_EQ(fitPictureSize(8, 16, c.columns, c.rows), c.size) << c.columns << "x" << c.rows;
}

TEST(PictureEncoding, FitPictureSizeStaysWithinTheTerminalsLimit) {
    const struct {
        PictureSize limit, size;
    } cases[] = {
        {{1000, 1000}, {1000, 750}},  // xterm's default, in a 1200x780 window
        {{1000, 700}, {933, 700}},
        {{2000, 2000}, {1040, 780}},  // the window limits
        {{400, 300}, {400, 300}},     // the limit itself, at 4:3
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fitPictureSize(10, 20, 120, 39, c.limit), c.size) << c.limit.width << "x" << c.limit.height;
    }
}

TEST(PictureEncoding, SixelDecodesBackToTheScaledPicture) {
    const PixelGrid picture = testPicture();
    for (PictureSize size : {PictureSize{640, 480}, PictureSize{533, 400}, PictureSize{97, 61}}) {
        const std::string sixel = sixelImage(picture, size);
        ASSERT_EQ(sixel.substr(0, 2), "\x1bP");
        ASSERT_EQ(sixel.substr(sixel.size() - 2), "\x1b\\");

        sixel_allocator_t* allocator = nullptr;
        ASSERT_FALSE(SIXEL_FAILED(sixel_allocator_new(&allocator, std::malloc, std::calloc, std::realloc, std::free)));
        std::vector<unsigned char> bytes(sixel.begin(), sixel.end());
        unsigned char* pixels = nullptr;
        unsigned char* palette = nullptr;
        int width = 0, height = 0, colours = 0;
        ASSERT_FALSE(SIXEL_FAILED(sixel_decode_raw(bytes.data(), static_cast<int>(bytes.size()), &pixels, &width,
                                                   &height, &palette, &colours, allocator)));
        ASSERT_EQ(width, size.width);
        ASSERT_EQ(height, size.height);
        // Sixel gives colours in whole percent, so 0x55 comes back as 0x54: the
        // colour numbers must survive exactly, the colours within a percent.
        // (The decoder counts the registers the image paints with; black is
        // defined but left to the background fill.)
        ASSERT_GE(colours, 3);
        for (int c = 0; c < 4; ++c) {
            for (int k = 0; k < 3; ++k) EXPECT_NEAR(palette[3 * c + k], pictureColours[c][k], 2) << c;
        }
        // A pixel no sixel paints (255 here) shows the fill: black, colour 0.
        std::replace(pixels, pixels + width * height, 255, 0);
        const std::vector<std::uint8_t> want = scalePicture(picture, size.width, size.height);
        EXPECT_TRUE(std::equal(want.begin(), want.end(), pixels)) << size.width << "x" << size.height;
        sixel_allocator_free(allocator, pixels);
        sixel_allocator_free(allocator, palette);
        sixel_allocator_unref(allocator);
    }
}

std::vector<std::uint8_t> base64Decode(const std::string& text) {
    auto value = [](char c) -> int {
        if (c >= 'A' && c <= 'Z') return c - 'A';
        if (c >= 'a' && c <= 'z') return c - 'a' + 26;
        if (c >= '0' && c <= '9') return c - '0' + 52;
        if (c == '+') return 62;
        if (c == '/') return 63;
        return -1;
    };
    std::vector<std::uint8_t> out;
    std::uint32_t bits = 0;
    int count = 0;
    for (char c : text) {
        const int v = value(c);
        if (v < 0) break;  // '=' padding ends the data
        bits = bits << 6 | static_cast<std::uint32_t>(v);
        if ((count += 6) >= 8) {
            count -= 8;
            out.push_back(static_cast<std::uint8_t>(bits >> count));
        }
    }
    return out;
}

TEST(PictureEncoding, KittyChunksDecodeBackToTheScaledPicture) {
    const PixelGrid picture = testPicture();
    const PictureSize size{640, 480};
    const std::string kitty = kittyImage(picture, size);

    std::string data;
    std::vector<std::string> controls;
    for (std::size_t at = 0; at < kitty.size();) {
        ASSERT_EQ(kitty.compare(at, 3, "\x1b_G"), 0) << at;
        const std::size_t semicolon = kitty.find(';', at);
        const std::size_t end = kitty.find("\x1b\\", at);
        ASSERT_LT(semicolon, end);
        controls.push_back(kitty.substr(at + 3, semicolon - at - 3));
        const std::string payload = kitty.substr(semicolon + 1, end - semicolon - 1);
        EXPECT_LE(payload.size(), 4096u);
        data += payload;
        at = end + 2;
    }
    ASSERT_GT(controls.size(), 1u);
    EXPECT_EQ(controls.front(), "a=T,f=24,o=z,s=640,v=480,q=2,C=1,m=1");
    for (std::size_t i = 1; i + 1 < controls.size(); ++i) EXPECT_EQ(controls[i], "m=1");
    EXPECT_EQ(controls.back(), "m=0");
    const std::vector<std::uint8_t> packed = base64Decode(data);
    std::vector<std::uint8_t> rgb(size.width * size.height * 3);
    uLongf rgbSize = rgb.size();
    ASSERT_EQ(uncompress(rgb.data(), &rgbSize, packed.data(), packed.size()), Z_OK);
    EXPECT_EQ(rgbSize, rgb.size());
    EXPECT_TRUE(rgb == asRgb(scalePicture(picture, size.width, size.height)));
}

TEST(PictureEncoding, Base64Padding) {
    EXPECT_EQ(base64Encode({}), "");
    EXPECT_EQ(base64Encode({'M'}), "TQ==");
    EXPECT_EQ(base64Encode({'M', 'a'}), "TWE=");
    EXPECT_EQ(base64Encode({'M', 'a', 'n'}), "TWFu");
}

}  // namespace
}  // namespace meridiana
