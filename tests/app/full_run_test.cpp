// Whole runs through scripted keys, checked against the exact screens.
#include <gtest/gtest.h>

#include "app/run.hpp"
#include "support/scripted_run.hpp"
#include "support/screen_text.hpp"

namespace meridiana {
namespace {

using testing::blanks;
using testing::screenText;
using testing::ScriptedHost;
using testing::ScriptedRun;
using testing::runWith;
using testing::rowsOf;

// 22 blanks and 36 characters centre the title in 80 columns.
const std::string title = blanks(22) + "OROLOGIO SOLARE VERTICALE DECLINANTE";
const std::string entryNotes[] = {
    " NOTA: Tutte le misure angolari devono essere espresse in gradi",
    "       decimali. I decimali devono essere separati tramite il punto.",
    "      La latitudine Nord e la longitudine Est si considerano",
    "      positive. Mentre si considerano negative quelle opposte.",
};
const std::string azimuthNotes[] = {
    "NOTA : L'azimut della parete e' l'angolo (misurato in senso orario)",
    "       compreso tra la direzione de  Nord e  a base della parete",
    "       stessa.",
};
// The screens are compared character for character, so spelling and spacing here must match what
// the program prints.
const std::string question = "II calcolatore e dotato di scheda grafica (s/n)";

// The entry screen as the plot question finds it, every entry accepted at once.
std::string entryScreen(std::string_view latitudeRow, std::string_view azimuth, std::string_view gnomon,
                        std::string_view zone) {
    // With every entry accepted at once the latitude stands on row 10 and the question on row 21.
    // The tests that wrap or refuse entries count their extra rows from this layout.
    return screenText({title, "", blanks(23) + "IMMISSIONE DEI DATI", "", entryNotes[0], entryNotes[1],
                       entryNotes[2], entryNotes[3], "", latitudeRow, "", azimuthNotes[0], azimuthNotes[1],
                       azimuthNotes[2], "", "       AZIMUT della PARETE (x) = " + std::string(azimuth),
                       " LUNGHEZZA dello GNOMONE PERPENDICOLARE (cm) = " + std::string(gnomon), "",
                       "       FUSO ORARIO (per L'Italia il valore e' 1 ) = " + std::string(zone), "", question});
}

TEST(FullRun, EntryScreenLaysOutEveryRow) {
    ScriptedRun r = runWith("45\n12.5\n90\n10\n1\nn");
    ASSERT_GE(r.host.keyScreens().size(), 1u);
    EXPECT_EQ(r.host.keyScreens()[0],
              entryScreen("LATITUDINE (x) =  45       LONGITUDINE (x) = 12.5", "90", "10", "1"));
}

// Waits and texts are recorded side by side, so the index of a wait also finds the screen that
// stood at that moment. The question is on row 21, index 20, and the cursor has already moved to
// the start of the next row.
TEST(FullRun, QuestionWaitsOnRow22) {
    ScriptedRun r = runWith("45\n12.5\n90\n10\n1\nn");
    // The first wait for one key is the plot question's.
    std::size_t i = 0;
    while (i < r.host.shownWaits.size() && r.host.shownWaits[i] != WaitKind::Key) ++i;
    // Stops the test here when the loop ran off the end, before i is used as an index.
    ASSERT_LT(i, r.host.shownWaits.size()) << "no wait for one key";
    EXPECT_EQ(rowsOf(r.host.textAt(static_cast<int>(i))).at(20), "II calcolatore e dotato di scheda grafica (s/n)");
    EXPECT_EQ(r.host.shownTexts[i].cursorRow(), 22);
    EXPECT_EQ(r.host.shownTexts[i].cursorColumn(), 1);
    EXPECT_EQ(r.host.shownTexts[i].cursorShape(), CursorShape::Hidden);
}

// Two steps left from the end of 45.5 put the cursor on the point. After Enter the output goes on
// from there, so the seven blanks before LONGITUDINE cover the .5 on the screen, though the whole
// entry is what gets read.
TEST(FullRun, CursorLeftBeforeEnterLetsTheBlanksCoverTheEntry) {
    ScriptedHost host;
    host.type("45.5").press(keys::left).press(keys::left);
    host.type("\n12.5\n90\n10\n1\nn");
    EXPECT_EQ(runMeridiana(host), 0);
    EXPECT_EQ(host.keyScreens()[0],
              entryScreen("LATITUDINE (x) =  45       LONGITUDINE (x) = 12.5", "90", "10", "1"));
    // The value is still that of the whole entry.
    EXPECT_NE(host.keyScreens()[1].find("LATITUDINE (X) =  45.5 "), std::string::npos);
}

TEST(FullRun, AnEntryPastColumn80WrapsAndMovesEveryLaterRow) {
    // 62 characters from column 19 fill row 10; the blanks wrap the line.
    const std::string latitude = "45" + blanks(60);
    // The prompt takes 18 columns, so 45 and 60 blanks run from column 19 to column 80 exactly.
    // The seven blanks before LONGITUDINE then open the next row, and the question follows one row
    // lower than usual.
    ScriptedRun r = runWith(latitude + "\n12.5\n90\n10\n1\nn");
    const std::string screen = r.host.keyScreens()[0];
    EXPECT_NE(screen.find("\nLATITUDINE (x) =  45\n" + blanks(7) + "LONGITUDINE (x) = 12.5\n\n" + azimuthNotes[0]),
              std::string::npos)
        << screen;
    EXPECT_NE(screen.find("1 ) = 1\n\n" + question + "\n"), std::string::npos);
}

TEST(FullRun, RefusedEntriesAddTheirRowsAndRepeatThePrompt) {
    // The comma of 45,5 and the letters of abc are refused. A refused latitude adds two rows, its
    // message and the new prompt; a refused azimuth adds three, with a blank row before the
    // message, and its repeated prompt has no indent. The title, the blank below it and the
    // heading are the three rows that scroll away.
    ScriptedRun r = runWith("45,5\n45\n12.5\nabc\n90\n10\n1\nn");
    const std::string screen = r.host.keyScreens()[0];
    // Five rows more than the first try needs: the window has scrolled by three.
    EXPECT_EQ(screen, screenText({"", entryNotes[0],
                                  entryNotes[1], entryNotes[2], entryNotes[3], "", "LATITUDINE (x) =  45,5",
                                  "Ricominciare da capo", "LATITUDINE (x) =  45       LONGITUDINE (x) = 12.5", "",
                                  azimuthNotes[0], azimuthNotes[1], azimuthNotes[2], "",
                                  "       AZIMUT della PARETE (x) = abc", "", "Ricominciare da capo",
                                  "AZIMUT della PARETE (x) = 90",
                                  " LUNGHEZZA dello GNOMONE PERPENDICOLARE (cm) = 10", "",
                                  "       FUSO ORARIO (per L'Italia il valore e' 1 ) = 1", "", question}));
}

TEST(FullRun, ManyRefusalsScrollTheUpperRowsAway) {
    std::string keys;
    for (int i = 0; i < 8; ++i) keys += "x\n";
    ScriptedRun r = runWith(keys + "45\n12.5\n90\n10\n1\nn");
    const std::string screen = r.host.keyScreens()[0];
    // Each refused latitude adds two rows: 16 rows more than fit, so the title is gone.
    EXPECT_EQ(screen.find("OROLOGIO"), std::string::npos);
    // The snapshot ends with a line break after its last row, hence the one character more than
    // the question.
    EXPECT_EQ(screen.substr(screen.size() - question.size() - 1), question + "\n");
    // The last refusal must be followed directly by the accepted try, with no blank row between.
    EXPECT_NE(screen.find("LATITUDINE (x) =  x\nRicominciare da capo\nLATITUDINE (x) =  45 "), std::string::npos);
}

// The break takes effect without Enter: the report follows the 12 already typed, on the same row.
// 130 is the usual shell status for an interrupt, 128 + 2. The three keys dropped are the two
// nines and the Enter.
TEST(FullRun, BreakKeyDuringAnEntryEndsTheRun) {
    ScriptedHost host;
    host.type("45\n12").press(keys::ctrl('C')).type("99\n");
    EXPECT_EQ(runMeridiana(host), 130);
    EXPECT_EQ(host.discarded, 3u);  // the keys typed ahead are dropped
    const std::string screen = host.finalSnapshot();
    EXPECT_NE(screen.find("LATITUDINE (x) =  45       LONGITUDINE (x) = 12*Interruzione*\n"), std::string::npos)
        << screen;
}

// The input ends after the 9 with no Enter, and the run must end as it does for the break key,
// with the same report and status.
TEST(FullRun, EndOfInputDuringAnEntryIsABreak) {
    ScriptedRun r = runWith("45\n12.5\n9");
    EXPECT_EQ(r.status, 130);
    EXPECT_NE(r.host.finalSnapshot().find("AZIMUT della PARETE (x) = 9*Interruzione*"), std::string::npos);
}

const std::string dataNotes[] = {
    "NOTA : L'origine delle coordinate X e Y e' la base dello GNOMONE",
    "       PERPENDICOLARE alla parete. Tutte le misure spaziali sono",
    "       espresse in centimetri.",
};

TEST(FullRun, ResultsScreenForASouthWall) {
    // At latitude 45 this wall gives easy numbers: the gnomon of 10 cm and the 10 cm up to the
    // radial point are the equal sides of a right triangle, so the oblique gnomon is 10 times the
    // root of 2, or 14.14.
    ScriptedRun r = runWith("45\n12.5\n90\n10\n1\nn");
    ASSERT_GE(r.host.keyScreens().size(), 2u);
    EXPECT_EQ(r.host.keyScreens()[1],
              screenText({title, "", "", blanks(9) + "DATI", "",
                          "       LATITUDINE (X) =  45        LONGITUDINE (X) =  12.5", "",
                          "       AZIMUT delIa PARETE (X) =  90", "",
                          "       LUNGHEZZA dello GNOMONE PERPENDICOLARE   cm 10", "", blanks(9) + "RISULTATI", "",
                          dataNotes[0], dataNotes[1], dataNotes[2], "",
                          "       GNOMONE OBLIQUO: lunghezza = cm   14.14", blanks(24) + "inclinazione (x) =   45.00",
                          "", "       PUNTO RADIALE : X = cm   0.00       Y = cm  10.00", "",
                          "       * premere un tasto per continuare a"}));
    // No key is left for the pause, yet the status is 0; only an entry cut short gives 130 here.
    EXPECT_EQ(r.status, 0);
}

// The echo keeps one place for the sign, blank in front of 45 and taken by the minus of -33.75.
// The inclination is 90 less the latitude, here 90 + 33.75 = 123.75, and its third digit uses up
// one of the blanks in front of 45.00.
TEST(FullRun, NegativeLatitudeWidensTheEcho) {
    ScriptedRun r = runWith("-33.75\n151.2\n90\n10\n10\nn");
    const std::string screen = r.host.keyScreens()[1];
    EXPECT_NE(screen.find("\n       LATITUDINE (X) = -33.75        LONGITUDINE (X) =  151.2\n"), std::string::npos)
        << screen;
    EXPECT_NE(screen.find("\n" + blanks(24) + "inclinazione (x) =  123.75\n"), std::string::npos);
}

TEST(FullRun, OnlyTheLowerCaseNSkipsThePicture) {
    // The code 3 of Ctrl+C is an answer like any other at this question and brings up the picture,
    // whereas during an entry it ends the run.
    for (std::string answer : {"n", "N", "s", "\x03"}) {
        ScriptedRun r = runWith("45\n12\n90\n10\n1\n" + answer);
        bool pictureShown = false;
        for (const auto& p : r.host.shownPictures) pictureShown = pictureShown || p.has_value();
        // The answer is reported as a number because code 3 does not print.
        EXPECT_EQ(pictureShown, answer != "n") << "answer code " << int(answer[0]);
    }
}

TEST(FullRun, NormalEndClearsTheScreen) {
    // The two blanks after the n answer the pauses under the results and under the hour table.
    // With the question that makes three waits for a key, and the screen is empty once the last is
    // answered.
    ScriptedRun r = runWith("45\n12.5\n90\n10\n1\nn  ");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.host.keyScreens().size(), 3u);
    EXPECT_EQ(r.host.finalSnapshot(), "");
}

}  // namespace
}  // namespace meridiana
