#include "console/console.hpp"

namespace meridiana {

Key Console::waitKey(WaitKind wait) {
    host_.show(screen_, graphics_ ? &graphics_->pixels() : nullptr, wait);
    return host_.waitKey();
}

std::string Console::readKey() {
    screen_.setCursorShape(CursorShape::Hidden);
    const Key key = waitKey(WaitKind::Key);
    // A key without a character of its own reads as code 0; the end of the
    // key source counts as such a key, so a pause never waits forever.
    if (key.kind == KeyKind::Character) return std::string(1, static_cast<char>(key.code));
    return std::string(1, '\0');
}

void Console::showGraphics(GraphicsSurface* surface) {
    graphics_ = surface;
    // Back from the picture the text screen is blank, as a mode switch leaves it.
    if (surface == nullptr) screen_.clearScreen();
}

void Console::reportChar(std::uint8_t ch) {
    if (graphics_) {
        graphics_->writeChar(ch);
    } else {
        screen_.writeChar(ch);
    }
}

void Console::reportLineBreak() {
    if (graphics_) {
        graphics_->lineBreak();
    } else {
        screen_.newLine();
    }
}

}  // namespace meridiana
