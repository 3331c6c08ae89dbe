/*
 * Turns line, mark and label kinds into group names through three overloads, and derives a layer
 * name from the group's own characters, so there is no second table to keep in step.
 */
#include "drawing/group_names.hpp"

#include "drawing/hour_systems.hpp"

namespace meridiana {

// Kinds that return the same text share one group, and so one layer: major and minor hour lines
// do, as do both plumb lines.
const char* groupOf(LineKind kind) {
    switch (kind) {
        case LineKind::HourLine:
        case LineKind::MinorHourLine: return "hour-lines";
        case LineKind::Analemma: return "analemmas";
        case LineKind::DateLine: return "date-lines";
        case LineKind::Substyle: return "substyle";
        case LineKind::PlumbLine: return "plumb-line";
        case LineKind::HorizonLine: return "horizon-line";
        case LineKind::NoonMeridian: return "noon-meridian";
        case LineKind::GnomonOutline: return "gnomon-outline";
        case LineKind::GnomonFold: return "gnomon-fold";
        case LineKind::GnomonAngle: return "gnomon-angle";
        // data() drops the length, so the group text in namesOf must end in a null for callers
        // reading a C string.
        case LineKind::ItalianHour: return namesOf(HourSystem::Italian).group.data();
        case LineKind::BabylonianHour: return namesOf(HourSystem::Babylonian).group.data();
        case LineKind::TemporaryHour: return namesOf(HourSystem::Temporary).group.data();
        case LineKind::BoardGrid:
        case LineKind::BoardGridMajor: return "grid";
        case LineKind::BoardPlumbLine: return "plumb-line";
    }
    // Reached only by a value with no case above.
    return "lines";
}

const char* groupOf(MarkKind kind) {
    switch (kind) {
        case MarkKind::GnomonFoot: return "gnomon-foot";
        case MarkKind::RadialPoint: return "radial-point";
        case MarkKind::Nodus: return "nodus";
        case MarkKind::Nail: return "nail";
        case MarkKind::ThreadMark: return "thread-marks";
    }
    return "marks";
}

const char* groupOf(LabelKind kind) {
    if (kind == LabelKind::Gnomon) return "gnomon-labels";
    // Historic hour labels also fall into "labels", unlike their lines, which have a group per
    // system.
    return kind == LabelKind::SummerHour ? "summer-labels" : "labels";
}

std::string layerOf(std::string_view group) {
    std::string layer;
    // The explicit a to z range keeps the result independent of the locale; digits, capitals and
    // other bytes pass unchanged.
    for (const char c : group) layer += c == '-' ? '_' : (c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c);
    return layer;
}

}  // namespace meridiana
