// A template's making for a wall that needs several A4 sheets (a 20 cm
// gnomon: about 2 x 1.4 m), split into the drawing model, its SVG text and
// its PDF, at the whole and the quarter hours.
#include <benchmark/benchmark.h>

#include <string>

#include "drawing/svg_writer.hpp"
#include "drawing/template_builder.hpp"
#include "geometry/dial_geometry.hpp"
#include "pdf/pdf_writer.hpp"

namespace meridiana {
namespace {

DialState largeWall() {
    DialState s;
    s.latitude = 45.0f;
    s.longitude = 12.5f;
    s.wallAzimuth = 60.0f;
    s.gnomonLength = 20.0f;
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

}  // namespace
}  // namespace meridiana
