// Shape recognition: one-stroke figures of about 200 points, a page of 50 figures, a
// 2 000-point scribble, a donut of two rings, callouts drawn in one stroke, a five-pointed
// star outline and a cross, and the oversized ink a hostile host can send.
// items_per_second counts input points.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>

#include "RecognizeTiming.h"

namespace {

using Vek::PointF;
using Vek::PointFVector;
using Vek::VectorPointFVectors;
using Vek::Bench::along;
using Vek::Bench::figure;
using Vek::Bench::recognize;

const float PI = 3.14159265f;

void BM_RecognizeLine(benchmark::State& state) { recognize(state, {figure(0, 0, 0, 300)}); }
void BM_RecognizeCircle(benchmark::State& state) { recognize(state, {figure(1, 0, 0, 300)}); }
void BM_RecognizeRectangle(benchmark::State& state) { recognize(state, {figure(2, 0, 0, 300)}); }
void BM_RecognizeTriangle(benchmark::State& state) { recognize(state, {figure(3, 0, 0, 300)}); }

void BM_RecognizePageOf50(benchmark::State& state)
{
    recognize(state, Vek::Bench::pageOf50());
}

void BM_RecognizeScribble2000(benchmark::State& state)
{
    PointFVector scribble;
    for (int i = 0; i < 2000; ++i) {
        const float t = static_cast<float>(i) * 0.05f;
        scribble.push_back(PointF(300 * std::sin(1.3f * t) + 40 * std::sin(7.1f * t), 200 * std::cos(0.9f * t) + 30 * std::cos(5.3f * t)));
    }
    recognize(state, {scribble});
}

// One rectangle drawn with state.range(0) points: the cost should grow linearly.
void BM_RecognizeFigureOfPoints(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    recognize(state, {along({PointF(0, 0), PointF(300, 0), PointF(300, 180), PointF(0, 180), PointF(0, 0)}, count, 0.5f)});
}

// A page of state.range(0) figures, ten to a row.
void BM_RecognizePageOf(benchmark::State& state)
{
    VectorPointFVectors page;
    for (int i = 0; i < state.range(0); ++i)
        page.push_back(figure(i, static_cast<float>(i % 10) * 400, static_cast<float>(i / 10) * 400, 300));
    recognize(state, page);
}

BENCHMARK(BM_RecognizeLine)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RecognizeCircle)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RecognizeRectangle)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RecognizeTriangle)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RecognizePageOf50)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecognizeScribble2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecognizeFigureOfPoints)->Arg(100)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RecognizePageOf)->Arg(10)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond);

} // namespace

// ---- Donuts and callouts --------------------------------------------------------------

namespace {

// An ellipse of `count` points about (cx, cy), from angle `from` through `sweep`.
PointFVector ellipse(float cx, float cy, float rx, float ry, float from, float sweep, int count)
{
    PointFVector out;
    for (int k = 0; k < count; ++k) {
        const float a = from + sweep * static_cast<float>(k) / static_cast<float>(count - 1);
        out.push_back(PointF(cx + rx * std::cos(a), cy + ry * std::sin(a)));
    }
    return out;
}

// Two nested rings drawn as two strokes.
void BM_RecognizeDonut(benchmark::State& state)
{
    recognize(state, {ellipse(150, 150, 150, 110, 0, 2 * PI, 200), ellipse(150, 150, 70, 50, 0, 2 * PI, 120)});
}

// An ellipse with a tail, one stroke: round the ellipse, out to the tip and back.
void BM_RecognizeOvalCallout(benchmark::State& state)
{
    const float tip = 1.2f, half = 0.2f;
    PointFVector stroke = ellipse(150, 100, 150, 90, tip + half, 2 * PI - 2 * half, 180);
    const PointF out(150 + 230 * std::cos(tip), 100 + 150 * std::sin(tip));
    const PointFVector tail = along({stroke.back(), out, stroke.front()}, 40, 0.3f);
    stroke.insert(stroke.end(), tail.begin() + 1, tail.end());
    recognize(state, {stroke});
}

// A box with a tail at its top-left corner, one stroke.
void BM_RecognizeRectCallout(benchmark::State& state)
{
    recognize(state, {along({PointF(0, 0), PointF(300, 0), PointF(300, 180), PointF(0, 180), PointF(0, 40),
                             PointF(-130, 20)},
                            220, 0.5f)});
}

BENCHMARK(BM_RecognizeDonut)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RecognizeOvalCallout)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RecognizeRectCallout)->Unit(benchmark::kMicrosecond);

} // namespace

// ---- Figures of many corners -----------------------------------------------------------

namespace {

// A five-pointed star outline (ten corners) and a cross (twelve), one stroke each.
PointFVector starOutline()
{
    PointFVector corners;
    for (int k = 0; k <= 10; ++k) {
        const float a = -PI / 2 + PI * static_cast<float>(k) / 5;
        const float r = k % 2 ? 60.0f : 150.0f;
        corners.push_back(PointF(150 + r * std::cos(a), 150 + r * std::sin(a)));
    }
    return along(corners, 240, 0.5f);
}

void BM_RecognizeStar5(benchmark::State& state) { recognize(state, {starOutline()}); }

void BM_RecognizeCross(benchmark::State& state)
{
    recognize(state, {along({PointF(100, 0), PointF(200, 0), PointF(200, 100), PointF(300, 100), PointF(300, 200),
                             PointF(200, 200), PointF(200, 300), PointF(100, 300), PointF(100, 200), PointF(0, 200),
                             PointF(0, 100), PointF(100, 100), PointF(100, 0)},
                            240, 0.5f)});
}

BENCHMARK(BM_RecognizeStar5)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RecognizeCross)->Unit(benchmark::kMicrosecond);

} // namespace

// ---- Ink a hostile host or file can send ----------------------------------------------
// Each of these once took seconds: the bounds of the measures must keep them cheap.

namespace {

// Two points a million units apart: resampled to the segmentation's cap of 32 768 points.
void BM_RecognizeTwoPointsAMillionApart(benchmark::State& state)
{
    recognize(state, {{PointF(0, 0), PointF(1000000, 0)}});
}

void BM_RecognizeThreeStrokesAMillionLong(benchmark::State& state)
{
    recognize(state, {{PointF(0, 0), PointF(1000000, 0)}, {PointF(0, 10), PointF(1000000, 10)},
                      {PointF(0, 20), PointF(1000000, 20)}});
}

// A short stroke at a density of 0.01 points per inch: resampled to the cap as well.
void BM_RecognizeAtTinyDensity(benchmark::State& state)
{
    recognize(state, {along({PointF(0, 0), PointF(300, 90)}, 200, 0.5f)}, 0.01f);
}

// A 100 000-point noisy scribble: merging its many small primitives was quadratic.
void BM_RecognizeNoisyScribble100000(benchmark::State& state)
{
    PointFVector scribble;
    std::uint32_t seed = 12345;
    for (int i = 0; i < 100000; ++i) {
        seed = seed * 1664525u + 1013904223u;
        const float noise = static_cast<float>(seed >> 16) / 65536.0f - 0.5f;
        const float t = static_cast<float>(i) * 0.01f;
        scribble.push_back(PointF(300 * std::sin(1.3f * t) + 40 * std::sin(7.1f * t) + 4 * noise,
                                  200 * std::cos(0.9f * t) + 30 * std::cos(5.3f * t) - 4 * noise));
    }
    recognize(state, {scribble});
}

BENCHMARK(BM_RecognizeTwoPointsAMillionApart)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecognizeThreeStrokesAMillionLong)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecognizeAtTinyDensity)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecognizeNoisyScribble100000)->Unit(benchmark::kMillisecond);

} // namespace
