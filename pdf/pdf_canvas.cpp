/*
 * Puts the dial's model on one cairo page: a SheetView turns wall points into paper centimetres,
 * and these are multiplied into points as they are handed to cairo. drawing() leaves out what
 * misses the visible wall and passes the rest on to polyline(), mark() and centredText(). Outlines
 * gather in cairo's current path until stroke() or a fill uses them up. Colour and width are set
 * at each stroke, but line cap and dash stay in the shared context, so a method that depends on
 * them has to set them first.
 */
#include "pdf/pdf_canvas.hpp"

#include <algorithm>
#include <cmath>

#include "drawing/sheet_content.hpp"
#include "drawing/template_style.hpp"

namespace meridiana {
namespace {

// About 2.83 points. Pen widths, dashes and radii in millimetres go through this factor, positions
// through pointsPerCm.
constexpr double pointsPerMm = pointsPerCm / 10;
// A generic family: fontconfig finds whatever sans-serif face the machine
// has, and cairo embeds the glyphs used, so the file needs no font beside it.
constexpr const char* fontFamily = "sans-serif";

using style::lineWidthMm, style::dashOnMm, style::dashOffMm;
using style::footCrossArmMm, style::radialRingRadiusMm, style::markLineMm, style::nodusDotMm;
using style::dotted, style::dotOnMm, style::dotOffMm;

// Touching edges count as meeting: a box ending at 10 meets one starting at 10, so a mark on a
// border is not lost.
bool boxesMeet(const WallArea& a, const WallArea& b) {
    return a.left <= b.right && b.left <= a.right && a.bottom <= b.top && b.bottom <= a.top;
}

}  // namespace

void PdfCanvas::moveTo(PaperPoint p) { cairo_move_to(cr_, p.x * pointsPerCm, p.y * pointsPerCm); }
void PdfCanvas::lineTo(PaperPoint p) { cairo_line_to(cr_, p.x * pointsPerCm, p.y * pointsPerCm); }

void PdfCanvas::stroke(double widthMm, double grey) { stroke(widthMm, style::Ink{grey, grey, grey}); }

// Cap, join and dash must be set before this call, because cairo_stroke applies them here and then
// empties the path.
void PdfCanvas::stroke(double widthMm, const style::Ink& ink) {
    cairo_set_source_rgb(cr_, ink.red, ink.green, ink.blue);
    cairo_set_line_width(cr_, widthMm * pointsPerMm);
    cairo_stroke(cr_);
}

void PdfCanvas::line(PaperPoint from, PaperPoint to, double widthMm) {
    moveTo(from);
    lineTo(to);
    // Butt ends stop exactly at the two points; polyline() may have left round caps behind.
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_BUTT);
    stroke(widthMm);
}

// Later ink covers earlier ink: lines, then marks, then labels. In the reach, the division by 20
// halves the pen and turns millimetres into centimetres, so a 1 mm pen at lineScale 1 adds 0.05 cm
// on each side.
void PdfCanvas::drawing(const SheetIndex& index, const SheetView& view, const WallArea& visible, double lineScale) {
    const Drawing& d = index.drawing();
    // A pen's half width beyond the visible wall still inks it.
    const WallArea reach = grown(visible, style::noonLineMm / 20 * lineScale);
    for (std::size_t i = 0; i < d.lines.size(); ++i) {
        // The index i must be the line's place in the index's own drawing. Each run is stroked
        // separately, so a line may be drawn in several pieces or not at all.
        for (const LineRun& run : index.runs(i, reach)) polyline(d.lines[i], run, view, lineScale);
    }
    for (const Mark& m : d.marks) {
        // A mark that meets the reach is drawn whole, even where it stands out of it; cutting at
        // the frame is left to the caller's Clip.
        if (boxesMeet(markBox(m), reach)) mark(m, view, lineScale);
    }
    for (const Label& label : d.labels) {
        if (!boxesMeet(labelBox(label), reach)) continue;
        // The leader goes down before the words, so the text lies over it. Any count of points
        // other than two draws no leader.
        if (label.leader.size() == 2) line(view.toPaper(label.leader[0]), view.toPaper(label.leader[1]), style::leaderLineMm * lineScale);
        // A historic pen has first say, then the summer hour's ink, and the rest is upright black.
        // Heights are wall centimetres and shrink with view.scale, not lineScale: 0.5 cm at 1:10
        // becomes 0.05 cm.
        if (const style::HistoricPen* pen = style::historicPen(label.kind)) {
            centredText(view.toPaper(label.at), label.heightCm * view.scale, label.text, pen->ink, pen->slantedLabel);
        } else if (label.kind == LabelKind::SummerHour) {
            centredText(view.toPaper(label.at), label.heightCm * view.scale, label.text, style::summerHourInk,
                        style::summerHourSlanted);
        } else {
            centredText(view.toPaper(label.at), label.heightCm * view.scale, label.text);
        }
    }
}

// The run's segments only; a dashed line keeps the phase it has on the
// whole line, so its dashes go on across a sheet's edge.
void PdfCanvas::polyline(const Polyline& line, const LineRun& run, const SheetView& view, double lineScale) {
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    moveTo(view.toPaper(line.points[run.first]));
    // run.last is included: a run from 3 to 5 joins points 3, 4 and 5 with two segments.
    for (std::size_t i = run.first + 1; i <= run.last; ++i) lineTo(view.toPaper(line.points[i]));
    const style::HistoricPen* pen = style::historicPen(line.kind);
    if (line.dashed || dotted(line.kind) || (pen && pen->dashOnMm > 0)) {
        double on = dotted(line.kind) ? dotOnMm : dashOnMm, off = dotted(line.kind) ? dotOffMm : dashOffMm;
        if (pen) on = pen->dashOnMm, off = pen->dashOffMm;
        const double dashes[] = {on * lineScale * pointsPerMm, off * lineScale * pointsPerMm};
        // The offset is the wall length before the run, brought to paper and then to points. With
        // 3 mm on and 2 mm off, a run starting 12 mm along the line is 2 mm into a dash, so 1 mm
        // of that dash is left to draw.
        cairo_set_dash(cr_, dashes, 2, run.lengthBeforeCm * view.scale * pointsPerCm);
    }
    if (pen) {
        stroke(lineWidthMm(line) * lineScale, pen->ink);
    } else {
        stroke(lineWidthMm(line) * lineScale, line.kind == LineKind::BoardGrid ? style::boardGridGrey : 0);
    }
    // The dash would otherwise stay in the context and break up the next ring, cross or frame.
    cairo_set_dash(cr_, nullptr, 0, 0);
}

void PdfCanvas::ring(PaperPoint at, double radiusMm, double widthMm) {
    // cairo_arc joins an existing current point to the start of the arc with a straight line; a
    // new sub-path prevents that.
    cairo_new_sub_path(cr_);
    cairo_arc(cr_, at.x * pointsPerCm, at.y * pointsPerCm, radiusMm * pointsPerMm, 0, 2 * M_PI);
    stroke(widthMm);
}

void PdfCanvas::mark(const Mark& m, const SheetView& view, double lineScale) {
    const PaperPoint at = view.toPaper(m.at);
    switch (m.kind) {
        case MarkKind::GnomonFoot: cross(at, footCrossArmMm * lineScale, markLineMm * lineScale); return;
        case MarkKind::Nodus:
            cairo_new_sub_path(cr_);
            cairo_arc(cr_, at.x * pointsPerCm, at.y * pointsPerCm, nodusDotMm * lineScale * pointsPerMm, 0, 2 * M_PI);
            cairo_set_source_rgb(cr_, 0, 0, 0);
            cairo_fill(cr_);
            // and the radial point's ring round the dot
            ring(at, radialRingRadiusMm * lineScale, markLineMm * lineScale);
            return;
        case MarkKind::Nail: {
            // r is in centimetres here. Dividing by the root of 2 makes the diagonals end on the
            // ring: r = 0.2 gives arms of 0.141 across and down, which is 0.2 along the slope.
            const double r = style::nailRingRadiusMm * lineScale / 10, arm = r / std::sqrt(2.0);
            moveTo({at.x - arm, at.y - arm});
            lineTo({at.x + arm, at.y + arm});
            moveTo({at.x - arm, at.y + arm});
            lineTo({at.x + arm, at.y - arm});
            // The current point is still the end of the second diagonal, and without this a stray
            // line would run from there to the ring. Cross and ring then share one stroke.
            cairo_new_sub_path(cr_);
            cairo_arc(cr_, at.x * pointsPerCm, at.y * pointsPerCm, r * pointsPerCm, 0, 2 * M_PI);
            stroke(style::nailLineMm * lineScale);
            return;
        }
        case MarkKind::RadialPoint:
        case MarkKind::ThreadMark: ring(at, radialRingRadiusMm * lineScale, markLineMm * lineScale); return;
    }
}

// The block's text lines, a free line, the bar, and its note on the line
// below the bar (the note names the bar's length itself).
void PdfCanvas::equationOfTime(const EquationOfTimeTable& t, const SheetView& view) {
    for (const Label& cell : t.cells) centredText(view.toPaper(cell.at), cell.heightCm * view.scale, cell.text);
    // Needs at least one point, since front() is read before the loop.
    const auto path = [&](const std::vector<WallPoint>& points, double widthMm) {
        moveTo(view.toPaper(points.front()));
        for (std::size_t i = 1; i < points.size(); ++i) lineTo(view.toPaper(points[i]));
        cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
        stroke(widthMm);
    };
    for (const auto& axis : t.axes) path(axis, style::equationOfTimeAxisMm);
    path(t.curve, style::equationOfTimeCurveMm);
}

void PdfCanvas::titleBlock(const TitleBlock& t, const SheetView& view) {
    const double fontCm = style::titleTextShare * t.lineHeightCm * view.scale;
    for (std::size_t i = 0; i < t.lines.size(); ++i) {
        const WallPoint baseline{t.topLeft.x, t.topLeft.y - (static_cast<double>(i) + style::titleBaselineShare) * t.lineHeightCm};
        text(view.toPaper(baseline), fontCm, t.lines[i], TextAlign::Left);
    }
    if (t.equationOfTime) {
        const EquationOfTimeTable& e = *t.equationOfTime;
        for (std::size_t i = 0; i < e.lines.size(); ++i) {
            // firstLine counts in the block's own lines, so the table's text keeps the same
            // spacing and left edge as the lines above.
            const double line = static_cast<double>(e.firstLine + i) + style::titleBaselineShare;
            text(view.toPaper({t.topLeft.x, t.topLeft.y - line * t.lineHeightCm}), fontCm, e.lines[i], TextAlign::Left);
        }
        equationOfTime(e, view);
    }
    // A length of zero or less means no bar, and its note is left out with it.
    if (t.scaleBarLengthCm <= 0) return;
    const double thickness = style::scaleBarThicknessMm / 10;
    // The empty label keeps scaleBar() from writing its own words. The note below starts from the
    // bar's lower edge, half a thickness under the centre line, in unscaled wall centimetres
    // because toPaper() scales it.
    scaleBar(view.toPaper(t.scaleBarStart), t.scaleBarLengthCm * view.scale, thickness * view.scale, fontCm, "");
    const WallPoint note{t.scaleBarStart.x, t.scaleBarStart.y - thickness / 2 - style::titleBaselineShare * t.lineHeightCm};
    text(view.toPaper(note), fontCm, t.scaleBarNote, TextAlign::Left);
}

void PdfCanvas::scaleBar(PaperPoint leftEnd, double lengthCm, double thicknessCm, double fontCm,
                         const std::string& label) {
    cairo_set_source_rgb(cr_, 0, 0, 0);
    cairo_rectangle(cr_, leftEnd.x * pointsPerCm, (leftEnd.y - thicknessCm / 2) * pointsPerCm, lengthCm * pointsPerCm,
                    thicknessCm * pointsPerCm);
    cairo_fill(cr_);
    const double top = leftEnd.y - thicknessCm / 2;
    for (int i = 0; i <= 10; ++i) {
        const double x = leftEnd.x + lengthCm * i / 10;
        moveTo({x, top});
        // Paper y grows downwards, so subtracting raises the tick. Ticks 0, 5 and 10 are 1.5
        // thicknesses long, the others 0.8.
        lineTo({x, top - thicknessCm * (i % 5 == 0 ? 1.5 : 0.8)});
    }
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_BUTT);
    stroke(thicknessCm * 10 / 5);  // ticks a fifth of the bar's thickness
    if (label.empty()) return;
    // The baseline of the words: a bar of 0.15 cm with a 0.25 cm font puts it 0.075 + 0.275 = 0.35
    // cm below the centre line.
    const double below = leftEnd.y + thicknessCm / 2 + fontCm * 1.1;
    text({leftEnd.x, below}, fontCm, "0", TextAlign::Left);
    text({leftEnd.x + lengthCm, below}, fontCm, label, TextAlign::Right);
}

void PdfCanvas::uprightScaleBar(PaperPoint top, double lengthCm, double thicknessCm) {
    cairo_set_source_rgb(cr_, 0, 0, 0);
    cairo_rectangle(cr_, (top.x - thicknessCm / 2) * pointsPerCm, top.y * pointsPerCm, thicknessCm * pointsPerCm,
                    lengthCm * pointsPerCm);
    cairo_fill(cr_);
    const double side = top.x + thicknessCm / 2;
    for (int i = 0; i <= 10; ++i) {
        const double y = top.y + lengthCm * i / 10;
        moveTo({side, y});
        lineTo({side + thicknessCm * (i % 5 == 0 ? 1.5 : 0.8), y});
    }
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_BUTT);
    stroke(thicknessCm * 10 / 5);  // as the bar across
}

void PdfCanvas::cross(PaperPoint at, double armMm, double widthMm) {
    const double arm = armMm / 10;
    moveTo({at.x - arm, at.y});
    lineTo({at.x + arm, at.y});
    moveTo({at.x, at.y - arm});
    lineTo({at.x, at.y + arm});
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_BUTT);
    stroke(widthMm);
}

// The ring is 0.6 of the arm, so the cross stands out of it: a 5 mm arm passes a 3 mm ring by 2
// mm.
void PdfCanvas::registrationMark(PaperPoint at, double armMm, double widthMm) {
    cairo_new_sub_path(cr_);
    cairo_arc(cr_, at.x * pointsPerCm, at.y * pointsPerCm, armMm * 0.6 * pointsPerMm, 0, 2 * M_PI);
    stroke(widthMm);
    cross(at, armMm, widthMm);
}

cairo_text_extents_t PdfCanvas::setFont(double fontCm, const std::string& s, bool bold, double grey) {
    return setFont(fontCm, s, bold, style::Ink{grey, grey, grey}, false);
}

// Face and size come before the measuring, because cairo measures with the font in force. That
// font and colour stay set for the cairo_show_text that follows.
cairo_text_extents_t PdfCanvas::setFont(double fontCm, const std::string& s, bool bold, const style::Ink& ink,
                                        bool slanted) {
    cairo_select_font_face(cr_, fontFamily, slanted ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr_, fontCm * pointsPerCm);
    cairo_set_source_rgb(cr_, ink.red, ink.green, ink.blue);
    cairo_text_extents_t e;
    cairo_text_extents(cr_, s.c_str(), &e);
    return e;
}

void PdfCanvas::text(PaperPoint at, double fontCm, const std::string& s, TextAlign align, bool bold) {
    // Written as a negation so that a font size that is not a number is refused along with zero
    // and negative ones.
    if (s.empty() || !(fontCm > 0)) return;
    const cairo_text_extents_t e = setFont(fontCm, s, bold, 0);
    double x = at.x * pointsPerCm;
    if (align == TextAlign::Centre) x -= e.x_advance / 2;
    if (align == TextAlign::Right) x -= e.x_advance;
    cairo_move_to(cr_, x, at.y * pointsPerCm);
    cairo_show_text(cr_, s.c_str());
    // cairo_show_text leaves a current point after the last glyph; dropping it keeps the next path
    // from starting there.
    cairo_new_path(cr_);
}

void PdfCanvas::centredText(PaperPoint at, double fontCm, const std::string& s, double grey) {
    centredText(at, fontCm, s, style::Ink{grey, grey, grey}, false);
}

void PdfCanvas::centredText(PaperPoint at, double fontCm, const std::string& s, const style::Ink& ink, bool slanted) {
    if (s.empty() || !(fontCm > 0)) return;
    const cairo_text_extents_t e = setFont(fontCm, s, false, ink, slanted);
    // Centres the inked box, not the advance or the baseline. With y_bearing -8 and height 8 the
    // baseline falls 4 points below the centre; letters that hang below the line shift it.
    cairo_move_to(cr_, at.x * pointsPerCm - e.x_bearing - e.width / 2, at.y * pointsPerCm - e.y_bearing - e.height / 2);
    cairo_show_text(cr_, s.c_str());
    cairo_new_path(cr_);
}

void PdfCanvas::rectangle(const PaperRect& r, double widthMm, double grey) {
    cairo_rectangle(cr_, r.left * pointsPerCm, r.top * pointsPerCm, r.width * pointsPerCm, r.height * pointsPerCm);
    stroke(widthMm, grey);
}

// The canvas must outlive the clip. The save comes first because cairo_clip can only narrow the
// region, and just a restore widens it again; nested clips must end in reverse order.
PdfCanvas::Clip::Clip(PdfCanvas& canvas, const PaperRect& r) : canvas_(canvas) {
    cairo_t* cr = canvas_.cr_;
    cairo_save(cr);
    cairo_rectangle(cr, r.left * pointsPerCm, r.top * pointsPerCm, r.width * pointsPerCm, r.height * pointsPerCm);
    cairo_clip(cr);
}

// Colour, width, cap, dash and font also return to what they were when the clip was made.
PdfCanvas::Clip::~Clip() { cairo_restore(canvas_.cr_); }

}  // namespace meridiana
