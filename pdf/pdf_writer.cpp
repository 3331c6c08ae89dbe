#include "pdf/pdf_writer.hpp"

#include <cairo-pdf.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <cmath>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/translation.hpp"
#include "drawing/page_tiling.hpp"
#include "drawing/sheet_content.hpp"
#include "drawing/template_style.hpp"
#include "drawing/title_on_sheet.hpp"
#include "pdf/pdf_canvas.hpp"

namespace meridiana {
namespace {

using style::mapLineScale, style::mapNameGrey, style::mapDataFontCm, style::mapDataLineCm;
using style::alignmentArmMm, style::alignmentLineMm, style::frameLineMm, style::frameGrey;

void check(cairo_status_t status) {
    if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error(std::string("cairo: ") + cairo_status_to_string(status));
}

cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
    try {
        static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
    } catch (...) {
        return CAIRO_STATUS_NO_MEMORY;  // no exception may cross cairo's C frames
    }
}

// cairo's font caches and fontconfig's configuration would live to the end
// of the process; a run makes one template, so they go with it, which also
// leaves a leak checker nothing to report. Made before the surface, it ends
// after every cairo object, as letting the caches go requires.
struct FontCachesRelease {
    FontCachesRelease() = default;
    FontCachesRelease(const FontCachesRelease&) = delete;
    FontCachesRelease& operator=(const FontCachesRelease&) = delete;
    ~FontCachesRelease() {
        cairo_debug_reset_static_data();
        FcFini();
    }
};

struct SurfaceCloser {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextCloser {
    void operator()(cairo_t* c) const { cairo_destroy(c); }
};

// Where a piece of wall lands on the page.
PaperRect onPaper(const SheetView& view, const WallArea& wall) {
    const PaperPoint topLeft = view.toPaper({wall.left, wall.top});
    const PaperPoint bottomRight = view.toPaper({wall.right, wall.bottom});
    return {topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
}

std::string sheetOf(long page, long pages) { return trf("foglio %s di %s", {std::to_string(page), std::to_string(pages)}); }

std::string rowAndColumn(long row, long column) {
    return trf("riga %s, colonna %s", {std::to_string(row), std::to_string(column)});
}

// The foot of every sheet: its name, how to print it, and the bar that shows
// whether it was printed at 100% across; the upright bar, for the paper
// feed, in the left margin beside the drawing.
void footer(PdfCanvas& canvas, const PageTiling& tiling, const std::string& name) {
    const PaperRect& f = tiling.drawingFrame;
    const double top = f.top + f.height;
    canvas.text({f.left, top + 0.65}, 0.35, name, TextAlign::Left, true);
    canvas.text({f.left, top + 1.2}, 0.25, tr("stampare al 100%: le due barre misurano 10 cm"), TextAlign::Left);
    canvas.scaleBar({f.left + f.width - style::scaleBarCm, top + 0.55}, style::scaleBarCm, 0.15, 0.25, "10 cm");
    canvas.uprightScaleBar({style::uprightBarFromEdgeCm, f.top + (f.height - style::scaleBarCm) / 2}, style::scaleBarCm,
                           0.15);
}

// In the margins of a tile, never over the drawing: the number of the
// printed sheet beyond each edge, and the trim marks in line with where
// each overlap with a neighbour begins.
void edges(PdfCanvas& canvas, const PageTiling& tiling, const PageTile& tile) {
    const PaperRect& f = tiling.drawingFrame;
    const PaperSize& paper = tiling.paper;
    const double right = f.left + f.width, bottom = f.top + f.height;
    const auto neighbour = [&](int dr, int dc) { return tiling.tileAt(tile.row + dr, tile.column + dc); };
    const auto number = [&](int dr, int dc, const char* arrow, PaperPoint at) {
        const PageTile* n = neighbour(dr, dc);
        if (n && n->printed) canvas.centredText(at, style::neighbourNumberCm, arrow + std::to_string(n->sheet));
    };
    number(-1, 0, "↑ ", {f.left + f.width / 2, sheetMarginCm / 2});
    number(1, 0, "↓ ", {f.left + f.width / 2, paper.height - sheetMarginCm / 2});
    number(0, -1, "← ", {sheetMarginCm / 2, f.top + style::sideNumberBelowTopCm});
    number(0, 1, "→ ", {paper.width - sheetMarginCm / 2, f.top + style::sideNumberBelowTopCm});
    const double in = style::trimMarkFromEdgeCm, out = style::trimMarkFromEdgeCm + style::trimMarkCm;
    const auto across = [&](double x) {  // a cut upright at x: marks above and below the drawing
        canvas.line({x, in}, {x, out}, style::trimMarkMm);
        canvas.line({x, paper.height - in}, {x, paper.height - out}, style::trimMarkMm);
    };
    const auto along = [&](double y) {  // a cut across at y: marks left and right of it
        canvas.line({in, y}, {out, y}, style::trimMarkMm);
        canvas.line({paper.width - in, y}, {paper.width - out, y}, style::trimMarkMm);
    };
    if (neighbour(0, -1)) across(f.left + sheetOverlapCm);
    if (neighbour(0, 1)) across(right - sheetOverlapCm);
    if (neighbour(-1, 0)) along(f.top + sheetOverlapCm);
    if (neighbour(1, 0)) along(bottom - sheetOverlapCm);
}

// The name at a tile's foot: its place in the grid and in the document,
// after what it is a sheet of ("" for the dial).
std::string tileName(const PageTiling& tiling, const PageTile& tile, long pages, const std::string& of) {
    if (pages == 1) return tr("foglio unico");
    const std::string place = tiling.tiles.size() == 1 ? std::string() : rowAndColumn(tile.row, tile.column) + " · ";
    return (of.empty() ? "" : of + " · ") + place + sheetOf(tile.sheet, pages);
}

void tilePage(PdfCanvas& canvas, const SheetIndex& index, const PageTiling& tiling, const PageTile& tile,
              const std::string& name) {
    const Drawing& drawing = index.drawing();
    const SheetView view = tiling.tileView(tile);
    {
        const PdfCanvas::Clip clip(canvas, tiling.drawingFrame);
        canvas.drawing(index, view, tile.wall, 1);
        if (titleBlockMeets(drawing.title, tile.wall)) canvas.titleBlock(drawing.title, view);
    }
    canvas.rectangle(tiling.drawingFrame, frameLineMm, frameGrey);
    for (const WallPoint& m : tile.alignmentMarks) canvas.registrationMark(view.toPaper(m), alignmentArmMm, alignmentLineMm);
    edges(canvas, tiling, tile);
    footer(canvas, tiling, name);
}

std::string centimetres(double cm) { return std::to_string(std::lround(std::ceil(cm))); }

// The whole dial small, with the grid of every sheet: the printed ones by
// their numbers, the others marked as not printed.
void mapPage(PdfCanvas& canvas, const SheetIndex& index, const PageTiling& tiling, const std::string& gnomonSheets,
             long pages, const std::vector<std::string>& titleLines) {
    const Drawing& drawing = index.drawing();
    const AssemblyMap& map = *tiling.map;
    const PaperRect& f = tiling.drawingFrame;
    const long printed = tiling.sheetCount() - 1;
    const WallArea size = drawing.extent();
    canvas.text({f.left, f.top + 0.55}, 0.5, tr("Schema di montaggio"), TextAlign::Left, true);
    canvas.text({f.left, f.top + 1.1}, 0.3,
                trf("%s righe × %s colonne di fogli a grandezza naturale, sovrapposti di 1 cm; %s stampati, gli altri "
                    "senza disegno",
                    {std::to_string(tiling.rows), std::to_string(tiling.columns), std::to_string(printed)}),
                TextAlign::Left);
    canvas.text({f.left, f.top + 1.6}, 0.3,
                trf("disegno di %s × %s cm; scala di questo schema 1:%s; far coincidere le croci dei fogli vicini",
                    {centimetres(size.width()), centimetres(size.height()),
                     std::to_string(std::lround(1 / map.view.scale))}),
                TextAlign::Left);
    if (!gnomonSheets.empty()) canvas.text({f.left + f.width, f.top + 0.55}, 0.3, gnomonSheets, TextAlign::Right);
    {
        const PdfCanvas::Clip clip(canvas, onPaper(map.view, map.covered));
        canvas.drawing(index, map.view, map.covered, mapLineScale);
    }
    const double tileWidth = tiling.drawingFrame.width * map.view.scale;
    const double numberFont = std::min(0.6, tileWidth / 4), nameFont = std::min(0.25, tileWidth / 10);
    for (const PageTile& t : tiling.tiles) {
        const PaperRect sheet = onPaper(map.view, t.wall);
        canvas.rectangle(sheet, 0.25, 0.35);
        const PaperPoint centre{sheet.left + sheet.width / 2, sheet.top + sheet.height / 2};
        // Grey, so that the dial shows through its sheets' names.
        if (t.printed) {
            canvas.centredText(centre, numberFont, std::to_string(t.sheet), mapNameGrey);
            canvas.centredText({centre.x, centre.y + numberFont}, nameFont, rowAndColumn(t.row, t.column), mapNameGrey);
        } else {
            canvas.centredText(centre, nameFont, tr("non stampato"), mapNameGrey);
        }
    }
    // The title block's lines, readable, in the room the map leaves; not the
    // block itself, whose bar would not measure what its note says here.
    const double below = map.view.toPaper({map.covered.left, map.covered.bottom}).y;
    for (std::size_t i = 0; i < titleLines.size(); ++i) {
        const double baseline = below + mapDataLineCm * (static_cast<double>(i) + 1.5);
        if (baseline > f.top + f.height) break;
        canvas.text({f.left, baseline}, mapDataFontCm, titleLines[i], TextAlign::Left);
    }
    footer(canvas, tiling, std::string(tr("schema di montaggio")) + " · " + sheetOf(1, pages));
}

}  // namespace

std::string templatePdf(const Drawing& drawing, const PaperLayout& layout, const Drawing* gnomonSheet) {
    PageTiling tiling = tilePages(drawing.extent(), layout);
    // On paper the title block lies whole on one sheet.
    Drawing onSheets = drawing;
    onSheets.title = titleBlockOnOneSheet(drawing.title, tiling);
    const SheetIndex index(onSheets);
    chooseSheets(tiling, index, 1);
    // The gnomon's sheets follow the dial's, at true scale too; the map names them.
    std::optional<PageTiling> gnomonTiling =
        gnomonSheet ? std::optional(tilePages(gnomonSheet->extent(), layout)) : std::nullopt;
    const std::optional<SheetIndex> gnomonIndex = gnomonSheet ? std::optional<SheetIndex>(std::in_place, *gnomonSheet)
                                                              : std::nullopt;
    if (gnomonTiling) {
        chooseSheets(*gnomonTiling, *gnomonIndex, tiling.sheetCount() + 1);
        gnomonTiling->map.reset();  // the dial's map names them
    }
    const long gnomonPages = gnomonTiling ? gnomonTiling->sheetCount() : 0;
    const long pages = tiling.sheetCount() + gnomonPages;
    const std::string gnomonSheets =
        gnomonPages == 0   ? ""
        : gnomonPages == 1 ? trf("foglio %s: sagoma dello gnomone", {std::to_string(pages)})
                           : trf("fogli %s-%s: sagoma dello gnomone", {std::to_string(tiling.sheetCount() + 1), std::to_string(pages)});
    std::string bytes;
    const FontCachesRelease release;
    std::unique_ptr<cairo_surface_t, SurfaceCloser> surface(cairo_pdf_surface_create_for_stream(
        appendBytes, &bytes, tiling.paper.width * pointsPerCm, tiling.paper.height * pointsPerCm));
    check(cairo_surface_status(surface.get()));
    const std::string title = drawing.documentName.empty() ? tr("Modello del quadrante a grandezza naturale") : drawing.documentName;
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_TITLE, title.c_str());
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATOR, "meridiana " MERIDIANA_VERSION);
    {
        std::unique_ptr<cairo_t, ContextCloser> cr(cairo_create(surface.get()));
        check(cairo_status(cr.get()));
        PdfCanvas canvas(cr.get());
        if (tiling.map) {
            mapPage(canvas, index, tiling, gnomonSheets, pages, drawing.title.lines);
            cairo_show_page(cr.get());
        }
        for (const PageTile& tile : tiling.tiles) {
            if (!tile.printed) continue;
            tilePage(canvas, index, tiling, tile, tileName(tiling, tile, pages, ""));
            cairo_show_page(cr.get());
        }
        if (gnomonTiling) {
            for (const PageTile& tile : gnomonTiling->tiles) {
                if (!tile.printed) continue;
                tilePage(canvas, *gnomonIndex, *gnomonTiling, tile,
                         tileName(*gnomonTiling, tile, pages, tr("sagoma dello gnomone")));
                cairo_show_page(cr.get());
            }
        }
        check(cairo_status(cr.get()));
    }
    cairo_surface_finish(surface.get());
    check(cairo_surface_status(surface.get()));
    return bytes;
}

}  // namespace meridiana
