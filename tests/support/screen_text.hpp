#pragma once
// Expected screens written row by row, as the snapshot gives them.
#include <initializer_list>
#include <string>
#include <string_view>

namespace meridiana::testing {

// Rows joined with line ends, the trailing empty rows left out (as a snapshot does).
inline std::string screenText(std::initializer_list<std::string_view> rows) {
    std::string out;
    std::string pendingEmpty;
    for (std::string_view row : rows) {
        if (row.empty()) {
            pendingEmpty += "\n";
            continue;
        }
        out += pendingEmpty;
        pendingEmpty.clear();
        out += std::string(row) + "\n";
    }
    return out;
}

inline std::string blanks(int n) { return std::string(n, ' '); }

}  // namespace meridiana::testing
