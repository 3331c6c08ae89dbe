#pragma once
// What a terminal sends only as an answer, told apart from the keys, and
// the numbers in a sequence's parameters. The key decoder and the probe's
// replies both read sequences through these.
#include <string_view>
#include <vector>

namespace meridiana {

enum class ReplyKind {
    None,         // not a reply: a key, or bytes of one
    Attributes,   // the primary device attributes, CSI ? ... c
    SixelLimit,   // the largest sixel, CSI ? 2 ; 0 ; w ; h S
    CellSize,     // the cell size in pixels, CSI 6 ; h ; w t
    Kitty,        // the kitty graphics protocol's answer, APC G ... ST
    OtherReport,  // another window report, graphics attribute or application string
};

// The kind of a whole sequence as the key decoder has read it: ESC [ with
// its parameters and final byte, or ESC _ up to the string terminator.
ReplyKind replyKind(std::string_view sequence);

// The numbers of a parameter string such as "1;5" or "?62;4": one for each
// field between semicolons, 0 for an empty one; any byte but a digit is
// passed over. A number stops growing past 100000, beyond what any key or
// reply means, so that no count of digits overflows it.
std::vector<long long> parameterNumbers(std::string_view text);

}  // namespace meridiana
