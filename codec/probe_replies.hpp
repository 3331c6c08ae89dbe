#pragma once
// The terminal's answers to the probe's queries, read: which pixel graphics
// it shows, the size of a cell, the largest sixel picture. Pure: the probe
// collects the replies, this reads them.
#include <string>
#include <string_view>

#include "codec/key_decoder.hpp"

namespace meridiana {

enum class PixelProtocol { None, Sixel, Kitty };

struct TerminalTraits {
    PixelProtocol protocol = PixelProtocol::None;
    int cellWidth = 8;  // pixels; 8x16 when the terminal does not say
    int cellHeight = 16;
    // The largest sixel picture the terminal shows, when it says (0 when not).
    int sixelWidthLimit = 0;
    int sixelHeightLimit = 0;
};

// The cell sizes believed, from a reply or the window size; any other is
// taken as 8x16.
inline constexpr int minCellWidth = 4, maxCellWidth = 64;
inline constexpr int minCellHeight = 8, maxCellHeight = 128;
bool believableCell(long long width, long long height);

// Reads the answers to the queries: the kitty reply, CSI 6 ; h ; w t, the
// largest sixel (CSI ? 2 ; 0 ; w ; h S) and the primary device attributes
// (4 among them: sixel).
TerminalTraits parseProbeReplies(std::string_view replies);

// The replies as the key decoder hands them over, one by one: the last of
// each kind kept, each at most a short sequence.
class ProbeReplies final : public ReplySink {
public:
    void reply(std::string_view sequence) override;
    bool hasAttributes() const { return !attributes_.empty(); }
    // What the replies so far say.
    TerminalTraits traits() const;

private:
    std::string attributes_, kitty_, cellSize_, sixelLimit_;
};

}  // namespace meridiana
