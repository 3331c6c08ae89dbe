// The texts outside the screens: gaps filled in a catalogue's order, a
// stand-in catalogue looked up, and the 7-bit spelling for terminals
// without UTF-8, as the screens spell accents.
#include <gtest/gtest.h>

#include <cstring>

#include "core/ascii_text.hpp"
#include "core/translation.hpp"

namespace meridiana {
namespace {

TEST(Texts, GapsFilledInTurnOrByNumber) {
    const struct {
        const char* format;
        std::string expected;
    } cases[] = {
        {"--%s=%s: fuori", "--zone=x: fuori"},
        {"%2$s prima di %1$s", "x prima di zone"},
        {"al 100%% esatto", "al 100% esatto"},
        {"100%, senza", "100%, senza"},   // a lone % is kept
        {"%s, %s e %s", "zone, x e "},   // a gap beyond the values stays empty
        {"%", "%"},
    };
    for (const auto& c : cases) EXPECT_EQ(trf(c.format, {"zone", "x"}), c.expected) << c.format;
}

const char* toEnglish(const char* italian) {
    if (std::strcmp(italian, "mancano i valori: %s") == 0) return "values missing: %s";
    if (std::strcmp(italian, " gradi") == 0) return " degrees";
    return italian;
}

TEST(Texts, LookupInstalledAndTakenBack) {
    EXPECT_STREQ(tr("mancano i valori: %s"), "mancano i valori: %s");
    setTextLookup(&toEnglish);
    EXPECT_EQ(trf("mancano i valori: %s", {"--zone"}), "values missing: --zone");
    EXPECT_EQ(asciiText("45°"), "45 degrees");
    setTextLookup(nullptr);
    EXPECT_STREQ(tr("mancano i valori: %s"), "mancano i valori: %s");
}

TEST(Texts, AsciiSpellsAsTheScreens) {
    const struct {
        const char* utf8;
        const char* ascii;
    } cases[] = {
        {"al più 10000", "al piu' 10000"},
        {"non è un numero", "non e' un numero"},
        {"metà febbraio", "meta' febbraio"},
        {"--latitude=φ", "--latitude=phi"},
        {"--longitude=λ", "--longitude=lambda"},
        {"Latitudine: 45° (Nord positiva)", "Latitudine: 45 gradi (Nord positiva)"},
        {"riga 2 · foglio 3", "riga 2 - foglio 3"},
        {"\xE2\x82\xAC e \xFF", "? e ?"},  // no spelling, and a broken byte
        {"plain", "plain"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(asciiText(c.utf8), c.ascii) << c.utf8;
        EXPECT_EQ(inCharset(c.utf8, Charset::Utf8), c.utf8);
    }
    EXPECT_EQ(characterCount("φ λ°"), 4u);
}

}  // namespace
}  // namespace meridiana
