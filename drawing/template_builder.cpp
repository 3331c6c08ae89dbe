// The template, in the order it is drawn: the lines to set it true, the gnomon's foot, the radial
// point, the substyle, the hour lines, the date lines, the title block.
#include "drawing/template_builder.hpp"

#include "core/translation.hpp"

#include <cmath>
#include <optional>
#include <vector>

#include "core/fault.hpp"
#include "core/translation.hpp"
#include "drawing/alignment_lines.hpp"
#include "drawing/analemmas.hpp"
#include "drawing/calendar_curves.hpp"
#include "drawing/curves.hpp"
#include "drawing/dial_angles.hpp"
#include "drawing/label_clearance.hpp"
#include "drawing/equation_of_time_block.hpp"
#include "drawing/historic_template.hpp"
#include "drawing/pieces.hpp"
#include "drawing/summer_time_labels.hpp"
#include "drawing/template_labels.hpp"
#include "drawing/title_block.hpp"
#include "format/number_text.hpp"
#include "geometry/dial_geometry.hpp"
#include "geometry/sun_on_date.hpp"

namespace meridiana {

namespace {

constexpr int minutesPerHour = 60;
constexpr int hoursInDay = 24;

void addGnomonFoot(Drawing& d) {
    const WallPoint foot{0, 0};
    if (!insideArea(foot, d.area)) {
        d.leftOut.push_back(tr("piede dello gnomone"));
        return;
    }
    d.marks.push_back({MarkKind::GnomonFoot, foot});
    const double h = minorLabelHeight(d.area);
    const std::string footLabel = tr("piede dello gnomone");
    d.labels.push_back({LabelKind::Mark, keptInside({foot.x + 6 * h, foot.y - h}, d.area, h, footLabel), footLabel, h, "gnomon-foot"});
}

void addRadialPoint(Drawing& d, const DialAngles& angles) {
    if (!angles.radialPoint) return;
    if (!insideArea(*angles.radialPoint, d.area)) {
        d.leftOut.push_back(tr("punto radiale"));
        return;
    }
    const WallPoint at = *angles.radialPoint;
    d.marks.push_back({MarkKind::RadialPoint, at});
    const double h = minorLabelHeight(d.area);
    const std::string radialLabel = tr("punto radiale");
    d.labels.push_back({LabelKind::Mark, keptInside({at.x + 5 * h, at.y + h}, d.area, h, radialLabel), radialLabel, h, "radial-point"});
}

// The line through the foot along the substyle, across the whole area.
void addSubstyle(Drawing& d, const DialAngles& angles) {
    if (!angles.substyleDirection) return;
    const WallArea& a = d.area;
    const double reach = 2 * (std::fabs(a.left) + std::fabs(a.right) + std::fabs(a.top) + std::fabs(a.bottom));
    const WallPoint u = *angles.substyleDirection;
    const Piece line{{-u.x * reach, -u.y * reach}, {u.x * reach, u.y * reach}};
    for (Piece& piece : clipToArea(line, a)) d.lines.push_back({LineKind::Substyle, "substyle-line", true, std::move(piece)});
}

// A clock time's analemma: the branch the sun climbs solid, the other dashed.
// Gives whether it is lit and drawn, and its shadow point on the summer
// solstice's day (June in the North, December in the South), where there is one.
struct AnalemmaDrawn {
    CurveOutcome outcome;
    std::optional<WallPoint> summerSolstice;
};
AnalemmaDrawn addAnalemma(Drawing& d, DialState& s, int year, SolsticeDays solstices, float clockTime) {
    const std::vector<ShadowSample> samples = analemmaSamples(s, year, clockTime);
    AnalemmaDrawn drawn;
    for (const AnalemmaBranch& branch : analemmaBranches(samples, solstices)) {
        const CurveOutcome one = addCurve(d, LineKind::Analemma, hourLineName(clockTime), branch.samples, branch.dashed);
        drawn.outcome.lit = drawn.outcome.lit || one.lit;
        drawn.outcome.drawn = drawn.outcome.drawn || one.drawn;
    }
    const std::size_t summer = s.latitude >= 0 ? solstices.summer : solstices.winter;
    if (summer < samples.size()) drawn.summerSolstice = samples[summer].point;
    return drawn;
}

// A line the sun lights that lies wholly outside the area is named.
void noteLeftOut(Drawing& d, CurveOutcome outcome, std::string name) {
    if (outcome.lit && !outcome.drawn) d.leftOut.push_back(std::move(name));
}

constexpr int noonMinutes = 12 * minutesPerHour;

HourRank rankOf(int minutes) {
    if (minutes == noonMinutes) return HourRank::Noon;
    if (minutes % minutesPerHour == 0) return HourRank::Whole;
    return minutes % (minutesPerHour / 2) == 0 ? HourRank::Half : HourRank::Quarter;
}

// The pieces of a clock time's curve, from firstPiece on, get its rank.
void rankPieces(Drawing& d, std::size_t firstPiece, HourRank rank) {
    for (std::size_t i = firstPiece; i < d.lines.size(); ++i) d.lines[i].rank = rank;
}

// A whole hour's line waiting for its summer number: its pieces and where
// its summer end is.
struct SummerNumber {
    std::size_t firstPiece, endPiece;
    float clockTime;
    std::optional<WallPoint> summerSolstice;
};

// The hour lines; their summer numbers, placed once every line is drawn.
std::vector<SummerNumber> addHourLines(Drawing& d, DialState& s, const TemplateOptions& options) {
    std::vector<SummerNumber> summer;
    if (!draws(options.hourSystems, HourSystem::Modern)) return summer;
    const SolsticeDays solstices = options.meanTime ? solsticeDays(options.year, s.timeZone) : SolsticeDays{};
    const SolsticeRange range = solsticeRange(options.year);
    for (int minutes = 0; minutes < hoursInDay * minutesPerHour; minutes += options.stepMinutes) {
        // Whole, half and quarter hours are exact singles.
        const float clockTime = static_cast<float>(minutes) / static_cast<float>(minutesPerHour);
        const bool whole = minutes % minutesPerHour == 0;
        const std::size_t firstPiece = d.lines.size();
        CurveOutcome outcome;
        std::optional<WallPoint> summerSolstice;
        if (options.meanTime) {
            const AnalemmaDrawn drawn = addAnalemma(d, s, options.year, solstices, clockTime);
            outcome = drawn.outcome;
            summerSolstice = drawn.summerSolstice;
        } else {
            const std::vector<ShadowSample> samples = hourLineSamples(s, clockTime, range);
            if (!withinTheDay(s)) continue;
            outcome = addCurve(d, whole ? LineKind::HourLine : LineKind::MinorHourLine, hourLineName(clockTime), samples);
        }
        noteLeftOut(d, outcome, trf("linea delle %s", {shortestDecimal(clockTime)}));
        rankPieces(d, firstPiece, rankOf(minutes));
        if (whole) labelHourLine(d, firstPiece, shortestDecimal(clockTime));
        if (whole && options.summerTime) summer.push_back({firstPiece, d.lines.size(), clockTime, summerSolstice});
    }
    return summer;
}

struct DateLine {
    float declinationRad;
    std::string name;
    std::string label;
};

struct SolsticeLine {
    int seasonIndex;  // the table's -1, 0, 1
    const char* name;
    const char* label;
};

// Named and labelled by their months, which hold in both hemispheres (a
// season's name would be wrong in the South); the table's season gives the
// declination.
constexpr SolsticeLine solsticeLines[] = {
    {-1, "december-solstice", N_("21 dicembre")},
    {0, "equinox", N_("21 marzo, 23 settembre")},
    {1, "june-solstice", N_("21 giugno")},
};

// The curves of the set chosen: the year's solstices and the equinox at 0,
// or the solar model's declinations for the signs or the months.
std::vector<DateLine> dateLinesOf(DialState& s, const TemplateOptions& options) {
    std::vector<DateLine> lines;
    if (options.dateLines == DateLineSet::Solstices) {
        const SolsticeRange range = solsticeRange(options.year);
        for (const SolsticeLine& line : solsticeLines) {
            const float declination = line.seasonIndex < 0 ? range.decemberRad : line.seasonIndex > 0 ? range.juneRad : 0.0f;
            lines.push_back({declination, line.name, tr(line.label)});
        }
        return lines;
    }
    const std::vector<DayCurve> curves = options.dateLines == DateLineSet::Signs
                                             ? signCurves(options.year)
                                             : monthCurves(options.year, s.timeZone);
    for (const DayCurve& curve : curves) {
        storeDeclination(s, curve.declinationDeg);
        lines.push_back({s.declinationRad, curve.name, curve.label});
    }
    return lines;
}

void addDateLines(Drawing& d, DialState& s, const TemplateOptions& options) {
    for (const DateLine& line : dateLinesOf(s, options)) {
        const std::size_t firstPiece = d.lines.size();
        const CurveOutcome outcome = addCurve(d, LineKind::DateLine, line.name, dateLineSamples(s, line.declinationRad));
        noteLeftOut(d, outcome, trf("curva «%s»", {line.label}));
        labelDateLine(d, firstPiece, line.label);
    }
}

// The title block, with the equation of time's table on a plain dial: the
// dial shows apparent time, and the table takes its reading to the clock's.
void addTitleBlock(Drawing& d, const DialState& s, const DialAngles& angles, const TemplateOptions& options) {
    std::vector<std::string> lines = titleLines(s, angles, options);
    if (!d.leftOut.empty()) lines.push_back(leftOutLine(d.leftOut));
    if (options.meanTime) {
        d.title = placeTitleBlock(std::move(lines), d);
        return;
    }
    const std::size_t first = lines.size();
    d.title = placeTitleBlock(std::move(lines), d, equationOfTimeLines(options.year));
    d.title.equationOfTime = layOutEquationOfTime(d.title, first, options.year, tableCorrections(options.year, s.timeZone),
                                                  yearCorrections(options.year, s.timeZone));
}

}  // namespace

std::string hourLineName(float clockTime) { return "hour-" + shortestDecimal(clockTime); }

Drawing buildTemplate(DialState s, const TemplateOptions& options) {
    Drawing d;
    d.area = options.area;
    const DialAngles angles = dialAngles(s);
    addAlignmentLines(d, angles);
    addGnomonFoot(d);
    addRadialPoint(d, angles);
    addSubstyle(d, angles);
    const std::vector<SummerNumber> summer = addHourLines(d, s, options);
    addDateLines(d, s, options);
    addHistoricHours(d, s, options);
    for (const SummerNumber& n : summer) labelSummerHour(d, n.firstPiece, n.endPiece, n.clockTime, n.summerSolstice, s.latitude >= 0);
    labelAlignmentLines(d);
    clearLabels(d);
    addTitleBlock(d, s, angles, options);
    return d;
}

}  // namespace meridiana
