#include "platform/terminal_picture.hpp"

#include <cstdio>
#include <unistd.h>

#include "platform/fd_io.hpp"
#include "platform/picture_encoding.hpp"

namespace meridiana {

namespace {

constexpr std::string_view saveCursor = "\x1b" "7";
constexpr std::string_view restoreCursor = "\x1b" "8";
constexpr std::string_view topLeft = "\x1b[1;1H";
// The background a sixel image is filled with in terminals that take the
// text's; the restored cursor takes the attributes back.
constexpr std::string_view blackBackground = "\x1b[40m";

}  // namespace

void TerminalPicture::send(const PixelGrid& picture, int columns, int rows) {
    if (!usesPixels() || (sent_ && *sent_ == picture)) return;
    // A sixel image that reaches the last row leaves the cursor below it and
    // scrolls the screen in xterm: keep it to the rows above the last one.
    const bool sixel = traits_.protocol == PixelProtocol::Sixel;
    const PictureSize size = fitPictureSize(traits_.cellWidth, traits_.cellHeight, columns, sixel ? rows - 1 : rows);
    std::string out = removeSequence();
    // The cursor goes back where ncurses left it, so its idea of the screen holds.
    out += saveCursor;
    out += topLeft;
    if (sixel) out += blackBackground;
    out += sixel ? sixelImage(picture, size) : kittyImage(picture, size);
    out += restoreCursor;
    std::fflush(stdout);
    writeAll(STDOUT_FILENO, out);
    sent_ = picture;
    sentBytes_ = std::move(out);
}

void TerminalPicture::remove() {
    if (sent_) {
        std::fflush(stdout);
        writeAll(STDOUT_FILENO, removeSequence());
    }
    sent_.reset();
    sentBytes_.clear();
}

std::string TerminalPicture::removeSequence() const {
    // Sixel pixels belong to the cells they cover and go with any redraw of
    // them; kitty keeps pictures on a layer of their own.
    return traits_.protocol == PixelProtocol::Kitty ? "\x1b_Ga=d,q=2\x1b\\" : "";
}

}  // namespace meridiana
