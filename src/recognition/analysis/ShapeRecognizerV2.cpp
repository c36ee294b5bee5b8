#include "recognition/analysis/ShapeRecognizerV2.h"

#include "recognition/algorithms/ClosingLoopTrim.h"
#include "recognition/analysis/ShapePipeline.h"

namespace Vek {
namespace Recognition {

namespace {

// A closing loop this share of the stroke is the figure; the rest is overshoot.
const float CLOSING_LOOP_RATIO = 0.9f;

} // namespace

ShapeRecognizerV2::ShapeRecognizerV2() = default;
ShapeRecognizerV2::~ShapeRecognizerV2() = default;

RecognitionResultVector ShapeRecognizerV2::recognize(const VectorPointFVectors& strokes, const RecognitionContext& context)
{
    VectorPointFVectors trimmed;
    trimmed.reserve(strokes.size());
    for (const PointFVector& stroke : strokes)
        trimmed.push_back(RecognitionAlgorithms::trimClosingLoop(stroke, CLOSING_LOOP_RATIO));
    const RecognitionContext copy(context);
    return runShapePipeline(trimmed, copy);
}

} // namespace Recognition
} // namespace Vek
