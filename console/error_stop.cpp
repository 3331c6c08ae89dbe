#include "console/error_stop.hpp"

#include <cstdio>
#include <string>

#include "core/translation.hpp"

namespace meridiana {

namespace {

// The module the report names, fixed when the program is built.
constexpr std::string_view moduleName = "KESTRAN8";

void report(Console& console, std::string_view text) {
    for (char c : text) console.reportChar(static_cast<std::uint8_t>(c));
}

std::string hex4(std::uint16_t value) {
    char digits[5];
    std::snprintf(digits, sizeof digits, "%04X", static_cast<unsigned>(value));
    return digits;
}

}  // namespace

std::string_view errorMessage(int errorNumber) {
    switch (errorNumber) {
        // The screens' own words; N_ puts them in the catalogue for the
        // command line's messages, which look them up (the screens never do).
        case illegalFunctionCall: return N_("Chiamata di funzione non lecita");
        case overflowError: return N_("Overflow");
        case divisionByZero: return N_("Divisione per zero");
        default: return "Errore non visualizzabile";
    }
}

void stopWithError(Console& console, const Fault& fault) {
    // Whatever was being printed is simply not continued: the fault unwound it.
    console.screen().setCursorShape(CursorShape::Hidden);
    console.reportLineBreak();
    report(console, errorMessage(fault.errorNumber));
    report(console, " nel ");
    report(console, "modulo ");
    report(console, moduleName);
    report(console, " all'indirizzo ");
    report(console, hex4(fault.where.routine) + ":" + hex4(fault.where.step));
    console.reportLineBreak();
    closingPause(console);
    throw RunStop{errorExitStatus};
}

void breakStop(Console& console) {
    console.host().discardKeys();
    console.screen().setCursorShape(CursorShape::Hidden);
    report(console, "*Interruzione*");
    closingPause(console);
    throw RunStop{breakExitStatus};
}

void closingPause(Console& console) {
    // Only someone looking at the console can answer the pause.
    if (!console.host().consoleIO()) return;
    console.reportLineBreak();
    report(console, "Premere un tasto per tornare al sistema");
    // Keys typed before the question was on the screen must not answer it.
    console.host().discardKeys();
    console.waitKey(WaitKind::Key);
    console.reportLineBreak();
}

}  // namespace meridiana
