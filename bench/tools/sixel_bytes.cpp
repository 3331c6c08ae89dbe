// The sixel bytes of one plot: the picture read from its run-length list
// (tests/data/plot), scaled to the given size, encoded as the program sends
// it; the scaled picture also goes to a PPM file, for other encoders to
// encode the very same pixels.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "codec/picture_encoding.hpp"

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s plot.rle picture.ppm width height\n", argv[0]);
        return 2;
    }
    using namespace meridiana;
    PixelGrid picture{};
    std::ifstream in(argv[1]);
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        int y, x, length, colour;
        fields >> y >> x >> length >> colour;
        for (int i = 0; i < length; ++i) picture[y * pictureWidth + x + i] = static_cast<std::uint8_t>(colour);
    }
    const PictureSize size{std::atoi(argv[3]), std::atoi(argv[4])};
    std::ofstream ppm(argv[2], std::ios::binary);
    ppm << "P6\n" << size.width << " " << size.height << "\n255\n";
    for (std::uint8_t c : scalePicture(picture, size.width, size.height)) {
        ppm.write(reinterpret_cast<const char*>(pictureColours[c].data()), 3);
    }
    std::printf("%zu\n", sixelImage(picture, size).size());
}
