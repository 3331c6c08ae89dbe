/*
 * Shows the entered data, computes the dial's results and shows those, then waits for a key. Both
 * halves read the shared DialState, and the calculation sits between them because the second half
 * prints what it stores. Entered values are printed in the free form and computed ones through
 * printUsing.
 */
#include "app/screens.hpp"
#include "app/fault_places.hpp"
#include "console/number_format.hpp"
#include "core/fault.hpp"
#include "geometry/dial_geometry.hpp"

namespace meridiana {

namespace {

// Seven blanks, a label, then a number in the free form.
void dataRow(TextScreen& screen, std::string_view label, float value) {
    screen.spaces(7);
    // True leaves the line open for the number, whose own false then ends it.
    screen.printText(label, true);
    printNumber(screen, value, false);
}

void printData(TextScreen& screen, const ProgramState& state) {
    const DialState& s = state.dial;
    screen.locate(4, 8);
    screen.printText("  DATI  ", false);
    screen.newLine();
    screen.spaces(7);
    screen.printText("LATITUDINE (X) = ", true);
    // Stays on the row, so that latitude and longitude share a line as they do on the entry
    // screen.
    printNumber(screen, s.latitude, true);
    screen.spaces(7);
    screen.printText("LONGITUDINE (X) = ", true);
    printNumber(screen, s.longitude, false);
    screen.newLine();
    dataRow(screen, "AZIMUT delIa PARETE (X) = ", s.wallAzimuth);  // "delIa" with a capital I: verbatim
    screen.newLine();
    dataRow(screen, "LUNGHEZZA dello GNOMONE PERPENDICOLARE   cm", s.gnomonLength);  // three blanks, no "=": verbatim
    screen.newLine();
}

void printResults(TextScreen& screen, const ProgramState& state) {
    const DialState& s = state.dial;
    screen.spaces(7);
    screen.printText("  RISULTATI   ", false);
    screen.newLine();
    screen.printText("NOTA : L'origine delle coordinate X e Y e' la base dello GNOMONE", false);
    screen.printText("       PERPENDICOLARE alla parete. Tutte le misure spaziali sono", false);
    screen.printText("       espresse in centimetri.", false);
    screen.newLine();
    screen.spaces(7);
    screen.printText("GNOMONE OBLIQUO: lunghezza = cm ", true);
    printUsing(screen, s.obliqueGnomonLength, false);
    // Seven blanks plus the 17 characters of "GNOMONE OBLIQUO: " make 24, which sets
    // "inclinazione" directly under "lunghezza". Rewording the label above means changing this
    // count.
    screen.spaces(24);
    screen.printText("inclinazione (x) = ", true);
    // The inclination is worked out here as it is printed, whereas the length above was stored
    // beforehand.
    printUsing(screen, obliqueGnomonInclination(s), false);
    screen.newLine();
    screen.spaces(7);
    screen.printText("PUNTO RADIALE : X = cm", true);
    printUsing(screen, s.radialX, true);
    screen.spaces(7);
    screen.printText("Y = cm", true);
    printUsing(screen, s.radialY, false);
    screen.newLine();
    screen.spaces(7);
    screen.printText("* premere un tasto per continuare a", false);  // ends on "a": verbatim
}

}  // namespace

void resultsScreen(Console& console, ProgramState& state) {
    TextScreen& screen = console.screen();
    RoutinePlace place(Routine::ResultsScreen);
    place.step(faultPlace::results::data);
    screen.clearScreen();
    titleLine(screen);
    printData(screen, state);
    // Must come before printResults, which reads the oblique gnomon's length and the radial point.
    // It still counts as part of the data step; the results step covers the printing alone.
    dialResults(state.dial);
    place.step(faultPlace::results::results);
    printResults(screen, state);
    place.step(faultPlace::results::key);
    console.readKey();
}

}  // namespace meridiana
