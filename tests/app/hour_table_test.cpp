// The hour-line table and the error stops, through whole scripted runs.
#include <gtest/gtest.h>

#include <vector>

#include "app/run.hpp"
#include "support/scripted_run.hpp"
#include "support/screen_text.hpp"

namespace meridiana {
namespace {

using testing::blanks;
using testing::ScriptedHost;
using testing::ScriptedRun;
using testing::runWith;
using testing::rowsOf;

const std::string title = blanks(22) + "OROLOGIO SOLARE VERTICALE DECLINANTE";

TEST(HourTable, HeadingsAndTheInfinityCasesOfASouthWall) {
    ScriptedRun r = runWith("45\n15\n90\n10\n1\nn  ");
    ASSERT_EQ(r.host.keyScreens().size(), 3u);
    const auto rows = rowsOf(r.host.keyScreens()[2]);
    ASSERT_EQ(rows.size(), 23u);
    EXPECT_EQ(rows[0], title);
    EXPECT_EQ(rows[2], blanks(27) + "LINEE ORARIE");
    EXPECT_EQ(rows[4], blanks(14) + "solstizio inv.       equinozi " + blanks(16) + " SOLSTIZIO EST.");
    EXPECT_EQ(rows[6], " ora      X (cm)   Y (cm)        X (cm)  Y (cm)          X (cm)   Y (cm)");
    // 6 and 18 o'clock: the hour angle is exactly -90 and 90.
    EXPECT_EQ(rows[8].substr(0, 8), "     6  ");
    EXPECT_EQ(rows[8].substr(29, 25), "        -infin       0.00");
    EXPECT_EQ(rows[20].substr(0, 8), "     18 ");
    EXPECT_EQ(rows[20].substr(29, 25), "        +infin       0.00");
    // Noon: the sun due South, its shadow straight below the gnomon's foot.
    EXPECT_EQ(rows[14], blanks(5) + "12" + blanks(6) + "   0.00" + blanks(2) + "  -3.94" + blanks(7) + "   0.00" +
                            blanks(2) + " -10.00" + blanks(7) + "   0.00" + blanks(2) + " -25.39");
    EXPECT_EQ(rows[21], "");
    EXPECT_EQ(rows[22], "       * fine *");
    // The solstice blocks of the infinity rows are computed as usual.
    EXPECT_NE(rows[8].substr(13, 7), blanks(7));
    EXPECT_NE(rows[20].substr(59, 16), blanks(16));
}

TEST(HourTable, AWallJustOffSouthNeverShowsInfinity) {
    ScriptedRun r = runWith("45\n15\n90.0001\n10\n1\nn  ");
    const std::string table = r.host.keyScreens()[2];
    EXPECT_EQ(table.find("infin"), std::string::npos);
    EXPECT_EQ(r.status, 0);
}

// The rows of the final screen of a stopped run, with the report.
struct Stopped {
    std::vector<std::string> rows;
    int status;
};

Stopped stoppedRun(std::string_view keys) {
    ScriptedRun r = runWith(keys);
    return {rowsOf(r.host.finalSnapshot()), r.status};
}

std::string report(std::string_view message, std::string_view location) {
    return std::string(message) + " nel modulo KESTRAN8 all'indirizzo " + std::string(location);
}

TEST(ErrorStop, WallAzimuthZeroStopsUnderTheDataBlock) {
    struct Case {
        const char* keys;
        const char* message;
    };
    for (Case c : {Case{"45\n12\n0\n10\n1\nn", "Divisione per zero"}, Case{"0\n12\n0\n10\n1\nn", "Overflow"}}) {
        Stopped s = stoppedRun(c.keys);
        EXPECT_EQ(s.status, 1);
        ASSERT_EQ(s.rows.size(), 13u) << c.message;
        EXPECT_EQ(s.rows[9], "       LUNGHEZZA dello GNOMONE PERPENDICOLARE   cm 10");
        EXPECT_EQ(s.rows[11], "");
        EXPECT_EQ(s.rows[12], report(c.message, "0125:0001"));
    }
}

TEST(ErrorStop, SunInTheZenithStopsInsideTheTable) {
    Stopped s = stoppedRun("23.5\n15\n90\n10\n1\nn ");
    EXPECT_EQ(s.status, 1);
    ASSERT_EQ(s.rows.size(), 16u);
    // Noon's winter and equinox blocks are printed, the summer one is not.
    EXPECT_EQ(s.rows[14].substr(0, 8), "     12 ");
    EXPECT_EQ(s.rows[14].size(), 52u);
    EXPECT_EQ(s.rows[15], report("Divisione per zero", "0123:0002"));
}

TEST(ErrorStop, AbsurdValuesStopAtTheFirstHour) {
    // A time zone of 1e38 overflows the hour angle; a longitude of 1e12 makes
    // an hour angle in radians far beyond what the trigonometry takes.
    Stopped zone = stoppedRun("45\n12\n90\n10\n1e38\nn ");
    ASSERT_EQ(zone.rows.size(), 10u);
    EXPECT_EQ(zone.rows[8], "");
    EXPECT_EQ(zone.rows[9], report("Overflow", "0121:0001"));

    Stopped longitude = stoppedRun("45\n1e12\n90\n10\n1\nn ");
    ASSERT_EQ(longitude.rows.size(), 10u);
    EXPECT_EQ(longitude.rows[8], "     6");
    EXPECT_EQ(longitude.rows[9], report("Chiamata di funzione non lecita", "0123:0001"));
}

TEST(ErrorStop, AtTheConsoleThePauseWaitsForAFreshKey) {
    ScriptedHost host;
    host.console = true;
    host.type("45\n12\n0\n10\n1\nnxyz");
    EXPECT_EQ(runMeridiana(host), 1);
    // The three keys typed ahead were discarded before the pause's own wait.
    EXPECT_EQ(host.discarded, 3u);
    const auto rows = rowsOf(host.finalSnapshot());
    ASSERT_EQ(rows.size(), 15u);
    EXPECT_EQ(rows[12], report("Divisione per zero", "0125:0001"));
    EXPECT_EQ(rows[13], "");
    EXPECT_EQ(rows[14], "Premere un tasto per tornare al sistema");
}

}  // namespace
}  // namespace meridiana
