// The key strings of three terminal descriptions, decoded as if typed: each
// string is exactly one key, and the keys the editor knows are those keys.
// The names come from infocmp, the strings from the description itself.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

#include "codec/key_decoder.hpp"
#include "terminal/terminal_keys.hpp"
#include "terminal/terminfo.hpp"

namespace meridiana {
namespace {

Key sp(KeyKind kind, std::uint8_t code = 0) { return Key::special(kind, code); }
const Key other = sp(KeyKind::OtherSpecial);

// What the keys of the descriptions must give, where a description has them.
const std::map<std::string, Key> expectedKeys = {
    {"kcub1", sp(KeyKind::Left)},  {"kcuf1", sp(KeyKind::Right)},   {"kcuu1", sp(KeyKind::Up)},
    {"kcud1", sp(KeyKind::Down)},  {"khome", sp(KeyKind::Home)},    {"kend", sp(KeyKind::End)},
    {"kpp", sp(KeyKind::PageUp)},  {"knp", sp(KeyKind::PageDown)},  {"kich1", sp(KeyKind::Insert)},
    {"kdch1", sp(KeyKind::Delete)}, {"kbs", Key::character(8)},     {"kent", Key::character(13)},
    {"kf1", sp(KeyKind::Function, 1)},   {"kf2", sp(KeyKind::Function, 2)},   {"kf3", sp(KeyKind::Function, 3)},
    {"kf4", sp(KeyKind::Function, 4)},   {"kf5", sp(KeyKind::Function, 5)},   {"kf6", sp(KeyKind::Function, 6)},
    {"kf7", sp(KeyKind::Function, 7)},   {"kf8", sp(KeyKind::Function, 8)},   {"kf9", sp(KeyKind::Function, 9)},
    {"kf10", sp(KeyKind::Function, 10)}, {"kf11", sp(KeyKind::Function, 11)}, {"kf12", sp(KeyKind::Function, 12)},
    {"kLFT5", sp(KeyKind::CtrlLeft)},    {"kRIT5", sp(KeyKind::CtrlRight)},   {"kHOM5", sp(KeyKind::CtrlHome)},
    {"kEND5", sp(KeyKind::CtrlEnd)},     {"kNXT5", sp(KeyKind::CtrlPageDown)},
    // Keys the editor has no use for: one refused key each.
    {"kPRV5", other}, {"kLFT", other}, {"kDC5", other}, {"kUP5", other}, {"kf13", other}, {"kf24", other},
    {"kcbt", other}, {"kmous", other},
    // The keypad in application mode types its characters.
    {"kpZRO", Key::character('0')}, {"kpADD", Key::character('+')}, {"ka1", Key::character('7')},
    {"kc3", Key::character('3')},
    // The linux console's suspend key: Ctrl+Z, a character like any other.
    {"kspd", Key::character(26)},
};

// The key capabilities infocmp names for the description.
std::vector<std::string> keyCapabilities(const std::string& terminal) {
    std::vector<std::string> names;
    FILE* listing = ::popen(("infocmp -x -1 " + terminal).c_str(), "r");
    if (listing == nullptr) return names;
    char line[4096];
    while (std::fgets(line, sizeof line, listing)) {
        std::string text(line);
        const std::size_t start = text.find_first_not_of(" \t");
        const std::size_t equals = text.find('=');
        if (start == std::string::npos || equals == std::string::npos || text[start] != 'k') continue;
        names.push_back(text.substr(start, equals - start));
    }
    ::pclose(listing);
    return names;
}

class NoReplies final : public ReplySink {
public:
    void reply(std::string_view) override { ADD_FAILURE() << "a key string taken for a reply"; }
};

class DescribedKeys : public ::testing::TestWithParam<const char*> {};

TEST_P(DescribedKeys, EachKeyStringIsOneKey) {
    const std::vector<std::string> capabilities = keyCapabilities(GetParam());
    ASSERT_GT(capabilities.size(), 20u) << "infocmp " << GetParam();
    const LoadedDescription description(GetParam(), STDOUT_FILENO);
    ASSERT_TRUE(description.found());
    NoReplies replies;
    KeyDecoder decoder(describedKeyTable(), replies);
    int checked = 0;
    for (const std::string& name : capabilities) {
        const std::string bytes = terminfoString(name.c_str());
        ASSERT_FALSE(bytes.empty()) << name;
        TextByteSource in(bytes);
        std::vector<Key> keys;
        for (Key key = decoder.next(in); key.kind != KeyKind::EndOfInput; key = decoder.next(in)) keys.push_back(key);
        ASSERT_EQ(keys.size(), 1u) << GetParam() << " " << name;
        const auto expected = expectedKeys.find(name);
        if (expected == expectedKeys.end()) continue;
        EXPECT_EQ(keys[0], expected->second) << GetParam() << " " << name;
        ++checked;
    }
    // Every description names at least the arrows, Home, End, Ins, Del,
    // PgUp, PgDn, Backspace and F1 to F12.
    EXPECT_GE(checked, 22) << GetParam();
}

INSTANTIATE_TEST_SUITE_P(Terminals, DescribedKeys, ::testing::Values("xterm-256color", "tmux-256color", "linux"),
                         [](const auto& info) {
                             std::string name = info.param;
                             for (char& c : name) {
                                 if (c == '-') c = '_';
                             }
                             return name;
                         });

}  // namespace
}  // namespace meridiana
