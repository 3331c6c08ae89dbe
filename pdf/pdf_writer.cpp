#include "pdf/pdf_writer.hpp"

#include <cairo-pdf.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <cmath>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "drawing/page_tiling.hpp"
#include "drawing/sheet_content.hpp"
#include "drawing/template_style.hpp"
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

std::string sheetOf(long page, long pages) { return "foglio " + std::to_string(page) + " di " + std::to_string(pages); }

// The foot of every sheet: its name, how to print it, and the bar that shows
// whether it was printed at 100%.
void footer(PdfCanvas& canvas, const PageTiling& tiling, const std::string& name) {
    const PaperRect& f = tiling.drawingFrame;
    const double top = f.top + f.height;
    canvas.text({f.left, top + 0.65}, 0.35, name, TextAlign::Left, true);
    canvas.text({f.left, top + 1.2}, 0.25, "stampare al 100%: la barra misura 10 cm", TextAlign::Left);
    canvas.scaleBar({f.left + f.width - style::scaleBarCm, top + 0.55}, style::scaleBarCm, 0.15, 0.25, "10 cm");
}

// The name at a tile's foot: its place in the grid and in the document,
// after what it is a sheet of ("" for the dial).
std::string tileName(const PageTiling& tiling, const PageTile& tile, long page, long pages, const std::string& of) {
    if (pages == 1) return "foglio unico";
    const std::string place = tiling.tiles.size() == 1 ? std::string()
                                                       : "riga " + std::to_string(tile.row) + ", colonna " +
                                                             std::to_string(tile.column) + " · ";
    return (of.empty() ? "" : of + " · ") + place + sheetOf(page, pages);
}

void tilePage(PdfCanvas& canvas, const Drawing& drawing, const PageTiling& tiling, const PageTile& tile,
              const std::string& name) {
    const SheetView view = tiling.tileView(tile);
    {
        const PdfCanvas::Clip clip(canvas, tiling.drawingFrame);
        canvas.drawing(drawing, view, tile.wall, 1);
        if (titleBlockMeets(drawing.title, tile.wall)) canvas.titleBlock(drawing.title, view);
        if (drawing.uprightScaleBarTop) canvas.uprightScaleBar(view.toPaper(*drawing.uprightScaleBarTop), uprightScaleBarCm, 0.2);
    }
    canvas.rectangle(tiling.drawingFrame, frameLineMm, frameGrey);
    for (const WallPoint& m : tile.alignmentMarks) canvas.registrationMark(view.toPaper(m), alignmentArmMm, alignmentLineMm);
    footer(canvas, tiling, name);
}

// The whole dial small, with every sheet's outline and name on it.
void mapPage(PdfCanvas& canvas, const Drawing& drawing, const PageTiling& tiling, const std::string& gnomonSheets,
             long pages) {
    const AssemblyMap& map = *tiling.map;
    const PaperRect& f = tiling.drawingFrame;
    canvas.text({f.left, f.top + 0.55}, 0.5, "Schema di montaggio", TextAlign::Left, true);
    canvas.text({f.left, f.top + 1.1}, 0.3,
                std::to_string(tiling.rows) + " righe × " + std::to_string(tiling.columns) +
                    " colonne di fogli a grandezza naturale, sovrapposti di 1 cm",
                TextAlign::Left);
    canvas.text({f.left, f.top + 1.6}, 0.3,
                "scala di questo schema 1:" + std::to_string(std::lround(1 / map.view.scale)) +
                    "; far coincidere le croci dei fogli vicini",
                TextAlign::Left);
    if (!gnomonSheets.empty()) canvas.text({f.left + f.width, f.top + 0.55}, 0.3, gnomonSheets, TextAlign::Right);
    {
        const PdfCanvas::Clip clip(canvas, onPaper(map.view, map.covered));
        canvas.drawing(drawing, map.view, map.covered, mapLineScale);
    }
    const double tileWidth = tiling.drawingFrame.width * map.view.scale;
    const double numberFont = std::min(0.6, tileWidth / 4), nameFont = std::min(0.25, tileWidth / 10);
    for (std::size_t i = 0; i < tiling.tiles.size(); ++i) {
        const PageTile& t = tiling.tiles[i];
        const PaperRect sheet = onPaper(map.view, t.wall);
        canvas.rectangle(sheet, 0.25, 0.35);
        const PaperPoint centre{sheet.left + sheet.width / 2, sheet.top + sheet.height / 2};
        // Grey, so that the dial shows through its sheets' names.
        canvas.centredText(centre, numberFont, std::to_string(i + 2), mapNameGrey);  // the map is sheet 1
        canvas.centredText({centre.x, centre.y + numberFont}, nameFont,
                           "riga " + std::to_string(t.row) + ", colonna " + std::to_string(t.column), mapNameGrey);
    }
    // The title block's lines, readable, in the room the map leaves; not the
    // block itself, whose bar would not measure what its note says here.
    const double below = map.view.toPaper({map.covered.left, map.covered.bottom}).y;
    for (std::size_t i = 0; i < drawing.title.lines.size(); ++i) {
        const double baseline = below + mapDataLineCm * (static_cast<double>(i) + 1.5);
        if (baseline > f.top + f.height) break;
        canvas.text({f.left, baseline}, mapDataFontCm, drawing.title.lines[i], TextAlign::Left);
    }
    footer(canvas, tiling, "schema di montaggio · " + sheetOf(1, pages));
}

}  // namespace

std::string templatePdf(const Drawing& drawing, const PaperLayout& layout, const Drawing* gnomonSheet) {
    const PageTiling tiling = tilePages(drawing.extent(), layout);
    // The gnomon's sheets follow the dial's, at true scale too; the map names them.
    const std::optional<PageTiling> gnomonTiling =
        gnomonSheet ? std::optional(tilePages(gnomonSheet->extent(), layout)) : std::nullopt;
    const long gnomonPages = gnomonTiling ? static_cast<long>(gnomonTiling->tiles.size()) : 0;
    const long pages = tiling.sheetCount() + gnomonPages;
    const std::string gnomonSheets =
        gnomonPages == 0   ? ""
        : gnomonPages == 1 ? "foglio " + std::to_string(pages) + ": sagoma dello gnomone"
                           : "fogli " + std::to_string(tiling.sheetCount() + 1) + "-" + std::to_string(pages) +
                                 ": sagoma dello gnomone";
    std::string bytes;
    const FontCachesRelease release;
    std::unique_ptr<cairo_surface_t, SurfaceCloser> surface(cairo_pdf_surface_create_for_stream(
        appendBytes, &bytes, tiling.paper.width * pointsPerCm, tiling.paper.height * pointsPerCm));
    check(cairo_surface_status(surface.get()));
    const std::string title = drawing.documentName.empty() ? "Modello del quadrante a grandezza naturale" : drawing.documentName;
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_TITLE, title.c_str());
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATOR, "meridiana " MERIDIANA_VERSION);
    {
        std::unique_ptr<cairo_t, ContextCloser> cr(cairo_create(surface.get()));
        check(cairo_status(cr.get()));
        PdfCanvas canvas(cr.get());
        long page = 1;
        if (tiling.map) {
            mapPage(canvas, drawing, tiling, gnomonSheets, pages);
            cairo_show_page(cr.get());
            ++page;
        }
        for (const PageTile& tile : tiling.tiles) {
            tilePage(canvas, drawing, tiling, tile, tileName(tiling, tile, page, pages, ""));
            ++page;
            cairo_show_page(cr.get());
        }
        if (gnomonTiling) {
            for (const PageTile& tile : gnomonTiling->tiles) {
                tilePage(canvas, *gnomonSheet, *gnomonTiling, tile,
                         tileName(*gnomonTiling, tile, page, pages, "sagoma dello gnomone"));
                ++page;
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
