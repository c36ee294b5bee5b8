/*
 * Times the search for the point of a sampled sine wave farthest from the chord joining its two
 * ends, at 100 and 10 000 points.
 */
#include <benchmark/benchmark.h>

#include <cmath>

#include "geometry/Line.h"

namespace {

Vek::PointFVector wave(int n)
{
    Vek::PointFVector pts;
    pts.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        pts.push_back(Vek::PointF(float(i), 10.0f * std::sin(0.05f * float(i))));
    return pts;
}

void BM_FarthestPointFromLine(benchmark::State& state)
{
    const Vek::PointFVector pts = wave(static_cast<int>(state.range(0)));
    const Vek::LineF chord(pts.front(), pts.back());
    // The chord and points never change, so each iteration scans the full range 0 to n − 1.
    for (auto _ : state)
        benchmark::DoNotOptimize(chord.getFarthestPointIndex(pts, 0, pts.size() - 1));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FarthestPointFromLine)->Arg(100)->Arg(10000);

} // namespace
