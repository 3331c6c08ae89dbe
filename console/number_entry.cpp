// inputNumber: prompt, edit, parse, and the refusal that asks again.
#include "console/number_entry.hpp"

namespace meridiana {

namespace {

constexpr std::string_view restartMessage = "Ricominciare da capo";

void refuse(TextScreen& screen, const std::string& message) {
    if (!message.empty()) {
        screen.newLine();
        screen.writeChars(message);
    }
    screen.newLine();
    screen.writeChars(restartMessage);
    screen.newLine();
}

}  // namespace

float inputNumber(Console& console, std::string_view prompt, bool stayOnLine) {
    TextScreen& screen = console.screen();
    for (;;) {
        // No fit rule for the prompt: what passes column 80 goes on in column 1.
        screen.writeChars(prompt);
        const std::string text = editLine(console);
        if (!stayOnLine) screen.newLine();
        const ParsedEntry parsed = parseEntry(text);
        if (parsed.value) return *parsed.value;
        refuse(screen, parsed.message);
    }
}

}  // namespace meridiana
