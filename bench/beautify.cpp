#include <benchmark/benchmark.h>

#include "beautifier/Scene.h"
#include "beautifier/SceneBeautifier.h"

namespace {

using namespace Vek;
using namespace Vek::Beautifier;
using namespace Vek::Recognition;

// A grid of diagram cells: in each a box and a circle nearly in line, a circle drawn in
// the box, a connector stopping short of the next cell's box, and a slanted polyline.
// `cells` cells make 5·cells objects.
void fillDiagram(Scene& scene, int cells)
{
    for (int i = 0; i < cells; ++i) {
        const float x = float(i % 20) * 150, y = float(i / 20) * 150;
        scene.addShapeObject(ShapeInfo(Recognition::Rect, RectF(x, y, x + 80 + float(i % 7), y + 60)));
        scene.addShapeObject(ShapeInfo(Circle, RectF(x + 8, y + 2, x + 72, y + 58)));
        scene.addShapeObject(ShapeInfo(Circle, RectF(x + 3, y + 80, x + 63, y + 140)));
        scene.addConnectorObject(ConnectorInfo(PointF(x + 85, y + 30), PointF(x + 130, y + 33 + float(i % 3))));
        scene.addPolylineObject({PointF(x + 70, y + 90), PointF(x + 100, y + 95), PointF(x + 104, y + 140)});
    }
}

// Every stage on a fresh page of 5·n objects per iteration.
void BM_BeautifyDiagram(benchmark::State& state)
{
    const int cells = int(state.range(0));
    const SceneBeautifier beautifier;
    for (auto _ : state) {
        state.PauseTiming();
        Scene scene;
        fillDiagram(scene, cells);
        state.ResumeTiming();
        benchmark::DoNotOptimize(beautifier.process(scene));
    }
    state.SetItemsProcessed(state.iterations() * 5 * state.range(0));
}
BENCHMARK(BM_BeautifyDiagram)->Arg(12)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond);

// One stage at a time on a page of 500 objects, to see which one a page spends its time in.
void BM_BeautifyStage(benchmark::State& state)
{
    const int flags = int(state.range(0));
    const SceneBeautifier beautifier;
    for (auto _ : state) {
        state.PauseTiming();
        Scene scene;
        fillDiagram(scene, 100);
        state.ResumeTiming();
        benchmark::DoNotOptimize(beautifier.process(scene, flags));
    }
}
BENCHMARK(BM_BeautifyStage)
    ->Arg(SceneBeautifier::PROCESS_SHAPE_AXIS_ADJUSTING)
    ->Arg(SceneBeautifier::PROCESS_CONNECTOR_AXIS_ADJUSTING)
    ->Arg(SceneBeautifier::PROCESS_ADJUSTING)
    ->Arg(SceneBeautifier::PROCESS_CIRCUMSCRIBING)
    ->Arg(SceneBeautifier::PROCESS_LINKING)
    ->Unit(benchmark::kMillisecond);

// Circumscribing's worst case: n circles and squares all overlapping, so every pair is
// scored and most pairs are fitted.
void BM_CircumscribeOverlapping(benchmark::State& state)
{
    const int count = int(state.range(0));
    const SceneBeautifier beautifier;
    for (auto _ : state) {
        state.PauseTiming();
        Scene scene;
        for (int i = 0; i < count; ++i) {
            const float x = float(i % 10), y = float(i % 7), r = 40 + float(i % 13);
            scene.addShapeObject(ShapeInfo(i % 2 ? Square : Circle, RectF(x - r, y - r, x + r, y + r)));
        }
        state.ResumeTiming();
        benchmark::DoNotOptimize(beautifier.processShapeCircumscribing(scene));
    }
    state.SetComplexityN(count);
}
BENCHMARK(BM_CircumscribeOverlapping)->Arg(100)->Arg(500)->Complexity()->Unit(benchmark::kMillisecond);

} // namespace
