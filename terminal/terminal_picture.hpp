#pragma once
// The picture in pixels, written straight to the terminal after ncurses has
// drawn the (blank) area under it: sixel or the kitty graphics protocol.
#include <optional>
#include <string>

#include "console/host.hpp"
#include "terminal/terminal_probe.hpp"

namespace meridiana {

class TerminalPicture {
public:
    explicit TerminalPicture(TerminalTraits traits) : traits_(traits) {}

    bool usesPixels() const { return traits_.protocol != PixelProtocol::None; }
    // Writes the picture, as large as fits the window of columns x rows
    // cells, unless this very picture is up already.
    void send(const PixelGrid& picture, int columns, int rows);
    // The picture went (or the screen was redrawn): send it again next time,
    // and take it off a terminal that keeps pictures apart from the text.
    void remove();
    // What takes every picture of this program off the screen.
    std::string removeSequence() const;
    // The bytes that put the picture up again as it was last sent (after a
    // stop, which clears the screen); empty when none is up.
    const std::string& resendSequence() const { return sentBytes_; }

private:
    TerminalTraits traits_;
    std::optional<PixelGrid> sent_;
    std::string sentBytes_;
};

}  // namespace meridiana
