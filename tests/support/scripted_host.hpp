#pragma once
// A host that plays a script of keys and records every state it is asked to
// show, so a whole run is one function call in a test.
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/host.hpp"
#include "console/snapshot.hpp"

namespace meridiana::testing {

class ScriptedHost final : public Host {
public:
    // Each character of text is one key; '\n' is Enter.
    ScriptedHost& type(std::string_view text) {
        for (char c : text) keys.push_back(c == '\n' ? meridiana::keys::enter : Key::character(static_cast<std::uint8_t>(c)));
        return *this;
    }
    ScriptedHost& press(Key key) {
        keys.push_back(key);
        return *this;
    }

    void show(const TextScreen& text, const PixelGrid* picture, WaitKind wait) override {
        shownTexts.push_back(text);
        shownWaits.push_back(wait);
        shownPictures.push_back(picture ? std::optional<PixelGrid>(*picture) : std::nullopt);
    }
    Key waitKey() override {
        ++waits;
        if (keys.empty()) return Key::special(KeyKind::EndOfInput);
        Key key = keys.front();
        keys.pop_front();
        return key;
    }
    void discardKeys() override {
        discarded += keys.size();
        keys.clear();
    }
    void beep() override { ++beeps; }
    bool consoleIO() const override { return console; }
    void finish(const TextScreen& text, const PixelGrid* picture) override {
        finalText = text;
        if (picture) finalPicture = *picture;
    }

    // The texts shown at single-key waits, in order.
    std::vector<std::string> keyScreens() const {
        std::vector<std::string> out;
        for (std::size_t i = 0; i < shownTexts.size(); ++i) {
            if (shownWaits[i] == WaitKind::Key) out.push_back(textSnapshot(shownTexts[i]));
        }
        return out;
    }
    // The text of the n-th shown state (negative counts from the end).
    std::string textAt(int n) const {
        const auto& s = shownTexts.at(n < 0 ? shownTexts.size() + n : n);
        return textSnapshot(s);
    }
    std::string finalSnapshot() const { return finalText ? textSnapshot(*finalText) : std::string(); }

    std::deque<Key> keys;
    std::vector<TextScreen> shownTexts;
    std::vector<WaitKind> shownWaits;
    std::vector<std::optional<PixelGrid>> shownPictures;
    std::optional<TextScreen> finalText;
    std::optional<PixelGrid> finalPicture;
    int waits = 0;
    int beeps = 0;
    std::size_t discarded = 0;
    bool console = false;
};

}  // namespace meridiana::testing
