// Wrapping and painting the largest text the viewer loads (32,500 bytes), with the real Qt metrics.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstring>
#include <string>
#include <vector>

#include "viewer/v_paint.h"
#include "viewer/v_qtdc.h"
#include "viewer/v_wndproc.h"
#include "viewer/v_wrap.h"

namespace {

using namespace viewer;

std::string LargestText(bool codes)
{
    const char* words[] = {"question", "r\xE9ponse", "the", "viewer", "shows", "a", "text", "word-wrapped"};
    std::string text;
    for (int i = 0; text.size() < kMaxText - 20; ++i) {
        if (codes && i % 7 == 0) text += (i % 14 == 0) ? "\\b" : "\\c03";
        text += words[i % 8];
        text += (i % 23 == 22) ? "\r\n" : " ";
    }
    text.resize(kMaxText);
    return text;
}

struct Wrapped {
    StyleFonts fonts;
    std::vector<char> lines;
    int count = 0;
};

void Wrap(Wrapped& w, DeviceContext& dc, std::string text, bool codes, int width)
{
    TextFormat fmt{w.fonts, PlatformSystemFont(), codes};
    w.fonts.CreateStyleFonts(fmt.systemFont);
    HFONT kept = dc.SelectFont(w.fonts.Font(0));
    w.lines.assign(2 * std::strlen(text.c_str()), '\0');
    w.count = WrapText(dc, fmt, text.data(), w.lines, width, 0);
    dc.SelectFont(kept);
    w.fonts.DeleteStyleFonts();
}

void BM_WrapText(benchmark::State& state)
{
    bool codes = state.range(0) != 0;
    std::string text = LargestText(codes);
    QtDeviceContext dc(nullptr);
    Wrapped w;
    for (auto _ : state) {
        Wrap(w, dc, text, codes, 620);
        benchmark::DoNotOptimize(w.count);
    }
    state.counters["lines"] = w.count;
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(text.size()));
}
BENCHMARK(BM_WrapText)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// One paint of a full 640 x 480 window, at the top and at the end of the text (where every line above
// the first visible one is walked for its codes).
void BM_PaintLines(benchmark::State& state)
{
    bool codes = state.range(0) != 0;
    bool atEnd = state.range(1) != 0;
    QtDeviceContext measure(nullptr);
    Wrapped w;
    Wrap(w, measure, LargestText(codes), codes, 620);
    QImage image(640, 480, QImage::Format_RGB32);
    int rows = 480 / measure.GetTextMetrics().height;
    int first = atEnd ? std::max(0, w.count - rows) : 0;
    for (auto _ : state) {
        QPainter painter(&image);
        QtDeviceContext dc(&painter);
        TextFormat fmt{w.fonts, PlatformSystemFont(), codes};
        PaintLines(dc, fmt, w.lines, RECT{0, 0, 640, 480}, first, std::min(first + rows, w.count));
    }
}
BENCHMARK(BM_PaintLines)->Args({0, 0})->Args({1, 0})->Args({1, 1})->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
