#pragma once
// A whole run of the program on scripted keys.
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/run.hpp"
#include "support/scripted_host.hpp"

namespace meridiana::testing {

struct ScriptedRun {
    ScriptedHost host;
    int status = -1;
};

inline ScriptedRun runWith(std::string_view keys) {
    ScriptedRun r;
    r.host.type(keys);
    r.status = runMeridiana(r.host);
    return r;
}

// A snapshot split into its rows.
inline std::vector<std::string> rowsOf(const std::string& screen) {
    std::vector<std::string> rows;
    std::istringstream in(screen);
    for (std::string row; std::getline(in, row);) rows.push_back(row);
    return rows;
}

}  // namespace meridiana::testing
