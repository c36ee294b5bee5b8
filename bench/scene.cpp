/*
 * Times converting a scene back to strokes, both for three objects of up to 100 000 points each
 * and for a page of 60 diagram objects, and times reading every vertex and middle point of a large
 * shape. The conversion benchmarks build their scene once, outside the loop, and invalidate every
 * outline at the start of each iteration, so each timed call builds the outlines afresh as on a
 * new scene.
 */
#include <benchmark/benchmark.h>

#include <cmath>

#include "beautifier/Scene.h"
#include "beautifier/SceneConverter.h"

namespace {

using namespace Vek;
using namespace Vek::Beautifier;
using namespace Vek::Recognition;

// A pen-like polyline of n points.
PointFVector wavy(int n)
{
    PointFVector points;
    points.reserve(size_t(n));
    for (int i = 0; i < n; ++i)
        points.push_back(PointF(float(i % 2000) * 0.5f, float(i / 2000) * 20 + 5 * std::sin(i * 0.1f)));
    return points;
}

void invalidateAll(const Scene& scene)
{
    for (const SceneObjectImplPtr& object : scene.getObjects())
        object->invalidateOutline();
}

// Outline built and converted on every iteration, for a polyline, a polygon shape and a
// connector of n points each.
void BM_ConvertLongObjects(benchmark::State& state)
{
    const int n = int(state.range(0));
    Scene scene;
    scene.addPolylineObject(wavy(n));
    scene.addShapeObject(ShapeInfo(Recognition::Rect, wavy(n)));
    scene.addConnectorObject(ConnectorInfo(ConnectorInfo::CONNECTOR_ELBOW, PointF(0, 0), PointF(1, 1), 1, 2, wavy(n)));
    for (auto _ : state) {
        invalidateAll(scene);
        benchmark::DoNotOptimize(SceneConverter::convert2Strokes(scene));
    }
    // Three objects of n points each.
    state.SetItemsProcessed(state.iterations() * 3 * state.range(0));
}
BENCHMARK(BM_ConvertLongObjects)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Every vertex and middle point of a shape of n points.
void BM_ShapeAnchors(benchmark::State& state)
{
    const int n = int(state.range(0));
    Scene scene;
    scene.addShapeObject(ShapeInfo(Recognition::Rect, wavy(n)));
    const SceneObjectImplPtr& shape = scene.getObjects()[0];
    for (auto _ : state) {
        float sum = 0;
        // The loops add coordinates into sum, which DoNotOptimize then takes, so the vertex and
        // middle point reads are not dropped.
        for (size_t i = 0; i < shape->getVertexCount(); ++i)
            sum += shape->getVertex(i).x;
        for (size_t i = 0; i < shape->getMiddlePointCount(); ++i)
            sum += shape->getMiddlePoint(i).y;
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ShapeAnchors)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// A diagram page: 40 shapes of the curved and straight kinds and 20 connectors with heads.
void BM_ConvertPage(benchmark::State& state)
{
    Scene scene;
    // Two rows of five cells 200 units apart; each cell adds four shapes and two connectors, 60
    // objects in all.
    for (int i = 0; i < 10; ++i) {
        const float x = float(i % 5) * 200, y = float(i / 5) * 200;
        scene.addShapeObject(ShapeInfo(Circle, RectF(x, y, x + 80, y + 80)));
        scene.addShapeObject(ShapeInfo(Recognition::Rect, RectF(x + 90, y, x + 180, y + 60)));
        scene.addShapeObject(ShapeInfo(Heart, RectF(x, y + 100, x + 80, y + 180)));
        scene.addShapeObject(ShapeInfo(Diamond, RectF(x + 90, y + 100, x + 180, y + 180)));
        scene.addConnectorObject(ConnectorInfo(PointF(x, y), PointF(x + 150, y + 90), 0, 1));
        scene.addConnectorObject(ConnectorInfo(ConnectorInfo::CONNECTOR_CURVED, PointF(x, y), PointF(x + 150, y), 2, 0,
                                               {PointF(x + 50, y - 40), PointF(x + 100, y - 40)}));
    }
    for (auto _ : state) {
        invalidateAll(scene);
        benchmark::DoNotOptimize(SceneConverter::convert2Strokes(scene));
    }
    // One item for each child of the scene.
    state.SetItemsProcessed(state.iterations() * int64_t(scene.getChildCount()));
}
BENCHMARK(BM_ConvertPage)->Unit(benchmark::kMicrosecond);

} // namespace
