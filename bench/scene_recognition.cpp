// Connector and scene recognition on a page of diagram ink: 300 strokes of lines, elbows,
// arrows (heads drawn apart and in one stroke), boxes, circles, curves and scribbles.
// items_per_second counts strokes.
#include <benchmark/benchmark.h>

#include "beautifier/ConnectorRecognizer.h"
#include "support/FigureGenerator.h"

namespace {

Vek::VectorPointFVectors page(size_t strokes)
{
    Vek::Testing::DrawStyle style;
    style.centre = Vek::PointF(0, 0);
    style.noise = 0.3f;
    return Vek::Testing::FigureGenerator(style).diagramPage(strokes);
}

void BM_ConnectorRecognizer(benchmark::State& state)
{
    const Vek::VectorPointFVectors strokes = page(static_cast<size_t>(state.range(0)));
    const Vek::Recognition::ConnectorRecognizer recognizer;
    for (auto _ : state)
        benchmark::DoNotOptimize(recognizer.recognize(strokes, 160.0f));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ConnectorRecognizer)->Arg(30)->Arg(300)->Unit(benchmark::kMillisecond);

} // namespace
