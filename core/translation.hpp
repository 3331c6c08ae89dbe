#pragma once
// The texts the program says outside its screens (the command line, its
// messages, the template's words) are written here in Italian and shown in
// the user's language where a catalogue has them. Every such text is marked
// with tr() or trf() where it is used, or with N_() where it is stored
// (po/en.po holds each one's English, found by xgettext through these three
// names). The command line installs the catalogue's lookup before anything
// is said; until then, and in the tests, a text is its Italian self. The
// interactive screens never call these.
#include <initializer_list>
#include <string>
#include <string_view>

namespace meridiana {

// The user's text for an Italian one; the same pointer when the catalogue has none.
using TextLookup = const char* (*)(const char* italian);
void setTextLookup(TextLookup lookup);

const char* tr(const char* italian);

// tr() of a text with gaps, then each "%s" filled with the next value, or
// "%N$s" with the N-th (a translation may put them in another order), and
// "%%" written as "%". A gap without a value stays empty.
std::string trf(const char* italian, std::initializer_list<std::string_view> values);

}  // namespace meridiana

// A text for the catalogue, stored as it is and looked up with tr() later.
#define N_(italian) italian
