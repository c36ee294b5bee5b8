#ifndef VEK_BENCH_RECOGNIZETIMING_H
#define VEK_BENCH_RECOGNIZETIMING_H

// What the recognition benchmarks share: evenly sampled strokes and the timed call.

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "geometry/RecognitionContext.h"
#include "recognition/analysis/ShapeRecognizerV2.h"

namespace Vek {
namespace Bench {

// A path through the corners, sampled evenly with a small steady wobble.
inline PointFVector along(const PointFVector& corners, int count, float wobble)
{
    std::vector<float> length(corners.size(), 0);
    for (size_t i = 1; i < corners.size(); ++i)
        length[i] = length[i - 1] + corners[i].distanceTo(corners[i - 1]);
    PointFVector out;
    size_t j = 1;
    for (int k = 0; k < count; ++k) {
        const float target = length.back() * static_cast<float>(k) / static_cast<float>(count - 1);
        while (j + 1 < corners.size() && length[j] < target)
            ++j;
        const float span = length[j] - length[j - 1];
        const float h = span > 0 ? (target - length[j - 1]) / span : 0;
        PointF p = corners[j - 1] + (corners[j] - corners[j - 1]) * h;
        p.y += wobble * std::sin(0.37f * static_cast<float>(k));
        out.push_back(p);
    }
    return out;
}

// One figure of about 200 points in a size × size cell at (x, y), by kind (mod 4): a line,
// a circle, a rectangle, a triangle.
inline PointFVector figure(int kind, float x, float y, float size)
{
    const float pi = 3.14159265f;
    switch (kind % 4) {
    case 0:
        return along({PointF(x, y), PointF(x + size, y + size * 0.3f)}, 200, 0.5f);
    case 1: {
        PointFVector ring;
        for (int i = 0; i <= 72; ++i)
            ring.push_back(PointF(x + size / 2 + size / 2 * std::cos(i * pi / 36), y + size / 2 + size / 2 * std::sin(i * pi / 36)));
        return along(ring, 200, 0.5f);
    }
    case 2:
        return along({PointF(x, y), PointF(x + size, y), PointF(x + size, y + size * 0.6f), PointF(x, y + size * 0.6f),
                      PointF(x, y)},
                     200, 0.5f);
    default:
        return along({PointF(x + size / 2, y), PointF(x + size, y + size), PointF(x, y + size), PointF(x + size / 2, y)},
                     200, 0.5f);
    }
}

// Fifty figures of the four kinds, ten a row.
inline VectorPointFVectors pageOf50()
{
    VectorPointFVectors page;
    for (int i = 0; i < 50; ++i)
        page.push_back(figure(i, static_cast<float>(i % 10) * 400, static_cast<float>(i / 10) * 400, 300));
    return page;
}

// Recognizes the strokes with a default context (or the given density); items_per_second
// counts input points.
inline void recognize(benchmark::State& state, const VectorPointFVectors& strokes, float ppi = 160.0f)
{
    const Vek::Recognition::RecognitionContext context(ppi);
    Vek::Recognition::ShapeRecognizerV2 recognizer;
    size_t points = 0;
    for (const PointFVector& s : strokes)
        points += s.size();
    for (auto _ : state)
        benchmark::DoNotOptimize(recognizer.recognize(strokes, context));
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(points));
}

} // namespace Bench
} // namespace Vek

#endif
