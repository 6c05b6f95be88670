// Wrapping and painting the largest text the viewer loads (32,500 bytes), with the real Qt metrics,
// against the floor of any wrap: one pass over the same bytes that finds every word (memchr).
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstring>
#include <string>
#include <vector>

#include "bench/ratio.h"
#include "tests/viewer/french_text.h"
#include "viewer/paint_lines.h"
#include "viewer/qt_device_context.h"
#include "viewer/viewer_wnd_proc.h"
#include "viewer/wrap_text.h"

namespace {

using namespace viewer;

// The client area of the viewer's 640 x 480 frame beside its scroll bar.
constexpr int kClientWidth = 620;
constexpr int kClientHeight = 480;

struct Wrapped {
    StyleFonts fonts;
    std::vector<char> lines;
    int count = 0;
};

// As the window procedure does it at creation: its own device context, fonts made around the wrap.
void Wrap(Wrapped& w, std::string text, bool codes)
{
    QtDeviceContext dc(nullptr);
    TextFormat fmt{w.fonts, PlatformSystemFont(), codes};
    w.fonts.CreateStyleFonts(fmt.systemFont);
    HFONT kept = dc.SelectFont(w.fonts.Font(0));
    w.lines.assign(2 * std::strlen(text.c_str()), '\0');
    w.count = WrapText(dc, fmt, text.data(), w.lines, kClientWidth, 0);
    dc.SelectFont(kept);
    w.fonts.DeleteStyleFonts();
}

int Rows() { return kClientHeight / QtDeviceContext(nullptr).GetTextMetrics().height; }

void Paint(Wrapped& w, QImage& image, bool codes, int first)
{
    QPainter painter(&image);
    QtDeviceContext dc(&painter);
    TextFormat fmt{w.fonts, PlatformSystemFont(), codes};
    PaintLines(dc, fmt, w.lines, RECT{0, 0, kClientWidth, kClientHeight}, first,
               std::min(first + Rows(), w.count));
}

// The viewer's first picture of its text: the wrap, then one paint of the top of the window.
void BM_WrapAndPaint(benchmark::State& state)
{
    const bool codes = state.range(0) != 0;
    const std::string text = viewertest::FrenchText(kMaxText, codes);
    QImage image(kClientWidth, kClientHeight, QImage::Format_RGB32);
    Wrapped w;
    for (auto _ : state) {
        Wrap(w, text, codes);
        Paint(w, image, codes, 0);
    }
    state.counters["lines"] = w.count;
}
BENCHMARK(BM_WrapAndPaint)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

// The floor: every word of the text found once, each by one memchr for the space that ends it.
void BM_WordPass(benchmark::State& state)
{
    const std::string text = viewertest::FrenchText(kMaxText, false);
    for (auto _ : state) {
        const char* p = text.data();
        const char* end = p + text.size();
        std::size_t words = 0;
        while (const void* space = std::memchr(p, ' ', std::size_t(end - p))) {
            p = static_cast<const char*>(space) + 1;
            ++words;
        }
        benchmark::DoNotOptimize(words);
    }
}
BENCHMARK(BM_WordPass)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();

// The parts alone, to see where the time goes.
void BM_WrapText(benchmark::State& state)
{
    const bool codes = state.range(0) != 0;
    const std::string text = viewertest::FrenchText(kMaxText, codes);
    Wrapped w;
    for (auto _ : state) Wrap(w, text, codes);
    state.counters["lines"] = w.count;
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(text.size()));
}
BENCHMARK(BM_WrapText)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// One paint of a full window, at the top and at the end of the text (where every line above the first
// visible one is walked for its codes).
void BM_PaintLines(benchmark::State& state)
{
    const bool codes = state.range(0) != 0;
    const bool atEnd = state.range(1) != 0;
    Wrapped w;
    Wrap(w, viewertest::FrenchText(kMaxText, codes), codes);
    QImage image(kClientWidth, kClientHeight, QImage::Format_RGB32);
    const int first = atEnd ? std::max(0, w.count - Rows()) : 0;
    for (auto _ : state) Paint(w, image, codes, first);
}
BENCHMARK(BM_PaintLines)->Args({0, 0})->Args({1, 0})->Args({1, 1})->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    bench::RunWithRatios(argc, argv,
                         {{"BM_WrapAndPaint/0", "BM_WordPass", "wrap + first paint, plain / word pass"},
                          {"BM_WrapAndPaint/1", "BM_WordPass", "wrap + first paint, codes / word pass"}});
    return 0;
}
