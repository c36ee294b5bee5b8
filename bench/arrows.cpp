// Arrows drawn in several strokes: a line arrow (shaft and V), a notched block arrow
// (two sides and two V shapes) through the whole recognizer, and the composite arrow
// analysis alone on a batch at its limit of 18 primitives. items_per_second counts
// input points for the recognizer, batches for the analysis.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "geometry/RecognitionContext.h"
#include "recognition/algorithms/ShapePartsInfo.h"
#include "recognition/analysis/ShapeRecognizerV2.h"
#include "recognition/analysis/arrows/CompositeArrowsAnalyzer.h"

namespace {

using Vek::LineF;
using Vek::PointF;
using Vek::PointFVector;
using Vek::VectorPointFVectors;
using Vek::RecognitionAlgorithms::Primitive;
using Vek::RecognitionAlgorithms::PrimitiveVector;
using Vek::RecognitionAlgorithms::ShapePartsInfo;

// A stroke through the corners, a sample every 3 units, with a small steady wobble.
PointFVector stroke(const PointFVector& corners)
{
    PointFVector out;
    int k = 0;
    for (size_t i = 0; i + 1 < corners.size(); ++i) {
        const PointF a = corners[i], b = corners[i + 1];
        const int steps = std::max(1, static_cast<int>(a.distanceTo(b) / 3));
        for (int s = 0; s < steps; ++s, ++k) {
            PointF p = a + (b - a) * (static_cast<float>(s) / static_cast<float>(steps));
            p.y += 0.4f * std::sin(0.37f * static_cast<float>(k));
            out.push_back(p);
        }
    }
    out.push_back(corners.back());
    return out;
}

void recognize(benchmark::State& state, const VectorPointFVectors& strokes)
{
    const Vek::Recognition::RecognitionContext context(160.0f);
    Vek::Recognition::ShapeRecognizerV2 recognizer;
    size_t points = 0;
    for (const PointFVector& s : strokes)
        points += s.size();
    for (auto _ : state)
        benchmark::DoNotOptimize(recognizer.recognize(strokes, context));
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(points));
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
