// The external shape path recognizer: a page of 50 figures (lines, circles, rectangles,
// triangles) recognized, beautified and turned into paths, without and with the trace
// being formatted. items_per_second counts input points.
#include <benchmark/benchmark.h>

#include <string>

#include "RecognizeTiming.h"
#include "shapepath/ShapePathLog.h"
#include "shapepath/ShapeRecognizerExternal.h"

namespace {

using Vek::PointFVector;
using Vek::VectorPointFVectors;
using Vek::Recognition::ShapeRecognizerExternal;

void recognizePaths(benchmark::State& state, const VectorPointFVectors& strokes)
{
    ShapeRecognizerExternal recognizer;
    recognizer.setPPI(160);
    size_t points = 0;
    for (const PointFVector& s : strokes)
        points += s.size();
    for (auto _ : state)
        benchmark::DoNotOptimize(recognizer.recognize(strokes));
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(points));
}

void BM_ExternalRecognizePageOf50(benchmark::State& state) { recognizePaths(state, Vek::Bench::pageOf50()); }

// As on Android, where every trace line is formatted and written.
void BM_ExternalRecognizePageOf50Traced(benchmark::State& state)
{
    size_t characters = 0;
    const Vek::Recognition::ShapePathLogSink previous =
        Vek::Recognition::setShapePathLogSink([&characters](const std::string& line) { characters += line.size(); });
    recognizePaths(state, Vek::Bench::pageOf50());
    Vek::Recognition::setShapePathLogSink(previous);
    benchmark::DoNotOptimize(characters);
}

} // namespace

BENCHMARK(BM_ExternalRecognizePageOf50)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExternalRecognizePageOf50Traced)->Unit(benchmark::kMillisecond);
