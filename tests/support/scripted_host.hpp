#pragma once
// A host that plays a script of keys and records every state it is asked to
// show, so a whole run is one function call in a test.
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "console/host.hpp"
#include "console/snapshot.hpp"

namespace meridiana::testing {

// One step of a script: a text typed key by key, or one key.
using ScriptStep = std::variant<std::string, Key>;

// The keys of a script; each character of a text is one key, '\n' being Enter.
inline std::vector<Key> keysOf(const std::vector<ScriptStep>& steps) {
    std::vector<Key> out;
    for (const auto& step : steps) {
        if (const auto* text = std::get_if<std::string>(&step)) {
            for (char c : *text) out.push_back(c == '\n' ? keys::enter : Key::character(static_cast<std::uint8_t>(c)));
        } else {
            out.push_back(std::get<Key>(step));
        }
    }
    return out;
}

class ScriptedHost final : public Host {
public:
    ScriptedHost& type(std::string_view text) { return press(keysOf({std::string(text)})); }
    ScriptedHost& press(Key key) {
        keys.push_back(key);
        return *this;
    }
    ScriptedHost& press(const std::vector<Key>& script) {
        keys.insert(keys.end(), script.begin(), script.end());
        return *this;
    }
    ScriptedHost& play(const std::vector<ScriptStep>& steps) { return press(keysOf(steps)); }

    void show(const TextScreen& text, const PixelGrid* picture, WaitKind wait) override {
        shownTexts.push_back(text);
        shownWaits.push_back(wait);
        shownPictures.push_back(picture ? std::optional<PixelGrid>(*picture) : std::nullopt);
    }
    Key waitKey() override {
        ++waits;
        if (keys.empty()) return keys::endOfInput;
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
