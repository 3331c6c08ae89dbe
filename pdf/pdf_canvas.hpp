#pragma once
// Drawing the template's model on one cairo page. Paper lengths are in
// centimetres from the sheet's top-left corner (y down), as in
// drawing/page_tiling.hpp; cairo's unit, the point, appears only inside.
// Line widths and mark sizes are paper millimetres, so a tile prints the same
// pen whatever the dial's size; the assembly map thins them by lineScale.
#include <string>

#include <cairo.h>

#include "drawing/drawing.hpp"
#include "drawing/page_tiling.hpp"
#include "drawing/sheet_content.hpp"
#include "drawing/template_style.hpp"

namespace meridiana {

// cairo's unit on a PDF page, the point of 1/72 inch.
constexpr double pointsPerCm = 72 / 2.54;

enum class TextAlign { Left, Centre, Right };

class PdfCanvas {
public:
    explicit PdfCanvas(cairo_t* cr) : cr_(cr) {}

    // The model's lines, marks and labels as view puts them: only the parts
    // that meet visible (wall cm), so a sheet holds what it shows.
    void drawing(const SheetIndex& index, const SheetView& view, const WallArea& visible, double lineScale);
    // A straight line between two paper points.
    void line(PaperPoint from, PaperPoint to, double widthMm);
    // The title block with its 10 cm bar: only where the view is true scale.
    void titleBlock(const TitleBlock& t, const SheetView& view);
    // A solid bar of lengthCm from leftEnd (its left end, on its centre line)
    // with a tick every tenth above it and, unless label is empty, the words
    // "0" and label below its ends.
    void scaleBar(PaperPoint leftEnd, double lengthCm, double thicknessCm, double fontCm, const std::string& label);
    // The same bar upright, without words, hanging from top, its ticks to
    // the right (toward the drawing, from the sheet's left margin).
    void uprightScaleBar(PaperPoint top, double lengthCm, double thicknessCm);
    // A thin cross with arms of armMm, centred on at.
    void cross(PaperPoint at, double armMm, double widthMm);
    void ring(PaperPoint at, double radiusMm, double widthMm);
    // One line of text with its baseline at at.y, aligned on at.x.
    void text(PaperPoint at, double fontCm, const std::string& s, TextAlign align, bool bold = false);
    // One line of text centred on at in both directions, in grey (0 black).
    void centredText(PaperPoint at, double fontCm, const std::string& s, double grey = 0);
    // The same in an ink, upright or slanted.
    void centredText(PaperPoint at, double fontCm, const std::string& s, const style::Ink& ink, bool slanted);
    // A registration mark: a cross in a ring, unlike any mark of the dial.
    void registrationMark(PaperPoint at, double armMm, double widthMm);
    void rectangle(const PaperRect& r, double widthMm, double grey);

    // While it lives, the canvas draws only inside r: cairo's state is saved
    // when it is made and given back when it goes, however the drawing ends.
    class Clip {
    public:
        Clip(PdfCanvas& canvas, const PaperRect& r);
        ~Clip();
        Clip(const Clip&) = delete;
        Clip& operator=(const Clip&) = delete;

    private:
        PdfCanvas& canvas_;
    };

private:
    void polyline(const Polyline& line, const LineRun& run, const SheetView& view, double lineScale);
    void equationOfTime(const EquationOfTimeTable& t, const SheetView& view);
    void mark(const Mark& m, const SheetView& view, double lineScale);
    void moveTo(PaperPoint p);
    void lineTo(PaperPoint p);
    void stroke(double widthMm, double grey = 0);
    void stroke(double widthMm, const style::Ink& ink);
    // Sets the font and colour for s and gives its extents, in points.
    cairo_text_extents_t setFont(double fontCm, const std::string& s, bool bold, double grey);
    cairo_text_extents_t setFont(double fontCm, const std::string& s, bool bold, const style::Ink& ink, bool slanted);

    cairo_t* cr_;
};

}  // namespace meridiana
