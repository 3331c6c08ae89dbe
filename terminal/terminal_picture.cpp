#include "terminal/terminal_picture.hpp"

#include <cstdio>
#include <unistd.h>

#include "codec/escape_sequences.hpp"
#include "codec/picture_encoding.hpp"
#include "files/fd_io.hpp"

namespace meridiana {

void TerminalPicture::send(const PixelGrid& picture, int columns, int rows) {
    if (!usesPixels() || (sent_ && *sent_ == picture)) return;
    // A sixel image that reaches the last row leaves the cursor below it and
    // scrolls the screen in xterm: keep it to the rows above the last one.
    const bool sixel = traits_.protocol == PixelProtocol::Sixel;
    PictureSize limit{maxPictureWidth, maxPictureHeight};
    if (sixel && traits_.sixelWidthLimit > 0) limit = {traits_.sixelWidthLimit, traits_.sixelHeightLimit};
    const PictureSize size =
        fitPictureSize(traits_.cellWidth, traits_.cellHeight, columns, sixel ? rows - 1 : rows, limit);
    std::string out = removeSequence();
    // The cursor goes back where ncurses left it, so its idea of the screen holds.
    out += sequences::saveCursor;
    out += sequences::cursorTopLeft;
    if (sixel) out += sequences::blackBackground;
    out += sixel ? sixelImage(picture, size) : kittyImage(picture, size);
    out += sequences::restoreCursor;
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
    return std::string(traits_.protocol == PixelProtocol::Kitty ? sequences::kittyDeleteAll : "");
}

}  // namespace meridiana
