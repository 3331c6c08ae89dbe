// Any bytes as a terminal's replies to the probe: the parser never crashes,
// and what it believes is bounded: a cell between 4x8 and 64x128 pixels (or
// the 8x16 of a terminal that does not say), a picture for it within
// 2560x1920 pixels, and the largest sixel a terminal claims within that too.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "codec/picture_encoding.hpp"
#include "codec/probe_replies.hpp"

using namespace meridiana;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view replies(reinterpret_cast<const char*>(data), size);
    const TerminalTraits traits = parseProbeReplies(replies);
    if (traits.cellWidth < minCellWidth || traits.cellWidth > maxCellWidth) std::abort();
    if (traits.cellHeight < minCellHeight || traits.cellHeight > maxCellHeight) std::abort();
    const PictureSize picture = fitPictureSize(traits.cellWidth, traits.cellHeight);
    if (picture.width > maxPictureWidth || picture.height > maxPictureHeight || picture.width <= 0 || picture.height <= 0) std::abort();
    if (traits.sixelWidthLimit < 0 || traits.sixelWidthLimit > maxPictureWidth) std::abort();
    if (traits.sixelHeightLimit < 0 || traits.sixelHeightLimit > maxPictureHeight) std::abort();
    if ((traits.sixelWidthLimit == 0) != (traits.sixelHeightLimit == 0)) std::abort();
    // The probe keeps replies one by one, as the decoder hands them over.
    ProbeReplies probe;
    probe.reply(replies);
    return 0;
}
