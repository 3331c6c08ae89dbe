// Bytes as keys for the line editor and inputNumber: the line never passes
// 255 characters, the cursor never leaves the screen, and the only way out
// other than a value is the stop by the break key.
#include <cstdint>
#include <cstdlib>
#include <deque>

#include "console/error_stop.hpp"
#include "console/number_entry.hpp"

using namespace meridiana;

namespace {

class FuzzHost final : public Host {
public:
    void show(const TextScreen& text, const PixelGrid*, WaitKind) override { checkCursor(text); }
    Key waitKey() override {
        if (keys.empty()) return Key::special(KeyKind::EndOfInput);
        const Key key = keys.front();
        keys.pop_front();
        return key;
    }
    void discardKeys() override { keys.clear(); }
    void beep() override {}
    bool consoleIO() const override { return false; }
    void finish(const TextScreen&, const PixelGrid*) override {}

    static void checkCursor(const TextScreen& text) {
        if (text.cursorRow() < 1 || text.cursorRow() > TextScreen::rows) std::abort();
        if (text.cursorColumn() < 1 || text.cursorColumn() > TextScreen::columns) std::abort();
    }

    std::deque<Key> keys;
};

constexpr int specialKinds = static_cast<int>(KeyKind::EndOfInput);

Key keyOf(std::uint8_t byte) {
    // Most bytes are characters; the top ones stand for the keys without one.
    if (byte < 256 - 2 * specialKinds) return Key::character(byte);
    const int index = byte - (256 - 2 * specialKinds);
    return Key::special(static_cast<KeyKind>(index % specialKinds + 1), static_cast<std::uint8_t>(index / 2 + 1));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3) return 0;
    const bool wholeEntry = data[0] & 1;
    const bool stayOnLine = data[0] & 2;
    const int row = data[1] % TextScreen::windowRows + 1;
    const int column = data[2] % TextScreen::columns + 1;

    FuzzHost host;
    for (std::size_t i = 3; i < size; ++i) host.keys.push_back(keyOf(data[i]));
    Console console(host);
    console.screen().locate(row, column);
    try {
        if (wholeEntry) {
            inputNumber(console, "PROMPT (x) = ", stayOnLine);
        } else if (editLine(console).size() > lineLimit) {
            std::abort();
        }
    } catch (const RunStop&) {
        // The break key, or the keys ran out: the run ends here.
    }
    const TextScreen& screen = console.screen();
    if (screen.cursorRow() < 1 || screen.cursorRow() > TextScreen::rows) std::abort();
    if (screen.cursorColumn() < 1 || screen.cursorColumn() > TextScreen::columns + 1) std::abort();
    return 0;
}
