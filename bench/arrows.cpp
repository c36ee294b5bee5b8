// Arrows drawn in several strokes: a line arrow (shaft and V), a notched block arrow
// (two sides and two V shapes) through the whole recognizer, and the composite arrow
// analysis alone on a batch at its limit of 18 primitives. items_per_second counts
// input points for the recognizer, batches for the analysis.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "RecognizeTiming.h"
#include "recognition/algorithms/ShapePartsInfo.h"
#include "recognition/analysis/arrows/CompositeArrowsAnalyzer.h"

namespace {

using Vek::LineF;
using Vek::PointF;
using Vek::PointFVector;
using Vek::VectorPointFVectors;
using Vek::RecognitionAlgorithms::Primitive;
using Vek::RecognitionAlgorithms::PrimitiveVector;
using Vek::RecognitionAlgorithms::ShapePartsInfo;
using Vek::Bench::along;
using Vek::Bench::recognize;

// A stroke through the corners, a sample about every 3 units, with a small wobble.
PointFVector stroke(const PointFVector& corners)
{
    float length = 0;
    for (size_t i = 1; i < corners.size(); ++i)
        length += corners[i].distanceTo(corners[i - 1]);
    return along(corners, std::max(2, static_cast<int>(length / 3)), 0.4f);
}

void BM_RecognizeTwoStrokeArrow(benchmark::State& state)
{
    recognize(state, {stroke({PointF(0, 0), PointF(300, 0)}), stroke({PointF(245, 27), PointF(300, 0), PointF(245, -27)})});
}

void BM_RecognizeNotchArrow(benchmark::State& state)
{
    recognize(state, {stroke({PointF(0, -7), PointF(240, -7)}), stroke({PointF(0, 7), PointF(240, 7)}),
                      stroke({PointF(240, -30), PointF(300, 0), PointF(240, 30)}),
                      stroke({PointF(0, 7), PointF(21, 0), PointF(0, -7)})});
}

// Nine V shapes fanned around a shaft: 18 line primitives, every pair tried for
// continuation, overlap and heads.
void BM_CompositeArrowsAt18Primitives(benchmark::State& state)
{
    std::vector<ShapePartsInfo> batch;
    for (int i = 0; i < 9; ++i) {
        const float x = 40.0f * static_cast<float>(i);
        const PointFVector corners{PointF(x, 30), PointF(x + 35, 3.0f * static_cast<float>(i % 3)), PointF(x, -30)};
        PrimitiveVector primitives;
        for (size_t j = 0; j + 1 < corners.size(); ++j)
            primitives.push_back(Primitive::makeLine(j, j + 1, corners, LineF(corners[j], corners[j + 1])));
        batch.push_back(ShapePartsInfo(primitives, corners, static_cast<size_t>(i), false));
    }
    const Vek::Recognition::RecognitionContext context(160.0f);
    Vek::Recognition::SmartLines::CompositeArrowsAnalyzer analyzer;
    for (auto _ : state)
        benchmark::DoNotOptimize(analyzer.analyze(batch, context));
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK(BM_RecognizeTwoStrokeArrow)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RecognizeNotchArrow)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CompositeArrowsAt18Primitives)->Unit(benchmark::kMicrosecond);

} // namespace
