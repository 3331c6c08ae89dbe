#pragma once
// The ways of counting the hours that a template can draw: today's hours of
// the zone (the modern lines), and three older counts of the site's own
// apparent time, from sunset (Italian), from sunrise (Babylonian) and in
// twelfths of the daylight (temporary). Each has one name per use: the
// option's word, the CSV's, the SVG's group and element ids.
#include <optional>
#include <string_view>
#include <vector>

#include "core/translation.hpp"

namespace meridiana {

enum class HourSystem { Modern, Italian, Babylonian, Temporary };

struct HourSystemNames {
    HourSystem system;
    std::string_view option;  // in --hours: "italic"
    std::string_view csv;     // the CSV's sistema: "italiche"
    std::string_view group;   // the SVG group's id: "italic-hours"
    std::string_view prefix;  // of a line's id, "italic-18", and its label's, "label-italic-18"
    const char* title;        // in the title block, for tr(): "italiche (ore dal tramonto)"
};

inline constexpr HourSystemNames hourSystemNames[] = {
    {HourSystem::Modern, "modern", "", "hour-lines", "hour", N_("moderne")},
    {HourSystem::Italian, "italic", "italiche", "italic-hours", "italic", N_("italiche (ore dal tramonto)")},
    {HourSystem::Babylonian, "babylonian", "babilonesi", "babylonian-hours", "babylonian",
     N_("babilonesi (ore dal sorgere)")},
    {HourSystem::Temporary, "temporary", "temporarie", "temporary-hours", "temporary",
     N_("temporarie (dodicesimi del dì)")},
};

inline const HourSystemNames& namesOf(HourSystem system) {
    for (const HourSystemNames& n : hourSystemNames) {
        if (n.system == system) return n;
    }
    return hourSystemNames[0];
}

inline std::optional<HourSystem> hourSystemNamed(std::string_view option) {
    for (const HourSystemNames& n : hourSystemNames) {
        if (n.option == option) return n.system;
    }
    return std::nullopt;
}

inline bool isHistoric(HourSystem system) { return system != HourSystem::Modern; }

inline bool draws(const std::vector<HourSystem>& systems, HourSystem system) {
    for (HourSystem s : systems) {
        if (s == system) return true;
    }
    return false;
}

}  // namespace meridiana
