// A template's making for a wall that needs several A4 sheets (a 20 cm
// gnomon: about 2 x 1.4 m), split into the drawing model, its SVG text and
// its PDF, at the whole and the quarter hours.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "drawing/svg_writer.hpp"
#include "drawing/template_builder.hpp"
#include "geometry/dial_geometry.hpp"
#include "pdf/pdf_writer.hpp"

namespace meridiana {
namespace {

DialState largeWall(float gnomonLength = 20.0f) {
    DialState s;
    s.latitude = 45.0f;
    s.longitude = 12.5f;
    s.wallAzimuth = 60.0f;
    s.gnomonLength = gnomonLength;
    s.timeZone = 1.0f;
    deriveAngles(s);
    return s;
}

void templateModel(benchmark::State& state) {
    const DialState s = largeWall();
    const TemplateOptions options{static_cast<int>(state.range(0)), screenFrameArea(s.gnomonLength)};
    for (auto _ : state) benchmark::DoNotOptimize(buildTemplate(s, options));
}
BENCHMARK(templateModel)->Arg(60)->Arg(15)->Unit(benchmark::kMillisecond);

// The same wall read against a watch: thirteen analemmas of 365 days and
// the twelve month lines.
void meanTimeTemplateModel(benchmark::State& state) {
    const DialState s = largeWall();
    TemplateOptions options{60, screenFrameArea(s.gnomonLength)};
    options.meanTime = true;
    options.year = 2026;
    options.dateLines = DateLineSet::Months;
    for (auto _ : state) benchmark::DoNotOptimize(buildTemplate(s, options));
}
BENCHMARK(meanTimeTemplateModel)->Unit(benchmark::kMillisecond);

void templateSvgText(benchmark::State& state) {
    const DialState s = largeWall();
    const Drawing d = buildTemplate(s, TemplateOptions{static_cast<int>(state.range(0)), screenFrameArea(s.gnomonLength)});
    for (auto _ : state) benchmark::DoNotOptimize(templateSvg(d));
    state.counters["bytes"] = static_cast<double>(templateSvg(d).size());
}
BENCHMARK(templateSvgText)->Arg(60)->Arg(15)->Unit(benchmark::kMillisecond);

// The PDF (cairo) on A4: 12 × 6 sheets and the assembly map.
void templatePdfPages(benchmark::State& state) {
    const DialState s = largeWall();
    const Drawing d = buildTemplate(s, TemplateOptions{static_cast<int>(state.range(0)), screenFrameArea(s.gnomonLength)});
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string pdf = templatePdf(d, {Paper::A4, false});
        bytes = pdf.size();
        benchmark::DoNotOptimize(pdf.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(templatePdfPages)->Arg(60)->Arg(15)->Unit(benchmark::kMillisecond);

// The sheet limit: a 112 cm gnomon over the screen's frame, on letter paper,
// with the analemmas of every quarter hour and the month lines. The target:
// the PDF within 10 times the SVG of the same drawing, each file made from
// the values as the command line makes it (the model, then the writer),
// timed side by side in one run (counter ratio), and within 10,000,000
// bytes (pdf_bytes). writer_ratio compares the writers alone.
void sheetLimitPdfAgainstSvg(benchmark::State& state) {
    const DialState s = largeWall(112.0f);
    TemplateOptions options{15, WallArea{-559.945, 194.425, 556.445, -579.388}};
    options.meanTime = true;
    options.year = 2026;
    options.dateLines = DateLineSet::Months;
    using Clock = std::chrono::steady_clock;
    const auto seconds = [](Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double>(b - a).count(); };
    double svgSeconds = 0, pdfSeconds = 0, svgWriter = 0, pdfWriter = 0;
    std::size_t pdfBytes = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        const Drawing forSvg = buildTemplate(s, options);
        const auto svgModel = Clock::now();
        const std::string svg = templateSvg(forSvg);
        const auto svgDone = Clock::now();
        const Drawing forPdf = buildTemplate(s, options);
        const auto pdfModel = Clock::now();
        const std::string pdf = templatePdf(forPdf, {Paper::Letter, false});
        const auto pdfDone = Clock::now();
        benchmark::DoNotOptimize(svg.data());
        svgSeconds += seconds(start, svgDone);
        svgWriter += seconds(svgModel, svgDone);
        pdfSeconds += seconds(svgDone, pdfDone);
        pdfWriter += seconds(pdfModel, pdfDone);
        pdfBytes = pdf.size();
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["svg_s"] = svgSeconds / runs;
    state.counters["pdf_s"] = pdfSeconds / runs;
    state.counters["ratio"] = pdfSeconds / svgSeconds;
    state.counters["writer_ratio"] = pdfWriter / svgWriter;
    state.counters["pdf_bytes"] = static_cast<double>(pdfBytes);
}
BENCHMARK(sheetLimitPdfAgainstSvg)->Unit(benchmark::kSecond)->Iterations(3);

// The historic hours: the README's wall declining 30° West, 10 cm gnomon,
// with the Italian and Babylonian hours (and, at Arg 1, the temporary ones
// too), the model and its SVG and PDF, with their sizes.
void historicHoursTemplate(benchmark::State& state) {
    DialState s = largeWall(10.0f);
    s.wallAzimuth = 120.0f;
    deriveAngles(s);
    TemplateOptions options{60, screenFrameArea(s.gnomonLength)};
    options.year = 2026;
    options.hourSystems = {HourSystem::Italian, HourSystem::Babylonian};
    if (state.range(0) == 1) options.hourSystems.push_back(HourSystem::Temporary);
    std::size_t svgBytes = 0, pdfBytes = 0;
    for (auto _ : state) {
        const Drawing d = buildTemplate(s, options);
        svgBytes = templateSvg(d).size();
        pdfBytes = templatePdf(d, {Paper::A4, false}).size();
    }
    state.counters["svg_bytes"] = static_cast<double>(svgBytes);
    state.counters["pdf_bytes"] = static_cast<double>(pdfBytes);
}
BENCHMARK(historicHoursTemplate)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace meridiana
