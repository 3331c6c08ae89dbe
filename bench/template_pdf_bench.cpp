// The template's PDF for dials of several sheets: building the drawing and
// rendering it with cairo, with the file's size as a counter.
#include <benchmark/benchmark.h>

#include <string>

#include "drawing/template_builder.hpp"
#include "geometry/dial_geometry.hpp"
#include "platform/pdf_writer.hpp"

namespace meridiana {
namespace {

// Latitude 45, longitude 12.5, a wall declining 30° East, zone 1.
DialState site(float gnomonLength) {
    DialState s;
    s.latitude = 45.0f;
    s.longitude = 12.5f;
    s.wallAzimuth = 60.0f;
    s.gnomonLength = gnomonLength;
    s.timeZone = 1.0f;
    deriveAngles(s);
    return s;
}

// range(0): the gnomon in cm (10: 19 A4 sheets, 20: 73).
void templatePdfOnA4(benchmark::State& state) {
    const DialState s = site(static_cast<float>(state.range(0)));
    TemplateOptions options;
    options.area = screenFrameArea(s.gnomonLength);
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string pdf = templatePdf(buildTemplate(s, options), {Paper::A4, false});
        bytes = pdf.size();
        benchmark::DoNotOptimize(pdf.data());
    }
    state.counters["pdf_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(templatePdfOnA4)->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace meridiana
