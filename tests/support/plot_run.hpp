#pragma once
// The dial plot of one site on a scripted host, and pictures kept as
// run-length lists, for the tests that check whole plots.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "app/dial_plot.hpp"
#include "core/fault.hpp"
#include "geometry/dial_geometry.hpp"
#include "support/scripted_host.hpp"

namespace meridiana::testing {

struct PlotSite {
    float latitude, longitude, wallAzimuth, timeZone;
};

struct PlotRun {
    ScriptedHost host;
    Console console{host};
    DialState dial;
    Raster raster;
    PlotState plot;
    std::string key;
    std::optional<Fault> fault;
};

// The plot of a site, answered with one key, as the main routine runs it
// right after the entry.
inline void runPlot(PlotRun& run, PlotSite site) {
    run.dial.latitude = site.latitude;
    run.dial.longitude = site.longitude;
    run.dial.wallAzimuth = site.wallAzimuth;
    run.dial.gnomonLength = 10;
    run.dial.timeZone = site.timeZone;
    run.host.type("n");
    try {
        deriveAngles(run.dial);
        run.key = dialPlot(run.console, run.dial, run.raster, run.plot);
    } catch (const Fault& fault) {
        run.fault = fault;
    }
}

// A picture from its run-length list: "y x length colour" per run of
// non-black pixels, '#' lines being comments.
inline PixelGrid pictureFromRuns(std::istream& in) {
    PixelGrid picture{};
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        int y, x, length, colour;
        fields >> y >> x >> length >> colour;
        for (int i = 0; i < length; ++i) picture[y * pictureWidth + x + i] = static_cast<std::uint8_t>(colour);
    }
    return picture;
}

inline PixelGrid pictureFromFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) ADD_FAILURE() << "cannot read " << path;
    return pictureFromRuns(in);
}

// The first few pixels that differ, for a readable failure.
inline std::string pictureDifferences(const PixelGrid& got, const PixelGrid& want) {
    std::ostringstream out;
    int shown = 0, total = 0;
    for (int i = 0; i < pictureWidth * pictureHeight; ++i) {
        if (got[i] == want[i]) continue;
        if (shown++ < 8) out << " (" << i % pictureWidth << "," << i / pictureWidth << ") " << int(got[i]) << " not "
                             << int(want[i]) << ";";
        ++total;
    }
    out << " " << total << " pixels differ";
    return out.str();
}

}  // namespace meridiana::testing
