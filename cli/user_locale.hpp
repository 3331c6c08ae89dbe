#pragma once
// The user's locale, as far as the program's texts outside the screens take
// it: the language of the messages (gettext's catalogue, po/en.po compiled),
// and whether the terminal takes UTF-8. The screens follow neither.
#include <string>
#include <string_view>

#include "core/ascii_text.hpp"

namespace meridiana {

// Called first thing: reads the character set of LC_CTYPE (before any host
// changes it) and hands the catalogue's lookup to tr(), which binds the
// catalogue at its first text, so a run that says nothing reads none.
void takeUserLocale();

// UTF-8 unless the locale's character set is another.
Charset terminalCharset();

// A message, a line end added, to standard error in the terminal's characters.
void sayError(std::string_view message);

// The folder holding <language>/LC_MESSAGES/meridiana.mo: share/locale
// beside the installed program's bin/, or locale/ beside the program in the
// build folder. Empty when neither holds the catalogue.
std::string catalogueFolder(const std::string& programPath);

}  // namespace meridiana
