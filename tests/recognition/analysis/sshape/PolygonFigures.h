#ifndef VEK_TESTS_ANALYSIS_SSHAPE_POLYGONFIGURES_H
#define VEK_TESTS_ANALYSIS_SSHAPE_POLYGONFIGURES_H

// Polygons drawn with the figure generator (y grows downwards), and what the
// recognizer makes of them.

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "geometry/RecognitionContext.h"
#include "recognition/analysis/ShapeRecognizerV2.h"
#include "recognition/analysis/sshape/SingleVertexAnalyzer.h"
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

// The figures of five to twelve corners by name, size s (about the half-width).
inline PointFVector manyCornerPolygon(const std::string& name, float s)
{
    using namespace Vek::Testing;
    if (name == "pentagram")
        return pentagramCorners(s);
    if (name == "house")
        return {PointF(-s, 0.6f * s), PointF(s, 0.6f * s), PointF(s, -0.2f * s), PointF(0, -s), PointF(-s, -0.2f * s)};
    if (name == "pentagon")
        return regularPolygonCorners(5, s, -HALF_PI_F);
    if (name == "chevron6")
        return {PointF(-0.5f * s, 0), PointF(-s, -0.6f * s), PointF(0.4f * s, -0.6f * s), PointF(s, 0),
                PointF(0.4f * s, 0.6f * s), PointF(-s, 0.6f * s)};
    if (name == "chevron5")
        return {PointF(-0.5f * s, 0), PointF(-s, -0.6f * s), PointF(0.4f * s, -0.6f * s), PointF(s, 0),
                PointF(-s, 0.6f * s)};
    if (name == "lShape")
        return {PointF(-0.6f * s, -s), PointF(0, -s), PointF(0, 0.4f * s), PointF(s, 0.4f * s), PointF(s, s),
                PointF(-0.6f * s, s)};
    if (name == "hexagon")
        return regularPolygonCorners(6, s, 0);
    if (name == "rectCallout")
        return {PointF(-s, -0.6f * s), PointF(s, -0.6f * s), PointF(s, 0.6f * s), PointF(0.3f * s, 0.6f * s),
                PointF(-0.2f * s, 1.2f * s), PointF(-0.3f * s, 0.6f * s), PointF(-s, 0.6f * s)};
    if (name == "rectCalloutCorner")
        return {PointF(-s, -0.6f * s), PointF(s, -0.6f * s), PointF(s, 0.6f * s), PointF(-s, 0.6f * s),
                PointF(-1.4f * s, 0.1f * s), PointF(-s, -0.1f * s)};
    if (name == "blockArrow")
        return blockArrowCorners(2 * s, 0.5f * s, 1.1f * s, 0.6f * s);
    if (name == "star4")
        return starOutlineCorners(4, s, 0.35f * s);
    if (name == "notchArrow")
        return blockArrowCorners(2 * s, 0.5f * s, 1.1f * s, 0.6f * s, 0.3f * s);
    if (name == "star5")
        return starOutlineCorners(5, s, 0.42f * s);
    if (name == "doubleArrow")
        return doubleBlockArrowCorners(2.4f * s, 0.5f * s, 1.1f * s, 0.5f * s);
    if (name == "cross")
        return crossCorners(0.6f * s);
    return PointFVector();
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
    return manyCornerPolygon(name, s);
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

// The candidate one per-shape analyzer makes of the corners, without a figure (graded 1
// before its factor); invalid when refused.
inline ShapeInfo candidateOf(SShape::SingleVertexAnalyzer& analyzer, const PointFVector& corners, float ppi = 160)
{
    return SShape::evaluateCandidate(analyzer, SShape::SShapeContext(corners, 1, ppi, nullptr));
}

// Largest distance between matching corners of two polygons of one count, over the best
// cyclic shift of `b` (same winding); infinity for different counts.
inline float cyclicDistance(const PointFVector& a, const PointFVector& b)
{
    float best = std::numeric_limits<float>::infinity();
    if (a.size() != b.size() || a.empty())
        return best;
    for (size_t k = 0; k < a.size(); ++k) {
        float worst = 0;
        for (size_t i = 0; i < a.size(); ++i)
            worst = std::max(worst, a[i].distanceTo(b[(i + k) % a.size()]));
        best = std::min(best, worst);
    }
    return best;
}

} // namespace Testing
} // namespace Recognition
} // namespace Vek

#endif
