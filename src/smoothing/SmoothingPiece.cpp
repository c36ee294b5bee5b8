#include "smoothing/SmoothingPiece.h"

#include <cfloat>
#include <cmath>
#include <cstddef>

#include "recognition/algorithms/CubicBezier.h"

namespace Vek {
namespace Recognition {

namespace {

bool isFinite(const PointF& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// Mean squared distance of the points strictly between first and last from the
// chord's line, per step, against (lineTolerance × chord)². Differences are taken in
// double so that strokes near the float range neither overflow nor lose the test.
bool staysOnChord(const PointFVector& points, size_t first, size_t last, double lineTolerance)
{
    const PointF& a = points[first];
    const PointF& b = points[last];
    const double dx = double(b.x) - a.x, dy = double(b.y) - a.y;
    const double chord2 = dx * dx + dy * dy;
    // A piece that returns to its start has no chord line to be straight along.
    if (!(chord2 > 0))
        return false;
    double sum = 0;
    for (size_t i = first + 1; i < last; ++i) {
        const double cross = (double(points[i].x) - a.x) * dy - (double(points[i].y) - a.y) * dx;
        sum += cross * (cross / chord2);
    }
    return sum / double(last - first) <= lineTolerance * lineTolerance * chord2;
}

PointF interpolate(const PointF& a, const PointF& b, double t)
{
    return PointF(float(double(a.x) + (double(b.x) - a.x) * t), float(double(a.y) + (double(b.y) - a.y) * t));
}

PointFVector fitCurve(const PointFVector& points, size_t first, size_t last)
{
    const PointF& a = points[first];
    const PointF& b = points[last];
    const RecognitionAlgorithms::CubicBezierFit fit = RecognitionAlgorithms::fitCubicBezier(
        PointFVector(points.begin() + std::ptrdiff_t(first), points.begin() + std::ptrdiff_t(last) + 1));
    // A fit whose control points leave the float range (strokes near FLT_MAX) counts
    // as failed, like one that does not solve its equations.
    if (fit.success && isFinite(fit.curve.c1) && isFinite(fit.curve.c2))
        return PointFVector{a, fit.curve.c1, fit.curve.c2, b};
    return PointFVector{a, interpolate(a, b, 1.0 / 3.0), interpolate(a, b, 2.0 / 3.0), b};
}

struct Direction {
    double x;
    double y;
    bool valid;
};

Direction unit(double x, double y)
{
    const double length = std::hypot(x, y);
    if (!(length > 0) || !std::isfinite(length))
        return Direction{0, 0, false};
    return Direction{x / length, y / length, true};
}

// The projection of p on the line through origin with the unit direction t; p itself
// when the projection would leave the float range.
PointF project(const PointF& p, const PointF& origin, const Direction& t)
{
    const double along = (double(p.x) - origin.x) * t.x + (double(p.y) - origin.y) * t.y;
    const double x = origin.x + along * t.x, y = origin.y + along * t.y;
    if (!(std::fabs(x) <= FLT_MAX) || !(std::fabs(y) <= FLT_MAX))
        return p;
    return PointF(float(x), float(y));
}

} // namespace

SmoothingPiece makeSmoothingPiece(const PointFVector& points, size_t first, size_t last, bool firstSharp,
                                  bool lastSharp, double lineTolerance)
{
    if (first >= last)
        return SmoothingPiece{SmoothingPiece::LINE, PointFVector{points[first], points[last]}};
    if (firstSharp && lastSharp && staysOnChord(points, first, last, lineTolerance))
        return SmoothingPiece{SmoothingPiece::LINE, PointFVector{points[first], points[last]}};
    return SmoothingPiece{SmoothingPiece::CURVE, fitCurve(points, first, last)};
}

void alignSmoothJoint(SmoothingPiece& before, SmoothingPiece& after)
{
    if (before.kind != SmoothingPiece::CURVE || after.kind != SmoothingPiece::CURVE || before.points.size() != 4 ||
        after.points.size() != 4)
        return;
    const PointF joint = before.points[3];
    PointF& c2 = before.points[2];
    PointF& c1 = after.points[1];
    const Direction u = unit(double(c2.x) - joint.x, double(c2.y) - joint.y);
    const Direction v = unit(double(c1.x) - joint.x, double(c1.y) - joint.y);
    if (!u.valid || !v.valid)
        return;
    // u − v bisects the angle between the incoming and the reflected outgoing
    // direction: the common tangent closest to both control points.
    const Direction t = unit(u.x - v.x, u.y - v.y);
    if (!t.valid)
        return;
    c2 = project(c2, joint, t);
    c1 = project(c1, joint, t);
}

} // namespace Recognition
} // namespace Vek
