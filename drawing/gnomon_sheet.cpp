#include "drawing/gnomon_sheet.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>
#include <vector>

#include "core/translation.hpp"
#include "drawing/dial_angles.hpp"
#include "drawing/template_style.hpp"
#include "format/text_width.hpp"

namespace meridiana {

namespace {

constexpr double radiansPerDegree = std::numbers::pi / 180;
// The sheet's texts: readable beside a small plate, not huge beside a large one.
constexpr double textPerGnomon = 1.0 / 30, smallestTextCm = 0.35, largestTextCm = 1.2;
constexpr double marginCm = 1;
constexpr int arcSteps = 24;
// Below this the style stands square to the wall: the gnomon is a rod.
constexpr double squareStyleCm = 1e-6;

// A length as the sheet writes it: "12.91 cm".
std::string centimetres(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.2f cm", value);
    return text;
}

std::string degrees(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.2f°", value);
    return text;
}

double halfWidth(const std::string& text, double height) {
    return textWidth(text, height, labelCharacterShare) / 2;
}

// The distances along the unit direction u from the foot at which the line
// through the foot enters and leaves the area (entry ≤ exit); nothing when it
// misses it.
std::optional<std::pair<double, double>> substyleInArea(WallPoint u, const WallArea& a) {
    double low = -INFINITY, high = INFINITY;
    const auto along = [&](double direction, double from, double to) {
        if (direction == 0) {
            if (!(from <= 0 && 0 <= to)) low = INFINITY;
            return;
        }
        const double t1 = from / direction, t2 = to / direction;
        low = std::max(low, std::min(t1, t2));
        high = std::min(high, std::max(t1, t2));
    };
    along(u.x, a.left, a.right);
    along(u.y, a.bottom, a.top);
    if (!(low <= high)) return std::nullopt;
    return std::pair{low, high};
}

// of: what the label names, for its id ("gnomon-leg" → label-gnomon-leg).
void label(Drawing& d, WallPoint at, const std::string& text, double height, const char* of) {
    d.labels.push_back({LabelKind::Gnomon, at, text, height, of});
}

// The outline from its corners, closed.
void outline(Drawing& d, std::vector<WallPoint> corners) {
    corners.push_back(corners.front());
    d.lines.push_back({LineKind::GnomonOutline, "gnomon-outline", false, std::move(corners)});
}

// The area: every point and label of the sheet, with a margin.
WallArea framed(const Drawing& d) {
    double left = 0, right = 0, bottom = 0, top = 0;
    const auto take = [&](double x0, double x1, double y0, double y1) {
        left = std::min(left, x0), right = std::max(right, x1), bottom = std::min(bottom, y0), top = std::max(top, y1);
    };
    for (const Polyline& l : d.lines) {
        for (const WallPoint& p : l.points) take(p.x, p.x, p.y, p.y);
    }
    for (const Label& l : d.labels) {
        const double w = halfWidth(l.text, l.heightCm);
        take(l.at.x - w, l.at.x + w, l.at.y - l.heightCm / 2, l.at.y + l.heightCm / 2);
    }
    return {std::floor(left - marginCm), std::ceil(top + marginCm), std::ceil(right + marginCm),
            std::floor(bottom - marginCm)};
}

// The lines of instructions, centred below the plate from y downward.
void instructions(Drawing& d, const std::vector<std::string>& lines, double centreX, double y, double h) {
    for (const std::string& line : lines) {
        label(d, {centreX, y}, line, h, "gnomon-notes");
        y -= 1.6 * h;
    }
}

void triangleOrTrapezoid(Drawing& d, const GnomonShape& g, double h) {
    const double L = *g.wallLegCm, end = g.legEndCm, gnomon = g.gnomonCm;
    const double psi = g.styleHeightDeg * radiansPerDegree;
    const WallPoint nodus{0, gnomon};
    const double cutHeight = gnomon * (1 - end / L);  // where the style meets the cut, 0 at the radial point
    std::vector<WallPoint> corners{nodus, {0, 0}, {0, -mountingTabCm}, {end, -mountingTabCm}, {end, 0}};
    if (g.cutAtArea) corners.push_back({end, cutHeight});
    outline(d, corners);
    d.lines.push_back({LineKind::GnomonFold, "gnomon-fold", true, {{0, 0}, {end, 0}}});
    d.marks.push_back({MarkKind::GnomonFoot, {0, 0}});
    d.marks.push_back({MarkKind::Nodus, nodus});
    if (!g.cutAtArea) {
        d.marks.push_back({MarkKind::RadialPoint, {L, 0}});
        // ψ: an arc inside the angle at the radial point.
        const double r = std::min(0.3 * L, 3 * h);
        std::vector<WallPoint> arc;
        for (int i = 0; i <= arcSteps; ++i) {
            // From the wall leg (sin 0 = 0 exactly, not sin π's residue) up to the style.
            const double a = psi * i / arcSteps;
            arc.push_back({L - r * std::cos(a), r * std::sin(a)});
        }
        d.lines.push_back({LineKind::GnomonAngle, "gnomon-angle", false, std::move(arc)});
        const double bisector = std::numbers::pi - psi / 2;
        const std::string angle = "ψ = " + degrees(g.styleHeightDeg);
        label(d, {L + (r + halfWidth(angle, h) + h) * std::cos(bisector), (r + h) * std::sin(bisector) + h / 2}, angle, h, "gnomon-angle");
    }
    // The lengths, each beside its side.
    const std::string leg = g.cutAtArea ? trf("lato a parete %s (tagliato a %s)", {centimetres(L), centimetres(end)})
                                      : trf("lato a parete %s", {centimetres(L)});
    label(d, {end / 2, -mountingTabCm - h}, leg, h, "gnomon-leg");
    // Inside the plate beside the upright where the plate is wide enough there, else outside it.
    const std::string upright = trf("gnomone %s", {centimetres(gnomon)});
    const double uprightAt = 0.3 * gnomon, roomThere = end * (1 - uprightAt / gnomon);
    const double uprightX = 2 * halfWidth(upright, h) + h < roomThere ? halfWidth(upright, h) + h / 2 : -halfWidth(upright, h) - h / 2;
    label(d, {uprightX, uprightAt}, upright, h, "gnomon-upright");
    const std::string style = trf("stilo %s", {centimetres(*g.styleCm)});
    const double across = h + halfWidth(style, h) * std::sin(psi);  // clear of the slanted side
    const WallPoint middle{end / 2, gnomon * (1 - end / 2 / L)};
    label(d, {middle.x + across * std::sin(psi), middle.y + across * std::cos(psi)}, style, h, "gnomon-style");
    label(d, {0, gnomon + 1.2 * h}, tr("nodo"), h, "nodus");
    label(d, {halfWidth(tr("piede"), h) + h / 2, -h}, tr("piede"), h, "gnomon-foot");
    std::vector<std::string> notes{
        trf("Sagoma dello gnomone in scala 1:1: altezza dello stilo ψ = %s", {degrees(g.styleHeightDeg)}),
        tr("Ritagliare lungo il contorno;"),
        tr("piegare la linguetta lungo la linea tratteggiata."),
        tr("Fissare la linguetta sulla parete lungo la sustilare,"),
        tr("con l'angolo retto al piede dello gnomone"),
        tr("e lo stilo verso il punto radiale.")};
    if (g.cutAtArea) {
        notes.push_back(trf("Il punto radiale è fuori dall'area, a %s dal piede:", {centimetres(L)}));
        notes.push_back(tr("lo stilo è tagliato."));
    }
    instructions(d, notes, end / 2, -mountingTabCm - 3 * h, h);
}

void rectangle(Drawing& d, const GnomonShape& g, double h) {
    const double a = g.legStartCm, b = g.legEndCm, gnomon = g.gnomonCm;
    outline(d, {{a, gnomon}, {a, 0}, {a, -mountingTabCm}, {b, -mountingTabCm}, {b, 0}, {b, gnomon}});
    d.lines.push_back({LineKind::GnomonFold, "gnomon-fold", true, {{a, 0}, {b, 0}}});
    d.marks.push_back({MarkKind::GnomonFoot, {0, 0}});
    d.marks.push_back({MarkKind::Nodus, {0, gnomon}});
    label(d, {(a + b) / 2, -mountingTabCm - h}, trf("lato a parete %s", {centimetres(b - a)}), h, "gnomon-leg");
    const std::string upright = trf("altezza %s", {centimetres(gnomon)});
    label(d, {a - halfWidth(upright, h) - h / 2, gnomon / 2}, upright, h, "gnomon-upright");
    label(d, {0, gnomon + 1.2 * h}, tr("nodo"), h, "nodus");
    // Beside the foot's cross, on the side with more plate, clear of its arms.
    const std::string foot = tr("piede");
    const double beside = style::footCrossArmMm / 10 + halfWidth(foot, h) + h / 2;
    label(d, {b >= -a ? beside : -beside, h}, foot, h, "gnomon-foot");
    instructions(d,
                 {trf("Sagoma dello gnomone in scala 1:1: lo stilo è parallelo alla parete, a %s", {centimetres(gnomon)}),
                  tr("Ritagliare lungo il contorno;"), tr("piegare la linguetta lungo la linea tratteggiata."),
                  tr("Fissare la linguetta sulla parete lungo la sustilare,"),
                  tr("con il segno del piede sul piede dello gnomone"), tr("e il lato alto parallelo alla parete.")},
                 (a + b) / 2, -mountingTabCm - 3 * h, h);
}

}  // namespace

GnomonShape gnomonShape(const DialState& s, const DialAngles& angles, const WallArea& area) {
    GnomonShape g;
    g.gnomonCm = s.gnomonLength;
    const double latitude = static_cast<double>(s.latitude) * radiansPerDegree;
    const double declination = angles.wallDeclinationDeg * radiansPerDegree;
    if (angles.styleParallelToWall) {
        // The plate spans the substyle inside the area, and the foot.
        const auto span = angles.substyleDirection ? substyleInArea(*angles.substyleDirection, area) : std::nullopt;
        g.legStartCm = std::min(span ? span->first : -g.gnomonCm, 0.0);
        g.legEndCm = std::max(span ? span->second : g.gnomonCm, 0.0);
        return g;
    }
    const double psi = std::asin(std::fabs(std::cos(latitude) * std::cos(declination)));
    g.styleHeightDeg = psi / radiansPerDegree;
    g.wallLegCm = g.gnomonCm / std::tan(psi);
    g.styleCm = g.gnomonCm / std::sin(psi);
    g.legEndCm = *g.wallLegCm;
    if (angles.radialPoint && *g.wallLegCm > squareStyleCm) {
        const WallPoint r = *angles.radialPoint;
        const double length = std::hypot(r.x, r.y);
        const WallPoint u{r.x / length, r.y / length};
        const WallPoint foot{0, 0};
        const bool footInside = foot.x >= area.left && foot.x <= area.right && foot.y >= area.bottom && foot.y <= area.top;
        const auto span = substyleInArea(u, area);
        if (footInside && span && span->second < *g.wallLegCm) {
            g.legEndCm = span->second;
            g.cutAtArea = true;
        }
    }
    return g;
}

Drawing gnomonSheet(const GnomonShape& g) {
    Drawing d;
    const double h = std::clamp(g.gnomonCm * textPerGnomon, smallestTextCm, largestTextCm);
    if (!g.wallLegCm) {
        rectangle(d, g, h);
    } else if (*g.wallLegCm <= squareStyleCm) {
        // The style is the perpendicular gnomon itself: a rod, no plate.
        d.marks.push_back({MarkKind::GnomonFoot, {0, 0}});
        label(d, {0, -2 * h}, trf("Lo stilo è perpendicolare alla parete: basta un'asta lunga %s", {centimetres(g.gnomonCm)}), h,
              "gnomon-notes");
    } else {
        triangleOrTrapezoid(d, g, h);
    }
    d.area = framed(d);
    d.title.scaleBarLengthCm = 0;
    return d;
}

}  // namespace meridiana
