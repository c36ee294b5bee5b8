/*
 * Times the polyline smoother's smoothing and linearizing on one synthetic stroke per size,
 * building it outside the timed loop and reporting throughput in input points.
 */
#include <benchmark/benchmark.h>

#include <cmath>

#include "smoothing/PolylineSmoother.h"

namespace {

// A pen-like stroke: a wavy spiral with a few sharp turns, n samples.
Vek::PointFVector stroke(int n)
{
    Vek::PointFVector pts;
    pts.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        // t runs from 0 to just under 6 radians, so the spiral makes nearly one full turn.
        const double t = 6.0 * i / n;
        const double r = 100 + 40 * t + 8 * std::sin(9 * t);
        // Samples alternate between ±15 in bands of n / 8 + 1, about eight bands in all; the +1
        // keeps the divisor nonzero when n < 8.
        const double zigzag = (i / (n / 8 + 1)) % 2 ? 15 : -15;
        pts.push_back(Vek::PointF(float(r * std::cos(t) + zigzag), float(r * std::sin(t))));
    }
    return pts;
}

void BM_SmoothPolyline(benchmark::State& state)
{
    const Vek::PointFVector pts = stroke(static_cast<int>(state.range(0)));
    const Vek::Recognition::PolylineSmoother smoother;
    for (auto _ : state)
        benchmark::DoNotOptimize(smoother.smoothPolyline(pts));
    // Items are counted as input points, so the reported rate is points per second.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SmoothPolyline)->Arg(100)->Arg(1000)->Arg(10000);

void BM_Linearize(benchmark::State& state)
{
    const Vek::PointFVector pts = stroke(static_cast<int>(state.range(0)));
    const Vek::Recognition::PolylineSmoother smoother;
    for (auto _ : state)
        benchmark::DoNotOptimize(smoother.linearize(pts, 0.57595867f, 10.0f, 0.25f));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Linearize)->Arg(100)->Arg(1000);

} // namespace
