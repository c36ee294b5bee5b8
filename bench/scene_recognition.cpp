// Connector and scene recognition on a page of diagram ink: 300 strokes of lines, elbows,
// arrows (heads drawn apart and in one stroke), boxes, circles, curves and scribbles.
// items_per_second counts strokes.
#include <benchmark/benchmark.h>

#include "beautifier/ConnectorRecognizer.h"
#include "beautifier/Scene.h"
#include "beautifier/SceneRecognizer.h"
#include "geometry/RecognitionContext.h"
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

// A fresh scene filled from the page in the mode given by the second argument.
void BM_SceneRecognizer(benchmark::State& state)
{
    Vek::Beautifier::SceneStrokeVector strokes;
    for (const Vek::PointFVector& s : page(static_cast<size_t>(state.range(0))))
        strokes.push_back(Vek::Beautifier::SceneStroke(s));
    const auto mode = static_cast<Vek::Beautifier::SceneRecognizer::SceneRecognitionMode>(state.range(1));
    const Vek::Recognition::RecognitionContext context(160.0f);
    const Vek::Beautifier::SceneRecognizer recognizer;
    for (auto _ : state) {
        Vek::Beautifier::Scene scene;
        benchmark::DoNotOptimize(recognizer.recognize(scene, strokes, context, mode));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SceneRecognizer)
    ->Args({30, 3})
    ->Args({300, 1})
    ->Args({300, 2})
    ->Args({300, 3})
    ->Unit(benchmark::kMillisecond);

} // namespace
