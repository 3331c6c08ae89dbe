// One scripted run of the real program with standard input and output not a
// terminal: keys as a terminal sends them, screens written as text.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/scratch_folder.hpp"

namespace {

std::string blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

struct FinishedRun {
    int exitStatus;
    std::string output;
};

// The largest resident size of the runs so far, in kilobytes.
long childrenPeakKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return usage.ru_maxrss;
}

// before: a shell command whose output comes in front of the keys.
FinishedRun runWithKeys(const std::string& keys, const std::string& before = "") {
    // A folder of its own: the tests run side by side.
    const meridiana::testing::ScratchFolder folder;
    const std::string in = folder.path("keys"), out = folder.path("screens");
    std::ofstream(in, std::ios::binary) << keys;
    const std::string keysFile = "'" + in + "'";
    const std::string input = before.empty() ? "< " + keysFile : "";
    const std::string command = (before.empty() ? "" : "{ " + before + "; cat " + keysFile + "; } | ") + "'" +
                                MERIDIANA_BINARY + "' " + input + " > '" + out + "'";
    const int status = std::system(command.c_str());
    std::ifstream screens(out, std::ios::binary);
    std::stringstream text;
    text << screens.rdbuf();
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text.str()};
}

TEST(PlainHost, ScriptedRunWritesEachAwaitedScreenAndTheLast) {
    const std::string keys =
        "4\x7F" "45\r\n"           // latitude 45: Backspace as DEL, CR LF as one Enter
        "12\n"                     // longitude 12
        "7\x1b[D\x1b[3~0\n"        // azimuth: 7, Left, Del, then 0
        "45,5\n"                   // gnomon: refused
        "10\n"                     // gnomon 10
        "1\n"                      // time zone 1
        "n";                       // no plot
    // The entry screen at the plot question: the refusal added three rows,
    // so the last line end scrolled the title out of the window.
    const std::string entryScreen =
        "\n" +
        blanks(21) + "  IMMISSIONE DEI DATI\n"
        "\n"
        " NOTA: Tutte le misure angolari devono essere espresse in gradi\n"
        "       decimali. I decimali devono essere separati tramite il punto.\n"
        "      La latitudine Nord e la longitudine Est si considerano\n"
        "      positive. Mentre si considerano negative quelle opposte.\n"
        "\n"
        "LATITUDINE (x) =  45" + blanks(7) + "LONGITUDINE (x) = 12\n"
        "\n"
        "NOTA : L'azimut della parete e' l'angolo (misurato in senso orario)\n"
        "       compreso tra la direzione de  Nord e  a base della parete\n"
        "       stessa.\n"
        "\n" +
        blanks(7) + "AZIMUT della PARETE (x) = 0\n"
        " LUNGHEZZA dello GNOMONE PERPENDICOLARE (cm) = 45,5\n"
        "\n"
        "Ricominciare da capo\n"
        " LUNGHEZZA dello GNOMONE PERPENDICOLARE (cm) = 10\n"
        "\n" +
        blanks(7) + "FUSO ORARIO (per L'Italia il valore e' 1 ) = 1\n"
        "\n"
        "II calcolatore e dotato di scheda grafica (s/n)\n";
    // A wall azimuth of 0 stops the results screen after its data block; the
    // report stands one line below the cursor, and the last screen is written
    // at the end since no closing pause waits on a file.
    const std::string stoppedResults =
        blanks(22) + "OROLOGIO SOLARE VERTICALE DECLINANTE\n"
        "\n"
        "\n" +
        blanks(7) + "  DATI\n"
        "\n" +
        blanks(7) + "LATITUDINE (X) =  45 " + blanks(7) + "LONGITUDINE (X) =  12\n"
        "\n" +
        blanks(7) + "AZIMUT delIa PARETE (X) =  0\n"
        "\n" +
        blanks(7) + "LUNGHEZZA dello GNOMONE PERPENDICOLARE   cm 10\n"
        "\n"
        "\n"
        "Divisione per zero nel modulo KESTRAN8 all'indirizzo 0125:0001\n";
    const FinishedRun run = runWithKeys(keys);
    EXPECT_EQ(run.output, entryScreen + "\f\n" + stoppedResults + "\f\n");
    EXPECT_EQ(run.exitStatus, 1);
}

TEST(PlainHost, AnOutputThatFailsEndsTheRunWithStatus74AndSaysSo) {
    const meridiana::testing::ScratchFolder folder;
    const std::string in = folder.path("keys"), err = folder.path("errors");
    std::ofstream(in, std::ios::binary) << "45\n12.5\n90\n10\n1\nn  ";
    const struct {
        const char* output;
        const char* reason;
    } cases[] = {
        {"> /dev/full", "No space left on device"},
        {">&-", "Bad file descriptor"},  // standard output closed
    };
    for (const auto& c : cases) {
        const std::string command = std::string("'") + MERIDIANA_BINARY + "' < '" + in + "' " + c.output + " 2> '" + err + "'";
        const int status = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 74) << c.output;
        std::ifstream errors(err);
        std::string message;
        std::getline(errors, message);
        EXPECT_EQ(message, std::string("meridiana: impossibile scrivere gli schermi: ") + c.reason) << c.output;
    }
}

TEST(PlainHost, AnEndlessEscapeSequenceIsOneKeyInBoundedMemory) {
    // 20 MB of parameters in front of the answers: one refused key, which
    // changes no screen, and memory for a few of its bytes only.
    const std::string keys = "45\n12\n90\n10\n1\nn";
    const FinishedRun plain = runWithKeys(keys);
    // Made by the shell, so that no copy of it stands in this process, whose
    // size a child's peak takes in from the fork.
    const FinishedRun flooded = runWithKeys("H" + keys, "printf '\\033['; head -c 20000000 /dev/zero | tr '\\0' ';'");
    EXPECT_EQ(flooded.output, plain.output);
    EXPECT_EQ(flooded.exitStatus, plain.exitStatus);
    // Far below the input's own size (the program, sanitizers included, needs
    // some 16 MB).
    EXPECT_LT(childrenPeakKilobytes(), 64 * 1024);
}

}  // namespace
