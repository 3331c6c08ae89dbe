#include "pdf/pdf_writer.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "drawing/template_builder.hpp"
#include "support/reference_sites.hpp"

// The PDF is read back as a user's tools read it: poppler's pdfinfo for the
// pages and their size, pdftotext for the words, pdftoppm for the pixels.
namespace meridiana {
namespace {

// A dial-like drawing made by hand, width × height cm with the gnomon's foot
// a quarter down: hour lines fanning from the foot (kept inside the area),
// an equinox line, a grid, a dashed substyle, the marks, hour labels and a
// title block at the lower left.
Drawing fixture(double width, double height) {
    Drawing d;
    d.area = {-width / 2, height / 4, width / 2, height / 4 - height};
    const double reach = std::min(width / 2, 3 * height / 4) - 1;
    for (int hour = 9; hour <= 15; ++hour) {
        const double a = (hour - 12) * 15 * M_PI / 180;
        d.lines.push_back({LineKind::HourLine, "hour-" + std::to_string(hour), false,
                           {{0, 0}, {reach * std::sin(a), -reach * std::cos(a)}}});
        d.labels.push_back({LabelKind::Hour, {reach * std::sin(a), -reach * std::cos(a)}, std::to_string(hour), 1});
    }
    d.lines.push_back({LineKind::DateLine, "equinox", false, {{-width / 2, -1}, {width / 2, -1}}});
    // A grid every 10 cm, from half a centimetre inside the area, so that
    // every sheet holds part of the drawing and is printed.
    for (double x = -width / 2 + 0.5; x < width / 2; x += 10) {
        d.lines.push_back({LineKind::DateLine, "grid", false, {{x, height / 4}, {x, height / 4 - height}}});
    }
    for (double y = height / 4 - 0.5; y > height / 4 - height; y -= 10) {
        d.lines.push_back({LineKind::DateLine, "grid", false, {{-width / 2, y}, {width / 2, y}}});
    }
    d.lines.push_back({LineKind::Substyle, "substyle", true, {{0, height / 4}, {0, 0}}});
    d.marks.push_back({MarkKind::GnomonFoot, {0, 0}});
    d.marks.push_back({MarkKind::RadialPoint, {0, 2}});
    const double left = -width / 2 + 1, bottom = height / 4 - height;
    d.title.topLeft = {left, bottom + 7};
    d.title.lineHeightCm = 0.8;
    d.title.lines = {"latitudine 45°", "longitudine 12.5°"};
    d.title.scaleBarStart = {left, bottom + 2};
    d.title.scaleBarLengthCm = 10;
    d.title.scaleBarNote = "stampare al 100%";
    return d;
}

class PdfReadBack : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "meridiana-pdf-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::string write(const Drawing& d, const PaperLayout& layout) {
        const std::string path = (dir_ / "template.pdf").string();
        std::ofstream(path, std::ios::binary) << templatePdf(d, layout);
        return path;
    }
    // What command prints on standard output; the test fails unless it exits 0.
    static std::string run(const std::string& command) {
        std::string out;
        FILE* pipe = popen(command.c_str(), "r");
        if (!pipe) return out;
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
        EXPECT_EQ(pclose(pipe), 0) << command;
        return out;
    }
    std::string pageText(const std::string& pdf, int page) {
        const std::string p = std::to_string(page);
        return run("pdftotext -f " + p + " -l " + p + " " + pdf + " -");
    }
    // One page in grey at dpi, without anti-aliasing so a bar's edges are
    // whole pixels: width, height and the pixels row by row.
    struct Grey {
        int width = 0, height = 0;
        std::string pixels;
    };
    Grey render(const std::string& pdf, int page, int dpi) {
        const std::string p = std::to_string(page), out = (dir_ / "page").string();
        run("pdftoppm -gray -aa no -aaVector no -singlefile -r " + std::to_string(dpi) + " -f " + p + " -l " + p + " " +
            pdf + " " + out);
        std::ifstream in(out + ".pgm", std::ios::binary);
        std::string magic;
        int maxValue = 0;
        Grey g;
        in >> magic >> g.width >> g.height >> maxValue;
        in.get();
        EXPECT_EQ(magic, "P5");
        EXPECT_EQ(maxValue, 255);
        g.pixels.resize(static_cast<std::size_t>(g.width) * g.height);
        in.read(g.pixels.data(), static_cast<std::streamsize>(g.pixels.size()));
        EXPECT_TRUE(in) << "short PGM";
        return g;
    }

    // The page's pixels turned a quarter, so that upright bars read as bars across.
    static Grey transposed(const Grey& g) {
        Grey t{g.height, g.width, std::string(g.pixels.size(), '\xff')};
        for (int y = 0; y < g.height; ++y) {
            for (int x = 0; x < g.width; ++x) t.pixels[static_cast<std::size_t>(x) * t.width + y] = g.pixels[static_cast<std::size_t>(y) * g.width + x];
        }
        return t;
    }

private:
    std::filesystem::path dir_;
};

// The lengths in pixels of the page's bars: dark runs of at least minLength
// pixels that repeat, same start and end, on at least minRows rows one under
// the other (a line of the drawing is one to three rows thick; a bar is more).
std::vector<int> barLengths(const std::string& pixelsRowByRow, int width, int height, int minLength, int minRows) {
    struct Streak {
        int lastRow = -2, rows = 0, longest = 0;
    };
    std::map<std::pair<int, int>, Streak> runs;
    for (int y = 0; y < height; ++y) {
        const char* row = pixelsRowByRow.data() + static_cast<std::size_t>(y) * width;
        for (int x = 0; x < width;) {
            if (static_cast<unsigned char>(row[x]) >= 128) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < width && static_cast<unsigned char>(row[x]) < 128) ++x;
            if (x - start < minLength) continue;
            Streak& s = runs[{start, x}];
            s.rows = s.lastRow == y - 1 ? s.rows + 1 : 1;
            s.lastRow = y;
            s.longest = std::max(s.longest, s.rows);
        }
    }
    std::vector<int> lengths;
    for (const auto& [run, streak] : runs) {
        if (streak.longest >= minRows) lengths.push_back(run.second - run.first);
    }
    return lengths;
}

double millimetres(double points) { return points * 25.4 / 72; }

TEST_F(PdfReadBack, PagesAndPaperSizeAsPdfinfoReadsThem) {
    // Sheets worked by hand in the tiling's test: the tiles and, when more
    // than one, the assembly map.
    const struct {
        double width, height;
        PaperLayout layout;
        int pages;
        double widthMm, heightMm;
    } cases[] = {
        {100, 68.9, {Paper::A4, false}, 19, 210, 297},
        {100, 68.9, {Paper::A4, true}, 21, 297, 210},
        {100, 68.9, {Paper::A3, false}, 9, 297, 420},
        {37, 24.44, {Paper::Letter, false}, 3, 215.9, 279.4},
        {15, 20, {Paper::A4, false}, 1, 210, 297},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.width << " x " << c.height << " on " << c.widthMm << " x " << c.heightMm);
        const std::string pdf = write(fixture(c.width, c.height), c.layout);
        std::istringstream info(run("pdfinfo -f 1 -l 1000 " + pdf));
        int pages = -1, sized = 0;
        for (std::string line; std::getline(info, line);) {
            if (line.rfind("Pages:", 0) == 0) pages = std::stoi(line.substr(6));
            double w = 0, h = 0;
            int page = 0;
            if (std::sscanf(line.c_str(), "Page %d size: %lf x %lf pts", &page, &w, &h) == 3) {
                ++sized;
                EXPECT_NEAR(millimetres(w), c.widthMm, 0.01) << "page " << page;
                EXPECT_NEAR(millimetres(h), c.heightMm, 0.01) << "page " << page;
            }
        }
        EXPECT_EQ(pages, c.pages);
        EXPECT_EQ(sized, c.pages);
    }
}

// At 127 dots per inch 10 cm are 500 pixels.
TEST_F(PdfReadBack, EveryScaleBarMeasuresTenCentimetres) {
    const struct {
        double width, height;
        int page;
        std::size_t bars;  // the sheet's own, and the title block's where it lies
    } cases[] = {
        {15, 20, 1, 2},      // one sheet with everything on it
        {100, 68.9, 1, 1},   // the assembly map: the title block shrunk
        {100, 68.9, 3, 1},   // riga 1, colonna 2: no title block
        {100, 68.9, 14, 2},  // riga 3, colonna 1: the title block at the lower left
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.width << " x " << c.height << " page " << c.page);
        const std::string pdf = write(fixture(c.width, c.height), {Paper::A4, false});
        const Grey g = render(pdf, c.page, 127);
        EXPECT_NEAR(g.width, 1050, 1);  // 21 cm; pdftoppm rounds up
        EXPECT_NEAR(g.height, 1485, 1);
        const std::vector<int> bars = barLengths(g.pixels, g.width, g.height, 200, 5);
        EXPECT_EQ(bars.size(), c.bars);
        for (int length : bars) EXPECT_NEAR(length, 500, 1);
    }
}

// Dark pixels in the square of side 2·half pixels centred on (cx, cy).
int darkAround(const std::string& pixels, int width, int cx, int cy, int half) {
    int dark = 0;
    for (int y = cy - half; y < cy + half; ++y) {
        for (int x = cx - half; x < cx + half; ++x) dark += static_cast<unsigned char>(pixels[y * width + x]) < 128;
    }
    return dark;
}

// The registration crosses sit half an overlap inside the drawing's frame
// (1 cm margins): at 1.5 cm from the sheet's edges, 75 pixels at 127 dpi,
// in each corner whose strip a neighbour shares.
TEST_F(PdfReadBack, RegistrationCrossesWhereNeighboursShareTheStrip) {
    const std::string pdf = write(fixture(100, 68.9), {Paper::A4, false});
    const int right = 1050 - 75, bottom = 1485 - 75 - 75;  // the frame ends 1.5 cm (footer) above the margin
    const struct {
        int page;
        bool topLeft, topRight, bottomLeft, bottomRight;
    } cases[] = {
        {2, false, true, true, true},   // riga 1, colonna 1: neighbours right and below
        {3, true, true, true, true},    // riga 1, colonna 2
        {19, true, true, true, false},  // riga 3, colonna 6: neighbours left and above
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "page " << c.page);
        const Grey g = render(pdf, c.page, 127);
        const std::pair<int, int> corners[] = {{75, 75}, {right, 75}, {75, bottom}, {right, bottom}};
        const bool expected[] = {c.topLeft, c.topRight, c.bottomLeft, c.bottomRight};
        for (int i = 0; i < 4; ++i) {
            const int dark = darkAround(g.pixels, g.width, corners[i].first, corners[i].second, 20);
            if (expected[i]) {
                EXPECT_GT(dark, 60) << "corner " << i;  // two 40-pixel arms and a ring
            } else {
                EXPECT_EQ(dark, 0) << "corner " << i;
            }
        }
    }
}

// Trim marks in the top and bottom margins, in line with where the overlap
// with a neighbour begins, 1 cm inside the frame (at 2 cm and 19 cm from
// the sheet's left edge, pixels 100 and 950 at 127 dpi): on the first
// sheet of a row only at its right, on the second at both sides.
TEST_F(PdfReadBack, TrimMarksWhereTheOverlapBegins) {
    const std::string pdf = write(fixture(100, 68.9), {Paper::A4, false});
    const struct {
        int page;
        bool left, right;
    } cases[] = {{2, false, true}, {3, true, true}, {7, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "page " << c.page);
        const Grey g = render(pdf, c.page, 127);
        // Top margin: from 0.4 to 0.85 cm down, pixels 20 to 42.
        EXPECT_EQ(darkAround(g.pixels, g.width, 100, 31, 4) > 0, c.left);
        EXPECT_EQ(darkAround(g.pixels, g.width, 950, 31, 4) > 0, c.right);
        // Bottom margin, as far from the bottom edge.
        EXPECT_EQ(darkAround(g.pixels, g.width, 100, g.height - 31, 4) > 0, c.left);
        EXPECT_EQ(darkAround(g.pixels, g.width, 950, g.height - 31, 4) > 0, c.right);
    }
}

// Pens on paper, from the template style: the noon line 0.7 mm, other hour
// lines 0.5 mm, date lines and half hours 0.35 mm, quarter hours 0.25 mm,
// the substyle dashed 4 mm on, 2 mm off. Upright lines on one sheet
// rendered at 254 dpi, where a pixel is a tenth of a millimetre.
TEST_F(PdfReadBack, LinesKeepTheirPensAndDashes) {
    Drawing d;
    d.area = {-7.5, 5, 7.5, -15};  // one A4 sheet: the frame's wall starts at x −9.5, y 8.1
    const struct {
        LineKind kind;
        HourRank rank;
        bool dashed;
        double x;  // cm on the wall
        int minWidth, maxWidth;
    } lines[] = {
        {LineKind::HourLine, HourRank::Whole, false, -6, 4, 6},
        {LineKind::DateLine, HourRank::Whole, false, -4, 3, 4},
        {LineKind::MinorHourLine, HourRank::Quarter, false, -2, 2, 3},
        {LineKind::Substyle, HourRank::Whole, true, 2, 2, 4},
        {LineKind::HourLine, HourRank::Noon, false, -8, 6, 8},
        {LineKind::Analemma, HourRank::Half, false, -1, 3, 4},
    };
    for (const auto& l : lines) d.lines.push_back({l.kind, "line", l.dashed, {{l.x, 4}, {l.x, -5}}, l.rank});
    const Grey g = render(write(d, {Paper::A4, false}), 1, 254);
    const auto dark = [&](int x, int y) { return static_cast<unsigned char>(g.pixels[y * g.width + x]) < 128; };
    // Wall cm to pixels: 1 cm of margin, then the frame's wall.
    const auto pixelX = [](double x) { return static_cast<int>(std::lround((1 + x + 9.5) * 100)); };
    const auto pixelY = [](double y) { return static_cast<int>(std::lround((1 + 8.1 - y) * 100)); };
    for (const auto& l : lines) {
        SCOPED_TRACE(::testing::Message() << "line at x " << l.x);
        const int column = pixelX(l.x);
        int width = 0;
        for (int x = column - 10; x <= column + 10; ++x) width += dark(x, pixelY(0));
        // Along the line from y 3 to y −4, clear of its round ends.
        int rows = 0, darkRows = 0;
        for (int y = pixelY(3); y < pixelY(-4); ++y, ++rows) darkRows += dark(column, y);
        const double share = static_cast<double>(darkRows) / rows;
        if (l.dashed) {
            EXPECT_GT(share, 0.5);
            EXPECT_LT(share, 0.8);
        } else {
            EXPECT_GE(width, l.minWidth);
            EXPECT_LE(width, l.maxWidth);
            EXPECT_EQ(share, 1.0);
        }
    }
}

TEST_F(PdfReadBack, SheetsAreNamedAsPdftotextReadsThem) {
    const std::string many = write(fixture(100, 68.9), {Paper::A4, false});
    EXPECT_NE(pageText(many, 1).find("Schema di montaggio"), std::string::npos);
    EXPECT_NE(pageText(many, 1).find("3 righe × 6 colonne"), std::string::npos);
    EXPECT_NE(pageText(many, 3).find("riga 1, colonna 2 · foglio 3 di 19"), std::string::npos);
    EXPECT_NE(pageText(many, 19).find("riga 3, colonna 6 · foglio 19 di 19"), std::string::npos);
    EXPECT_NE(pageText(many, 14).find("latitudine 45°"), std::string::npos);
    // In the margins, the numbers of the printed sheets beyond each edge:
    // the map is 1, the 3 × 6 sheets follow row by row from 2.
    std::string second = pageText(many, 3);  // riga 1, colonna 2
    std::erase(second, ' ');                  // pdftotext may or may not keep the thin space
    for (const char* neighbour : {"←2\n", "→4\n", "↓9\n"}) EXPECT_NE(second.find(neighbour), std::string::npos) << neighbour;
    EXPECT_EQ(second.find("↑"), std::string::npos);
    const std::string one = write(fixture(15, 20), {Paper::A4, false});
    const std::string text = pageText(one, 1);
    EXPECT_NE(text.find("foglio unico"), std::string::npos);
    EXPECT_NE(text.find("longitudine 12.5°"), std::string::npos);
    EXPECT_NE(text.find("stampare al 100%"), std::string::npos);
    EXPECT_EQ(text.find("riga"), std::string::npos);
}

// Latitude 45, longitude 12.5, a wall declining 30° East, a 20 cm gnomon:
// the screen's frame at full size is 199.375 × 138.19 cm, on A4 sheets
// ⌈198.375 / 18⌉ = 12 columns and ⌈137.19 / 25.2⌉ = 6 rows, 72 sheets, of
// which only those that hold part of the dial are printed, after the map.
TEST_F(PdfReadBack, ARealDialPrintsOnlyTheSheetsThatHoldPartOfIt) {
    const DialState s = testing::derived({45, 12.5f, 60, 20, 1});
    TemplateOptions options;
    options.area = screenFrameArea(s.gnomonLength);
    const Drawing drawing = buildTemplate(s, options);
    ASSERT_FALSE(drawing.title.lines.empty());
    const std::string pdf = write(drawing, {Paper::A4, false});
    const std::string info = run("pdfinfo " + pdf);
    EXPECT_NE(info.find("Page size:       595.276 x 841.89 pts (A4)"), std::string::npos) << info;
    const std::size_t at = info.find("Pages:");
    ASSERT_NE(at, std::string::npos);
    const int pages = std::stoi(info.substr(at + 6));
    const std::string map = pageText(pdf, 1);
    EXPECT_NE(map.find("6 righe × 12 colonne"), std::string::npos);
    // The map: every sheet of the grid, printed by its number or marked.
    int skipped = 0;
    for (std::size_t p = map.find("non stampato"); p != std::string::npos; p = map.find("non stampato", p + 1)) ++skipped;
    EXPECT_GT(skipped, 0);
    EXPECT_EQ(pages - 1 + skipped, 72);
    EXPECT_NE(pageText(pdf, pages).find("foglio " + std::to_string(pages) + " di " + std::to_string(pages)),
              std::string::npos);
    for (const std::string& line : drawing.title.lines) {
        EXPECT_NE(map.find(line), std::string::npos) << line;  // the dial's data below the map
    }
    // Every printed sheet has ink of the drawing inside its frame, beyond
    // the frame's line and the registration crosses in its corners (1 cm
    // squares): at 72 dpi the frame runs from pixel 28 to 567 across and
    // from 28 to 771 down.
    int titlePage = 0;
    for (int page = 2; page <= pages; ++page) {
        SCOPED_TRACE(::testing::Message() << "page " << page);
        const Grey g = render(pdf, page, 72);
        const int left = 28 + 3, right = 567 - 3, top = 28 + 3, bottom = 771 - 3, corner = 28 + 2;
        int ink = 0;
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                const bool nearCorner = (x < left + corner || x > right - corner) && (y < top + corner || y > bottom - corner);
                if (!nearCorner) ink += static_cast<unsigned char>(g.pixels[static_cast<std::size_t>(y) * g.width + x]) < 128;
            }
        }
        EXPECT_GT(ink, 0);
        const std::string text = pageText(pdf, page);
        if (text.find("Latitudine") != std::string::npos) {
            EXPECT_EQ(titlePage, 0) << "the title block on two sheets";
            titlePage = page;
        }
    }
    // The title block whole on its one sheet: every word of every line.
    ASSERT_NE(titlePage, 0);
    const std::string text = pageText(pdf, titlePage);
    for (const std::string& line : drawing.title.lines) {
        std::istringstream words(line);
        for (std::string word; words >> word;) EXPECT_NE(text.find(word), std::string::npos) << word << " of " << line;
    }
}

// At 150 dots per inch 10 cm are 590.55 pixels: the bar across at the foot
// of a sheet and the title block's, and the upright one in its margin.
TEST_F(PdfReadBack, BothBarsMeasureTenCentimetres) {
    const std::string pdf = write(fixture(100, 68.9), {Paper::A4, false});
    for (const int page : {1, 3, 14}) {  // the map, a sheet, the sheet of the title block
        SCOPED_TRACE(::testing::Message() << "page " << page);
        const Grey g = render(pdf, page, 150);
        const std::vector<int> across = barLengths(g.pixels, g.width, g.height, 300, 5);
        const Grey turned = transposed(g);
        const std::vector<int> upright = barLengths(turned.pixels, turned.width, turned.height, 300, 5);
        EXPECT_EQ(across.size(), page == 14 ? 2u : 1u);
        EXPECT_EQ(upright.size(), 1u);
        for (int length : across) EXPECT_NEAR(length, 590.55, 1);
        for (int length : upright) EXPECT_NEAR(length, 590.55, 1);
    }
}

TEST_F(PdfReadBack, ADialOfThousandsOfSheetsIsRefused) {
    EXPECT_THROW(templatePdf(fixture(5000, 3000), {Paper::A4, false}), std::runtime_error);
}

}  // namespace
}  // namespace meridiana
