/*
 * Prints one row for each whole hour, with the shadow point's X and Y in centimetres on three
 * days, then waits for a key. The row loop sets the clock time and hour angle, the inner loop sets
 * the day, and printBlock takes all of these from the shared DialState. Cells are placed by tab
 * column and leave the line open until the row's end.
 */
#include "app/screens.hpp"
#include "app/fault_places.hpp"
#include "console/number_format.hpp"
#include "core/fault.hpp"
#include "core/rounding.hpp"
#include "geometry/dial_geometry.hpp"
#include "geometry/numeric.hpp"
#include "geometry/table_hours.hpp"

namespace meridiana {

namespace {

// The day of seasonIndex k (-1, 0, 1) starts its X column at 23·k + 37; its
// Y column is dayToYColumn further on; "--.--" is dashOffset to the right of
// the column it stands for.
constexpr float dayColumnStep = 23.0f;
// The X columns come out at 14, 37 and 60 and the Y columns at 23, 46 and 69; dashes begin two
// further right.
constexpr float equinoxColumn = 37.0f;
constexpr float dayToYColumn = 9.0f;
constexpr float dashOffset = 2.0f;
// Centimetres beyond this in magnitude show as "--.--".
constexpr float widestCoordinate = 999.0f;
constexpr int hourColumn = 5;

float shiftedColumn(float column, float by) { return single(ext(column) + by); }

// A coordinate in centimetres, or "--.--" when it is too wide for its column.
void printCoordinate(TextScreen& screen, const ProgramState& state, float tableColumn, float gnomonLengths) {
    const float centimetres = single(ext(gnomonLengths) * state.dial.gnomonLength);
    // Exactly 999 still prints as a number. With a 10 cm gnomon, a coordinate of 1.5 gnomon
    // lengths prints as 15 cm, while 100 lengths make 1000 cm and show as dashes.
    if (centimetres > widestCoordinate || centimetres < -widestCoordinate) {
        screen.tabTo(toInt32(shiftedColumn(tableColumn, dashOffset)));
        screen.printText("--.--", true);
    } else {
        screen.tabTo(toInt32(tableColumn));
        printUsing(screen, centimetres, true);
    }
}

void printBlock(TextScreen& screen, ProgramState& state) {
    DialState& s = state.dial;
    // The table counts the days -1, 0, 1 where the plot counts 1, 2, 3, so the numbering in use
    // has to be passed along with seasonIndex.
    seasonDeclination(s, SeasonNumbering::Table);
    const float tableColumn = single(ext(dayColumnStep) * s.seasonIndex + equinoxColumn);
    if (sunInWallPlane(s)) {
        screen.tabTo(toInt32(tableColumn));
        // An hour angle of exactly -90 selects the minus sign; any other angle that reaches this
        // branch gets the plus. Both cells are fixed text, and the return below skips ShadowPoint.
        screen.printText(s.hourAngleDeg == -90.0f ? " -infin" : " +infin", true);
        screen.tabTo(toInt32(shiftedColumn(tableColumn, dayToYColumn)));
        screen.printText("     0.00", true);
        return;
    }
    ShadowPoint(s);
    printCoordinate(screen, state, tableColumn, s.shadowX);
    printCoordinate(screen, state, shiftedColumn(tableColumn, dayToYColumn), s.shadowY);
}

void printHeadings(TextScreen& screen) {
    titleLine(screen);
    screen.locate(3, 27);
    screen.printText(" LINEE ORARIE  ", false);
    screen.newLine();
    screen.tabTo(15);
    // Lower case here, capitals for the summer solstice: verbatim.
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
    RoutinePlace place(Routine::HourTable);
    place.step(faultPlace::hourTable::headings);
    screen.clearScreen();
    printHeadings(screen);
    place.step(faultPlace::hourTable::rows);
    for (int hour = tableHours.first; hour <= tableHours.last; ++hour) {
        s.clockTime = static_cast<float>(hour);
        // Must follow the new clock time and precede the blocks; one call serves all three days of
        // the row.
        hourAngle(s);
        screen.tabTo(hourColumn);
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
    place.step(faultPlace::hourTable::key);
    // The key's value is ignored. The wait keeps the table readable, because the main routine
    // clears the screen right after this returns.
    console.readKey();
}

}  // namespace meridiana
