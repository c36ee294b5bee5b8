/*
 * Holds one primitive's index range and chord, together with either a fitted line or an elliptic
 * arc, and derives lengths and deviations from them. The length is cached in the mutable m_length,
 * where −1 means it has not been computed yet. shifted and reversed reset the cache whenever they
 * change the range.
 */
#include "recognition/algorithms/Primitive.h"

#include <cfloat>
#include <cmath>

#include "recognition/algorithms/BasicFunctions.h"
#include "recognition/algorithms/Residuals.h"

namespace Vek {
namespace RecognitionAlgorithms {

Primitive::Primitive() : first(0), last(0), m_length(-1) {}

Primitive::Primitive(size_t f, size_t l, const PointFVector& points) : first(f), last(l), m_length(-1)
{
    // Indexes out of range leave the chord default-constructed.
    if (f < points.size() && l < points.size())
        chord = LineF(points[f], points[l]);
}

Primitive Primitive::makeLine(size_t first, size_t last, const PointFVector& points, const LineF& line)
{
    Primitive p(first, last, points);
    p.fittedLine = line;
    return p;
}

Primitive Primitive::makeArc(size_t first, size_t last, const PointFVector& points, const EllipticArcData& arc)
{
    Primitive p(first, last, points);
    p.arc = arc;
    return p;
}

float Primitive::getRelativeDeviation() const
{
    // A valid line wins even when arc data is also set; below, !(len > 0) also catches a NaN
    // length.
    if (hasLine())
        return 0.0f;
    if (!hasArc() || !chord.isValid())
        return FLT_MAX;
    const double len = chord.getLength();
    if (!(len > 0))
        return FLT_MAX;
    const double d = distanceToLineThrough(arc.getMiddlePoint(), chord.getStartPoint(), chord.getEndPoint());
    const double r = d / len;
    return std::isfinite(r) && r < FLT_MAX ? float(r) : FLT_MAX;
}

float Primitive::getStrokeLength(const PointFVector& points) const
{
    const size_t n = points.size();
    // Sums count − 1 distances between consecutive covered points, wrapping the indexes with % n.
    const size_t count = cyclicCount(first, last, n);
    double sum = 0;
    for (size_t k = 0; k + 1 < count; ++k) {
        const PointF& a = points[(first + k) % n];
        const PointF& b = points[(first + k + 1) % n];
        sum += pointDistance(a, b);
    }
    return float(sum);
}

float Primitive::getLength(const PointFVector& points) const
{
    // For a line the cached value is the fitted line's length, not the length of the points' path.
    if (m_length < 0)
        m_length = hasLine() ? fittedLine.getLength() : getStrokeLength(points);
    return m_length;
}

float Primitive::getCurveLength() const { return hasArc() ? arc.getLength() : chord.getLength(); }

float Primitive::getSweep() const { return hasArc() ? float(arc.getSweep()) : 0.0f; }

size_t Primitive::getPointCount(size_t n) const { return cyclicCount(first, last, n); }

Primitive Primitive::shifted(size_t offset) const
{
    Primitive p(*this);
    // The chord and fits keep their coordinates; only the indexes move.
    p.first += offset;
    p.last += offset;
    p.m_length = -1;
    return p;
}

Primitive Primitive::reversed(size_t n) const
{
    Primitive p(*this);
    if (n == 0)
        return p;
    // Index i maps to n − 1 − i and the two ends swap, so with n = 10 the range 2…5 becomes 4…7;
    // with n = 0 the copy is returned unchanged, cache included.
    p.first = n - 1 - (last % n);
    p.last = n - 1 - (first % n);
    p.chord = chord.getRevertLine();
    if (fittedLine.isValid())
        p.fittedLine = fittedLine.getRevertLine();
    p.arc = arc.reversed();
    p.m_length = -1;
    return p;
}

} // namespace RecognitionAlgorithms
} // namespace Vek
