#pragma once
// The files the reference scripts wrote into tests/data, for the tests that
// take one case per file.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace meridiana::testing {

inline std::filesystem::path referenceDir(std::string_view folder) {
    return std::filesystem::path(MERIDIANA_TEST_DATA) / folder;
}

// The names of the files in dir that end in extension (".keys"), without it, sorted.
inline std::vector<std::string> caseNames(const std::filesystem::path& dir, std::string_view extension) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (entry.path().extension() == extension) names.push_back(entry.path().stem().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// A whole file, byte for byte.
inline std::string fileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace meridiana::testing
