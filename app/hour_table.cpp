#include "app/screens.hpp"
#include "console/number_format.hpp"
#include "geometry/dial_geometry.hpp"
#include "geometry/numeric.hpp"

namespace meridiana {

namespace {

// A coordinate in centimetres, or "--.--" when it is beyond 999 in magnitude.
void printCoordinate(TextScreen& screen, const ProgramState& state, float tableColumn, float gnomonLengths) {
    const float centimetres = single(ext(gnomonLengths) * state.dial.gnomonLength);
    if (centimetres > 999.0f || centimetres < -999.0f) {
        screen.tabTo(toColumn(single(ext(tableColumn) + 2.0f)));
        screen.printText("--.--", true);
    } else {
        screen.tabTo(toColumn(tableColumn));
        printUsing(screen, state.numberFormat, centimetres, true);
    }
}

void printBlock(TextScreen& screen, ProgramState& state) {
    DialState& s = state.dial;
    seasonDeclination(s, SeasonNumbering::Table);
    markPlace(Routine::HourTable, 9);
    const float tableColumn = single(ext(23.0f) * s.seasonIndex + 37.0f);
    // The equinox sun in the plane of a wall facing due South: no shadow point.
    if (s.wallAzimuth == 90.0f && s.seasonIndex == 0.0f && (s.hourAngleDeg == -90.0f || s.hourAngleDeg == 90.0f)) {
        screen.tabTo(toColumn(tableColumn));
        screen.printText(s.hourAngleDeg == -90.0f ? " -infin" : " +infin", true);
        screen.tabTo(toColumn(single(ext(tableColumn) + 9.0f)));
        screen.printText("     0.00", true);
        return;
    }
    ShadowPoint(s);
    markPlace(Routine::HourTable, 9);
    printCoordinate(screen, state, tableColumn, s.shadowX);
    printCoordinate(screen, state, single(ext(tableColumn) + 9.0f), s.shadowY);
}

void printHeadings(TextScreen& screen, const ProgramState& state) {
    titleLine(screen, state);
    screen.locate(3, 27);
    screen.printText(" LINEE ORARIE  ", false);
    screen.newLine();
    screen.tabTo(15);
    screen.printText("solstizio inv.       equinozi ", true);
    screen.tabTo(61);
    screen.printText(" SOLSTIZIO EST.", false);
    screen.newLine();
    screen.printText(" ora      X (cm)   Y (cm)        X (cm)  Y (cm)", true);
    screen.printText("          X (cm)   Y (cm)", false);
    screen.newLine();
}

}  // namespace

void hourTable(Console& console, ProgramState& state) {
    TextScreen& screen = console.screen();
    DialState& s = state.dial;
    markPlace(Routine::HourTable, 1);
    screen.clearScreen();
    printHeadings(screen, state);
    for (int hour = 6; hour <= 18; ++hour) {
        s.clockTime = static_cast<float>(hour);
        hourAngle(s);
        markPlace(Routine::HourTable, 9);
        screen.tabTo(5);
        printNumber(screen, s.clockTime, true);
        for (int season = -1; season <= 1; ++season) {
            s.seasonIndex = static_cast<float>(season);
            printBlock(screen, state);
        }
        screen.newLine();
    }
    screen.newLine();
    screen.spaces(7);
    screen.printText("* fine *", false);
    markPlace(Routine::HourTable, 12);
    state.keyAnswer = console.readKey();
}

}  // namespace meridiana
