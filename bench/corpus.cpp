// Recognition of every drawing of the shared quickdraw corpus, one at a time, as the pen
// lifts: the mean and the 90th percentile of the CPU time per drawing, and the slowest
// drawing (what a frame budget has to hold), each drawing at its fastest run so that one
// interruption does not stand for it. The corpus is read from ../shared beside the
// repository (or INK_SHARED_DIR); without it the benchmark says so and skips.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

#include "ink/InkFile.h"
#include "shape/InkStrokes.h"
#include "shape/ShapeOptions.h"
#include "recognition/analysis/ShapeRecognizerV2.h"

namespace {

using namespace Vek;

std::string corpusPath()
{
    const char* shared = std::getenv("INK_SHARED_DIR");
    const std::string dir = shared && *shared ? std::string(shared) : std::string(INK_SOURCE_DIR) + "/../shared";
    return dir + "/datasets/quickdraw-shapes/shapes.jsonl";
}

double cpuMicroseconds()
{
    timespec t;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e6 + double(t.tv_nsec) / 1e3;
}

void BM_RecognizeQuickdrawCorpus(benchmark::State& state)
{
    const std::string path = corpusPath();
    if (!std::ifstream(path).good()) {
        state.SkipWithError(("no shared quickdraw corpus at " + path).c_str());
        return;
    }
    struct Drawing {
        VectorPointFVectors strokes;
        Recognition::RecognitionContext context;
    };
    std::vector<Drawing> drawings;
    const Tools::ContextOptions options;
    int64_t points = 0;
    for (const Tools::InkDrawing& d : Tools::readInkFile(path)) {
        drawings.push_back(Drawing{Tools::toShapeStrokes(d), options.contextFor(d)});
        points += int64_t(d.pointCount());
    }
    Recognition::ShapeRecognizerV2 recognizer;
    std::vector<double> perDrawing;
    std::vector<double> fastestRun(drawings.size(), 0);
    for (auto _ : state) {
        for (size_t i = 0; i < drawings.size(); ++i) {
            const double start = cpuMicroseconds();
            benchmark::DoNotOptimize(recognizer.recognize(drawings[i].strokes, drawings[i].context));
            const double took = cpuMicroseconds() - start;
            perDrawing.push_back(took);
            if (fastestRun[i] == 0 || took < fastestRun[i])
                fastestRun[i] = took;
        }
    }
    std::sort(perDrawing.begin(), perDrawing.end());
    double sum = 0;
    for (double t : perDrawing)
        sum += t;
    state.counters["drawings"] = double(drawings.size());
    state.counters["mean_us"] = perDrawing.empty() ? 0 : sum / double(perDrawing.size());
    state.counters["p90_us"] = perDrawing.empty() ? 0 : perDrawing[perDrawing.size() * 9 / 10];
    state.counters["slowest_us"] = fastestRun.empty() ? 0 : *std::max_element(fastestRun.begin(), fastestRun.end());
    state.SetItemsProcessed(state.iterations() * points);
}

BENCHMARK(BM_RecognizeQuickdrawCorpus)->Unit(benchmark::kMillisecond);

} // namespace
