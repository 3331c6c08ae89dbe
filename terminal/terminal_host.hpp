#pragma once
// The host in a terminal: ncursesw in raw mode, the 80x25 area at the top
// left, the picture in pixels or braille, and the terminal put back on every
// way out.
#include <curses.h>

#include <memory>
#include <optional>
#include <string>

#include "console/host.hpp"
#include "terminal/terminal_keys.hpp"
#include "terminal/terminal_picture.hpp"
#include "terminal/terminal_probe.hpp"
#include "terminal/terminal_screen.hpp"

namespace meridiana {

class TerminalHost final : public Host {
public:
    // Takes the terminal on standard input and output, with the restoring
    // signal handlers in place; null when ncurses cannot drive it (no
    // description of the terminal, or one that cannot place the cursor).
    static std::unique_ptr<TerminalHost> open();
    ~TerminalHost() override { restore(); }
    // The one owner of the terminal's ncurses screen and windows.
    TerminalHost(const TerminalHost&) = delete;
    TerminalHost& operator=(const TerminalHost&) = delete;

    void show(const TextScreen& text, const PixelGrid* picture, WaitKind wait) override;
    Key waitKey() override;  // throws RunStop{terminalLostExitStatus} when the terminal is gone
    void discardKeys() override { keys_.discard(); }
    void beep() override { ::beep(); }
    bool consoleIO() const override { return true; }
    void finish(const TextScreen&, const PixelGrid*) override {}
    // Puts the terminal back as it was; once is enough, more does nothing.
    void restore();

private:
    TerminalHost() = default;
    // linuxConsole: the cursor's shape takes the linux console's sequences.
    void setUp(bool linuxConsole);
    // What the signal path and a stop write, with the picture's part.
    void armRestoreSequences();
    // At the first picture: the protocol the probe's replies allow, waiting
    // a moment for the device attributes if they have not come yet.
    void decidePictureProtocol();
    void render();

    TerminalScreen screen_;
    TerminalProbe probe_;
    TerminalKeys keys_;
    TerminalPicture picture_{TerminalTraits{}};
    // What ncurses knows nothing of, set at start and after a stop: Alt as
    // Escape and the keypad's mode (smkx); keypadOff_ is rmkx.
    std::string modesOn_, keypadOff_;
    bool protocolDecided_ = false;
    TextScreen lastText_;
    std::optional<PixelGrid> lastPicture_;
    WaitKind lastWait_ = WaitKind::Key;
    bool pixelsUp_ = false;  // a picture of pixels stands over the area
    bool restored_ = false;
};

}  // namespace meridiana
