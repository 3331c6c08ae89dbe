/*
 * Settles the character set for messages at start, but leaves the search for the catalogue to the
 * first text looked up. takeUserLocale stores the shared charset and installs catalogueText, which
 * binds the catalogue once and then asks gettext. Until it has run, sayError writes its text as
 * UTF-8.
 */
#include "cli/user_locale.hpp"

#include <clocale>
#include <cstdio>
#include <cstring>
#include <langinfo.h>
#include <libintl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/translation.hpp"

namespace meridiana {

namespace {

constexpr const char* domain = "meridiana";
// The one catalogue the program ships; its presence tells the folder.
constexpr const char* shippedCatalogue = "/en/LC_MESSAGES/meridiana.mo";

Charset charset = Charset::Utf8;

bool isFile(const std::string& path) {
    struct stat s {};
    return ::stat(path.c_str(), &s) == 0 && S_ISREG(s.st_mode);
}

std::string programPath() {
    char path[4096];
    // readlink adds no terminating zero, so the string is built from the length; a failure gives
    // an empty path, for which catalogueFolder finds no folder.
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path - 1);
    return length > 0 ? std::string(path, static_cast<std::size_t>(length)) : std::string();
}

bool bindCatalogue() {
    std::setlocale(LC_MESSAGES, "");
    const std::string folder = catalogueFolder(programPath());
    if (!folder.empty()) ::bindtextdomain(domain, folder.c_str());
    // The texts stay UTF-8 whatever the locale; inCharset makes them ASCII where needed.
    ::bind_textdomain_codeset(domain, "UTF-8");
    // The value only feeds the static in catalogueText, whose initialiser runs once.
    return true;
}

const char* catalogueText(const char* italian) {
    // An empty text would fetch the catalogue's header.
    if (*italian == '\0') return italian;
    static const bool bound = bindCatalogue();
    (void)bound;
    // Without a translation gettext returns the Italian text itself.
    return ::dgettext(domain, italian);
}

}  // namespace

std::string catalogueFolder(const std::string& program) {
    const std::size_t slash = program.rfind('/');
    if (slash == std::string::npos) return {};
    const std::string folder = program.substr(0, slash);
    // "/usr/bin/meridiana" tries "/usr/bin/../share/locale", then "/usr/bin/locale".
    for (const std::string& candidate : {folder + "/../share/locale", folder + "/locale"}) {
        if (isFile(candidate + shippedCatalogue)) return candidate;
    }
    return {};
}

void takeUserLocale() {
    std::setlocale(LC_CTYPE, "");
    // nl_langinfo needs the setlocale above; ISO-8859-1, too, counts as Ascii.
    charset = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0 ? Charset::Utf8 : Charset::Ascii;
    setTextLookup(&catalogueText);
}

Charset terminalCharset() { return charset; }

void sayError(std::string_view message) {
    const std::string text = inCharset(message, charset) + "\n";
    std::fwrite(text.data(), 1, text.size(), stderr);
}

}  // namespace meridiana
