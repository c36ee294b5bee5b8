#ifndef VEK_TESTS_ANALYSIS_LINEFAMILY_LINEFAMILYFIGURES_H
#define VEK_TESTS_ANALYSIS_LINEFAMILY_LINEFAMILYFIGURES_H

// Strokes of the line family drawn with the figure generator, and the parts the
// recognizer's segmentation makes of them.

#include <algorithm>
#include <cmath>

#include "recognition/algorithms/RawStroke.h"
#include "recognition/algorithms/Segmentation.h"
#include "recognition/algorithms/ShapePartsInfo.h"
#include "support/FigureGenerator.h"

namespace Vek {
namespace Recognition {
namespace Testing {

using RecognitionAlgorithms::ShapePartsInfo;
using Vek::Testing::DrawStyle;
using Vek::Testing::FigureGenerator;

const float TWO_PI_F = 6.2831853f;

inline DrawStyle styleOf(float rotation, float noise, unsigned seed = 7)
{
    DrawStyle style;
    style.rotation = rotation;
    style.noise = noise;
    style.seed = seed;
    return style;
}

// The parts the recognizer's segmentation makes of one stroke, with the closed flag decided.
inline ShapePartsInfo partsOf(const PointFVector& stroke, const RecognitionContext& context, size_t index = 0)
{
    const RecognitionAlgorithms::RawStroke raw(stroke, index);
    const RecognitionAlgorithms::SegmentationResult s = RecognitionAlgorithms::segment(raw, context);
    ShapePartsInfo parts(s.primitives, s.points, index, false);
    parts.updateClosed(context);
    return parts;
}

// A classic heart of the given width centred on the origin, lobes up (y grows
// downwards), drawn from the notch.
inline PointFVector heartStroke(FigureGenerator& g, float width)
{
    PointFVector vertices;
    const float k = width / 32.0f;
    for (int i = 0; i <= 200; ++i) {
        const double t = TWO_PI_F * i / 200.0;
        const double s = std::sin(t);
        const double x = 16 * s * s * s;
        const double y = -(13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t));
        vertices.push_back(PointF(float(x * k), float(y * k)));
    }
    float top = vertices.front().y, bottom = top;
    for (const PointF& v : vertices) {
        top = std::min(top, v.y);
        bottom = std::max(bottom, v.y);
    }
    for (PointF& v : vertices)
        v.y -= (top + bottom) / 2;
    return g.polyline(vertices, false);
}

// A crescent of radius r: the outer arc from one tip (at ±60°) round the left to
// the other, then the inner arc back about a centre 1.2 r right of the outer one,
// bulging the same way.
inline PointFVector moonStroke(FigureGenerator& g, float r)
{
    PointFVector vertices;
    const double tip = 1.0471976;
    for (int i = 0; i <= 80; ++i) {
        const double a = tip + (TWO_PI_F - 2 * tip) * i / 80.0;
        vertices.push_back(PointF(float(r * std::cos(a)), float(r * std::sin(a))));
    }
    const double cx = 1.2 * r, tx = 0.5 * r, ty = 0.8660254 * r;
    const double radius = std::hypot(tx - cx, ty);
    const double a0 = std::atan2(-ty, tx - cx);
    const double sweep = -(TWO_PI_F - (std::atan2(ty, tx - cx) - a0));
    for (int i = 1; i <= 60; ++i) {
        const double a = a0 + sweep * i / 60.0;
        vertices.push_back(PointF(float(cx + radius * std::cos(a)), float(radius * std::sin(a))));
    }
    return g.polyline(vertices, false);
}

// A lens (an eye): between tips at (±r, 0) an arc bulging up by `bulge` × r, then
// one back bulging down as far.
inline PointFVector lensStroke(FigureGenerator& g, float r, float bulge = 0.45f)
{
    const double h = bulge * r;
    const double radius = (r * r + h * h) / (2 * h);
    const double half = std::asin(r / radius);
    PointFVector vertices;
    for (int side = 0; side < 2; ++side) {
        const double cy = side == 0 ? radius - h : -(radius - h);
        for (int i = side; i <= 60; ++i) {
            const double t = -half + 2 * half * i / 60.0;
            const double a = side == 0 ? -3.14159265 / 2 + (-t) : 3.14159265 / 2 + (-t);
            vertices.push_back(PointF(float(radius * std::cos(a)), float(cy + radius * std::sin(a))));
        }
    }
    return g.polyline(vertices, false);
}

// A check mark: a short arm down to the corner, a long arm up to the right.
inline PointFVector tickStroke(FigureGenerator& g, float size)
{
    return g.polyline({PointF(-0.45f * size, -0.15f * size), PointF(-0.15f * size, 0.3f * size),
                       PointF(0.4f * size, -0.45f * size)},
                      false);
}

// Two arms of the given length opening by `opening` radians at the origin.
inline PointFVector angleStroke(FigureGenerator& g, float arm, float opening)
{
    return g.polyline({PointF(arm, 0), PointF(0, 0), PointF(arm * std::cos(opening), arm * std::sin(opening))},
                      false);
}

inline PointFVector zigzagStroke(FigureGenerator& g, int teeth, float width, float height)
{
    PointFVector vertices;
    for (int i = 0; i <= teeth * 2; ++i)
        vertices.push_back(PointF(width * float(i) / float(teeth * 2) - width / 2, i % 2 ? height / 2 : -height / 2));
    return g.polyline(vertices, false);
}

// A spiral growing from r0 to r1 over `turns` turns.
inline PointFVector spiralStroke(FigureGenerator& g, float r0, float r1, float turns)
{
    PointFVector vertices;
    const int n = int(turns * 120);
    for (int i = 0; i <= n; ++i) {
        const double t = double(i) / n;
        const double a = TWO_PI_F * turns * t;
        const double r = r0 + (r1 - r0) * t;
        vertices.push_back(PointF(float(r * std::cos(a)), float(r * std::sin(a))));
    }
    return g.polyline(vertices, false);
}

} // namespace Testing
} // namespace Recognition
} // namespace Vek

#endif
