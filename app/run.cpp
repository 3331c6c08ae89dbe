#include "app/run.hpp"

#include <memory>

#include "app/dial_plot.hpp"
#include "app/fault_places.hpp"
#include "app/program_state.hpp"
#include "app/screens.hpp"
#include "console/error_stop.hpp"
#include "core/exit_status.hpp"
#include "core/fault.hpp"
#include "geometry/dial_geometry.hpp"

namespace meridiana {

namespace {

// The main routine: one straight pass through the screens.
void mainSequence(Console& console, ProgramState& state) {
    RoutinePlace place(Routine::Startup);
    place.step(faultPlace::startup::entry);
    entryScreen(console, state);
    deriveAngles(state.dial);
    place.step(faultPlace::startup::plotQuestion);
    TextScreen& screen = console.screen();
    screen.newLine();
    // "II" with two capital i: verbatim.
    screen.printText("II calcolatore e dotato di scheda grafica (s/n)", false);
    // Only the lower-case n skips the picture; the key that closes it means nothing.
    if (console.readKey() != "n") dialPlot(console, state.dial, state.raster);
    resultsScreen(console, state);
    hourTable(console, state);
    place.step(faultPlace::startup::end);
    screen.clearScreen();
}

}  // namespace

int runMeridiana(Host& host, EnteredValues* entered) {
    Console console(host);
    // Held on the heap once, before anything is shown: the raster alone is 64 KB.
    // Default-initialised: every member has its initialiser, so the raster is
    // cleared once by its own rather than first zeroed whole as well.
    std::unique_ptr<ProgramState> state(new ProgramState);
    int exitStatus = successExitStatus;
    try {
        try {
            mainSequence(console, *state);
            if (entered) *entered = enteredIn(state->dial);
        } catch (const Fault& fault) {
            stopWithError(console, fault);
        }
    } catch (const RunStop& stop) {
        exitStatus = stop.exitStatus;
    }
    console.finish();
    return exitStatus;
}

}  // namespace meridiana
