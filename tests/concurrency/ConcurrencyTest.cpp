// Independent calls on four threads at once: recognition through one shared recognizer,
// smoothing through one shared smoother, and a trainer and a verifier of its own on each
// thread. Built with ThreadSanitizer in CI, where any data race fails the run; here every
// thread must also get exactly the results of a lone thread.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "geometry/RecognitionContext.h"
#include "recognition/analysis/ShapeRecognizerV2.h"
#include "signature/SignatureSamples.h"
#include "signature/Trainer.h"
#include "signature/Verifier.h"
#include "smoothing/PolylineSmoother.h"
#include "support/FigureGenerator.h"

using Vek::PointF;
using Vek::PointFVector;
using Vek::VectorPointFVectors;
using Vek::Recognition::PolylineSmoother;
using Vek::Recognition::RecognitionContext;
using Vek::Recognition::ShapeRecognizerV2;
using Vek::Signature::Trainer;
using Vek::Signature::Verifier;
using Vek::Testing::DrawStyle;
using Vek::Testing::FigureGenerator;

namespace {

const int THREADS = 4;
const int ROUNDS = 3;

VectorPointFVectors page(std::uint32_t seed)
{
    DrawStyle style;
    style.noise = 1.0f;
    style.seed = seed;
    FigureGenerator g(style);
    return {g.circle(80), g.rectangle(200, 120), g.triangle(150), g.stroke(PointF(-100, 0), PointF(150, 30)),
            g.scribble(200, 60, 10)};
}

// What one thread computes, as text: the recognized types and relevances, the smoothed
// pieces, the enrolment results and the verdicts.
std::string work(ShapeRecognizerV2& recognizer, const PolylineSmoother& smoother, int k)
{
    std::ostringstream out;
    const VectorPointFVectors strokes = page(static_cast<std::uint32_t>(k + 1));
    const RecognitionContext context(160);
    for (const auto& result : recognizer.recognize(strokes, context))
        for (const auto& info : result.getShapeInfos())
            out << info.getShapeType() << ':' << info.getRelevance() << ' ';
    for (const PointFVector& stroke : strokes)
        out << smoother.smoothPolyline(stroke).size() << ' ' << smoother.linearize(stroke, 0.3f, 5, 2).size() << ' ';

    using namespace SignatureSamples;
    Trainer trainer;
    for (int i = 0; i < 4; ++i)
        out << trainer.addSignature(cursive(0.2 * i + 0.05 * k)) << ' ';
    Verifier verifier(trainer.trainModel());
    out << verifier.isAuthentic(cursive(0.3 + 0.05 * k)) << verifier.isAuthentic(cursive(0, false, 2.0));
    return out.str();
}

} // namespace

TEST(Concurrency, FourThreadsGetTheResultsOfOne)
{
    ShapeRecognizerV2 recognizer;
    const PolylineSmoother smoother;
    std::vector<std::string> alone;
    for (int k = 0; k < THREADS; ++k)
        alone.push_back(work(recognizer, smoother, k));

    std::vector<std::string> together(THREADS * ROUNDS);
    std::vector<std::thread> threads;
    for (int k = 0; k < THREADS; ++k)
        threads.emplace_back([&, k] {
            for (int r = 0; r < ROUNDS; ++r)
                together[size_t(k * ROUNDS + r)] = work(recognizer, smoother, k);
        });
    for (std::thread& t : threads)
        t.join();
    for (int k = 0; k < THREADS; ++k)
        for (int r = 0; r < ROUNDS; ++r)
            EXPECT_EQ(together[size_t(k * ROUNDS + r)], alone[size_t(k)]) << "thread " << k << ", round " << r;
}
