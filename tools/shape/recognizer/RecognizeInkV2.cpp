/*
 * Implements recognizeInk with ShapeRecognizerV2. Each call builds a fresh recognizer and returns
 * its results for the strokes under the given context.
 */
#include "shape/RecognizeInk.h"

#include "recognition/analysis/ShapeRecognizerV2.h"

namespace Vek {
namespace Tools {

Recognition::RecognitionResultVector recognizeInk(const VectorPointFVectors& strokes,
                                                  const Recognition::RecognitionContext& context)
{
    Recognition::ShapeRecognizerV2 recognizer;
    return recognizer.recognize(strokes, context);
}

} // namespace Tools
} // namespace Vek
