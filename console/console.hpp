#pragma once
// The text console in use: the screen model tied to the host that shows it
// and reads the keyboard, and to the graphics screen while that is up.
#include <cstdint>
#include <string>

#include "console/host.hpp"
#include "console/text_screen.hpp"

namespace meridiana {

class Console {
public:
    explicit Console(Host& host) : host_(host) {}

    TextScreen& screen() { return screen_; }
    const TextScreen& screen() const { return screen_; }
    Host& host() { return host_; }

    // Waits for one key without echo; the cursor stays hidden. Returns the
    // key's character, or the character with code 0 for a key without one.
    std::string readKey();
    // One raw key, the shown state brought up to date first.
    Key waitKey(WaitKind wait);
    void beep() { host_.beep(); }

    // The graphics screen comes up over the text screen, or goes (null). On
    // leaving, the text screen returns cleared.
    void showGraphics(GraphicsSurface* surface);
    bool graphicsShown() const { return graphics_ != nullptr; }

    // Writing on whatever screen is shown, for the error report.
    void reportChar(std::uint8_t ch);
    void reportLineBreak();

    void finish() { host_.finish(screen_, graphics_ ? &graphics_->pixels() : nullptr); }

private:

    Host& host_;
    TextScreen screen_;
    GraphicsSurface* graphics_ = nullptr;
};

}  // namespace meridiana
