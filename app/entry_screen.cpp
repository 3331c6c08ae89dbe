/*
 * Lays out the Italian entry form and reads the site's five values straight into the DialState of
 * the run. The main routine derives its angles from them afterwards, so this screen has to come
 * first. The prompts are placed by the cursor's running position, so changing one line's blanks or
 * line end moves what follows it.
 */
#include "app/screens.hpp"
#include "console/number_entry.hpp"

namespace meridiana {

namespace {
constexpr std::string_view titleText = "        OROLOGIO SOLARE VERTICALE DECLINANTE";
}  // namespace

void titleLine(TextScreen& screen) {
    // These 14 blanks add to the 8 that open titleText, leaving 22 before the first letter.
    screen.spaces(14);
    screen.printText(titleText, false);
}

void entryScreen(Console& console, ProgramState& state) {
    TextScreen& screen = console.screen();
    DialState& s = state.dial;
    screen.clearScreen();
    screen.hideKeyLabels();
    titleLine(screen);
    screen.locate(3, 22);
    screen.printText("  IMMISSIONE DEI DATI ", false);
    screen.newLine();
    screen.printText(" NOTA: Tutte le misure angolari devono essere espresse in gradi", false);
    screen.printText("       decimali. I decimali devono essere separati tramite il punto.", false);
    screen.printText("      La latitudine Nord e la longitudine Est si considerano     ", false);
    screen.printText("      positive. Mentre si considerano negative quelle opposte.     ", false);
    screen.newLine();
    // The last argument, true, keeps the line open, so the longitude's prompt follows on the same
    // row after seven blanks.
    s.latitude = inputNumber(console, "LATITUDINE (x) =  ", true);
    screen.spaces(7);
    s.longitude = inputNumber(console, "LONGITUDINE (x) = ", false);
    screen.newLine();
    screen.printText("NOTA : L'azimut della parete e' l'angolo (misurato in senso orario)", false);
    // "de  Nord e  a base", each with a letter missing: verbatim.
    screen.printText("       compreso tra la direzione de  Nord e  a base della parete ", false);
    screen.printText("       stessa.", false);
    screen.newLine();
    screen.spaces(7);
    s.wallAzimuth = inputNumber(console, "AZIMUT della PARETE (x) = ", false);
    s.gnomonLength = inputNumber(console, " LUNGHEZZA dello GNOMONE PERPENDICOLARE (cm) = ", false);
    screen.newLine();
    screen.spaces(7);
    s.timeZone = inputNumber(console, "FUSO ORARIO (per L'Italia il valore e' 1 ) = ", false);  // "1 )": verbatim
}

}  // namespace meridiana
