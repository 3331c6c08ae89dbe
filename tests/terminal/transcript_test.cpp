// The keyboard a terminal, the output a file: the whole interactive run shows
// on the terminal while the user types, and the file gets the screens a
// scripted run of the same answers writes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <unistd.h>

#include "support/pty_run.hpp"
#include "support/reference_data.hpp"
#include "support/scratch_folder.hpp"

namespace meridiana {
namespace {

TEST(Transcript, EachPromptShowsBeforeItsAnswerAndTheFileHoldsTheScriptedScreens) {
    // A folder of its own: other builds may run this test at the same time.
    const testing::ScratchFolder folder;
    const std::string scripted = folder.path("scripted"), filed = folder.path("filed");
    const std::string command = "printf '45\\n12\\n90\\n10\\n1\\nnxx' | '" + std::string(MERIDIANA_BINARY) + "' > '" + scripted + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);

    testing::PtyOptions options;
    options.outputFile = filed;
    testing::PtyRun run(options);
    const struct {
        const char* prompt;
        const char* answer;
    } entries[] = {
        {"LATITUDINE (x) =", "45\r"},
        {"LONGITUDINE (x) =", "12\r"},
        {"AZIMUT della PARETE (x) =", "90\r"},
        {"LUNGHEZZA dello GNOMONE PERPENDICOLARE (cm) =", "10\r"},
        {"FUSO ORARIO (per L'Italia il valore e' 1 ) =", "1\r"},
        {"II calcolatore e dotato di scheda grafica (s/n)", "n"},
        {"premere un tasto", "x"},
        {"fine", "x"},
    };
    for (const auto& entry : entries) {
        ASSERT_NE(run.readUntil(entry.prompt), std::string::npos) << entry.prompt;
        run.send(entry.answer);
    }
    EXPECT_EQ(run.exitStatus(), 0);
    EXPECT_EQ(testing::fileText(filed), testing::fileText(scripted));
}

}  // namespace
}  // namespace meridiana
