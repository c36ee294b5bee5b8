// The diagram sample page (samples/diagram.json: ten strokes of boxes, arrows, a callout, a
// star and a scribble) through each step of `inkshape scene`: scene recognition,
// beautification with every stage, conversion back to strokes, and the one-call path
// recognizer. items_per_second counts input points.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "beautifier/SceneBeautifier.h"
#include "beautifier/SceneConverter.h"
#include "beautifier/SceneRecognizer.h"
#include "shapepath/ShapeRecognizerExternal.h"

namespace {

using namespace Vek;
using namespace Vek::Beautifier;

struct Page {
    SceneStrokeVector strokes;
    VectorPointFVectors points;
    int64_t pointCount = 0;
};

const Page& diagram()
{
    static const Page page = [] {
        Page p;
        std::ifstream in(INK_SAMPLES_DIR "/diagram.json");
        std::stringstream text;
        text << in.rdbuf();
        const nlohmann::json doc = nlohmann::json::parse(text.str(), nullptr, false);
        if (!doc.is_object() || !doc.contains("strokes")) {
            std::fprintf(stderr, "cannot read %s\n", INK_SAMPLES_DIR "/diagram.json");
            std::exit(1);
        }
        for (const nlohmann::json& stroke : doc["strokes"]) {
            PointFVector points;
            for (const nlohmann::json& point : stroke)
                points.push_back(PointF(point[0].get<float>(), point[1].get<float>()));
            p.pointCount += static_cast<int64_t>(points.size());
            p.points.push_back(points);
            p.strokes.push_back(SceneStroke(points));
        }
        return p;
    }();
    return page;
}

const Recognition::RecognitionContext& context()
{
    static const Recognition::RecognitionContext c(160);
    return c;
}

// A fresh scene of the page, beautified or not (not timed by the callers).
void recognizeDiagram(Scene& scene, bool beautified)
{
    SceneRecognizer().recognize(scene, diagram().strokes, context());
    if (beautified)
        SceneBeautifier().process(scene);
}

void BM_DiagramSceneRecognition(benchmark::State& state)
{
    const Page& page = diagram();
    const SceneRecognizer recognizer;
    for (auto _ : state) {
        Scene scene;
        benchmark::DoNotOptimize(recognizer.recognize(scene, page.strokes, context()));
    }
    state.SetItemsProcessed(state.iterations() * page.pointCount);
}

// Each round beautifies a freshly recognized scene; the recognition is not timed.
void BM_DiagramBeautify(benchmark::State& state)
{
    const SceneBeautifier beautifier;
    for (auto _ : state) {
        state.PauseTiming();
        Scene scene;
        recognizeDiagram(scene, false);
        state.ResumeTiming();
        benchmark::DoNotOptimize(beautifier.process(scene, SceneBeautifier::PROCESS_ALL));
    }
}

// Conversion of the beautified scene, outlines built afresh each round as on a new scene.
void BM_DiagramConvert(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        Scene scene;
        recognizeDiagram(scene, true);
        for (const SceneObjectImplPtr& object : scene.getObjects())
            object->invalidateOutline();
        state.ResumeTiming();
        benchmark::DoNotOptimize(SceneConverter::convert2Strokes(scene));
    }
}

void BM_DiagramExternalRecognizer(benchmark::State& state)
{
    const Page& page = diagram();
    Recognition::ShapeRecognizerExternal recognizer;
    recognizer.setPPI(160);
    for (auto _ : state)
        benchmark::DoNotOptimize(recognizer.recognize(page.points));
    state.SetItemsProcessed(state.iterations() * page.pointCount);
}

} // namespace

BENCHMARK(BM_DiagramSceneRecognition)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DiagramBeautify)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DiagramConvert)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DiagramExternalRecognizer)->Unit(benchmark::kMillisecond);
