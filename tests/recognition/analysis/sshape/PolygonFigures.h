#ifndef VEK_TESTS_ANALYSIS_SSHAPE_POLYGONFIGURES_H
#define VEK_TESTS_ANALYSIS_SSHAPE_POLYGONFIGURES_H

// Polygons drawn with the figure generator (y grows downwards), and what the
// recognizer makes of them.

#include <cmath>
#include <string>

#include "geometry/RecognitionContext.h"
#include "recognition/analysis/ShapeRecognizerV2.h"
#include "support/FigureGenerator.h"

namespace Vek {
namespace Recognition {
namespace Testing {

using Vek::Testing::DrawStyle;
using Vek::Testing::FigureGenerator;

inline DrawStyle polygonStyle(float rotation, float noise, unsigned seed = 11)
{
    DrawStyle style;
    style.rotation = rotation;
    style.noise = noise;
    style.seed = seed;
    return style;
}

// The corners of the named polygon of the given size, centred on the origin.
inline PointFVector polygonCorners(const std::string& name, float s)
{
    if (name == "rect")
        return {PointF(-s, -0.5f * s), PointF(s, -0.5f * s), PointF(s, 0.5f * s), PointF(-s, 0.5f * s)};
    if (name == "square")
        return {PointF(-s, -s), PointF(s, -s), PointF(s, s), PointF(-s, s)};
    if (name == "diamond")
        return {PointF(-s, 0), PointF(0, -0.7f * s), PointF(s, 0), PointF(0, 0.7f * s)};
    if (name == "parallelogram")
        return {PointF(-s, 0.5f * s), PointF(-0.4f * s, -0.5f * s), PointF(s, -0.5f * s), PointF(0.4f * s, 0.5f * s)};
    if (name == "isoTrapezium")
        return {PointF(-s, 0.5f * s), PointF(-0.5f * s, -0.5f * s), PointF(0.5f * s, -0.5f * s), PointF(s, 0.5f * s)};
    if (name == "rightTrapezium")
        return {PointF(-s, 0.5f * s), PointF(-s, -0.5f * s), PointF(0.2f * s, -0.5f * s), PointF(s, 0.5f * s)};
    if (name == "equilateral") {
        const float h = s * std::sqrt(3.0f);
        return {PointF(-s, h / 3), PointF(s, h / 3), PointF(0, -2 * h / 3)};
    }
    if (name == "isosceles")
        return {PointF(-0.6f * s, 0.8f * s), PointF(0.6f * s, 0.8f * s), PointF(0, -1.2f * s)};
    if (name == "rightTriangle")
        return {PointF(-s, 0.6f * s), PointF(s, 0.6f * s), PointF(-s, -0.9f * s)};
    if (name == "scalene")
        return {PointF(-s, 0.5f * s), PointF(s, 0.5f * s), PointF(-0.55f * s, -0.45f * s)};
    return PointFVector();
}

inline RecognitionResultVector recognizeStrokes(const VectorPointFVectors& strokes, const RecognitionContext& context)
{
    ShapeRecognizerV2 recognizer;
    return recognizer.recognize(strokes, context);
}

// The best candidate of the one figure the strokes make (Unknown when there is not exactly one).
inline ShapeInfo bestOf(const VectorPointFVectors& strokes, const RecognitionContext& context)
{
    const RecognitionResultVector results = recognizeStrokes(strokes, context);
    if (results.size() != 1 || results[0].getShapeInfos().empty())
        return ShapeInfo();
    return results[0].getShapeInfos().front();
}

} // namespace Testing
} // namespace Recognition
} // namespace Vek

#endif
