#include "app/run.hpp"

#include <memory>

#include "app/dial_plot.hpp"
#include "app/program_state.hpp"
#include "app/screens.hpp"
#include "console/error_stop.hpp"
#include "geometry/dial_geometry.hpp"

namespace meridiana {

namespace {

// The main routine: one straight pass through the screens.
void mainSequence(Console& console, ProgramState& state) {
    markPlace(Routine::Startup, 1);
    entryScreen(console, state);
    deriveAngles(state.dial);
    markPlace(Routine::Startup, 20);
    state.numberFormat = "####.##";
    TextScreen& screen = console.screen();
    screen.newLine();
    screen.printText("II calcolatore e dotato di scheda grafica (s/n)", false);
    state.keyAnswer = console.readKey();
    // Only the lower-case n skips the picture.
    if (state.keyAnswer != "n") {
        state.keyAnswer = dialPlot(console, state.dial, state.raster, state.plot);
    }
    resultsScreen(console, state);
    hourTable(console, state);
    markPlace(Routine::Startup, 27);
    screen.clearScreen();
}

}  // namespace

int runMeridiana(Host& host, DialState* entered) {
    Console console(host);
    // Held on the heap once, before anything is shown: the raster alone is 64 KB.
    // Default-initialised: every member has its initialiser, so the raster is
    // cleared once by its own rather than first zeroed whole as well.
    std::unique_ptr<ProgramState> state(new ProgramState);
    int exitStatus = 0;
    try {
        try {
            mainSequence(console, *state);
            if (entered) *entered = state->dial;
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
