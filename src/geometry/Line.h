/*
 * A directed segment stored with its end points and the coefficients A = y1 − y2, B = x2 − x1, C =
 * x1·y2 − x2·y1 of the line through them, so A·x + B·y + C is zero on the line and its sign gives
 * the side. Projections and cross points feed the containment test, which in turn drives segment
 * distances, intersection and overlap. A default line has infinite end points and zero
 * coefficients, and several builders return it when handed the infinite point or invalid input.
 */
#ifndef VEK_GEOMETRY_LINE_H
#define VEK_GEOMETRY_LINE_H

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "geometry/Point.h"
#include "geometry/Rect.h"

namespace Vek {

// A directed segment with the (unnormalized) coefficients of its infinite line
// A·x + B·y + C = 0; |(A, B)| equals the segment length.
template <typename T>
class Line {
public:
    typedef Point<T> PointType;
    typedef std::vector<PointType> PointVector;

    // Infinite ends make isValid false, and zero coefficients make the cross point with any line
    // the infinite point.
    Line() : m_start(PointType::infinitePoint()), m_end(PointType::infinitePoint()), m_a(0), m_b(0), m_c(0) {}
    Line(const PointType& start, const PointType& end)
        : m_start(start), m_end(end),
          m_a(start.y - end.y), m_b(end.x - start.x), m_c(start.x * end.y - end.x * start.y) {}

    const PointType& getStartPoint() const { return m_start; }
    const PointType& getEndPoint() const { return m_end; }
    PointType getMiddlePoint() const { return (m_start + m_end) * static_cast<T>(0.5); }
    T getA() const { return m_a; }
    T getB() const { return m_b; }
    T getC() const { return m_c; }

    T getModuleAB() const { return static_cast<T>(std::sqrt(static_cast<double>(m_a * m_a + m_b * m_b))); }
    T getSquareLength() const { return m_start.squareDistance(m_end); }
    T getLength() const { return m_start.distanceTo(m_end); }

    // Not a distance in units but length × signed distance; it equals the cross product
    // getHalfPlaneIndex takes the sign of.
    T getSignedDistanceToPoint(const PointType& p) const { return m_a * p.x + m_b * p.y + m_c; }

    // NaN for a line whose two points coincide.
    T squareDistanceToLine(const PointType& p) const
    {
        const double e = static_cast<double>(getSignedDistanceToPoint(p));
        const double m = static_cast<double>(m_a * m_a + m_b * m_b);
        return static_cast<T>(e * (e / m));
    }

    void revert()
    {
        // Swapping the points negates all three coefficients, so the line stays the same with the
        // opposite orientation.
        std::swap(m_start, m_end);
        m_a = -m_a;
        m_b = -m_b;
        m_c = -m_c;
    }
    Line getRevertLine() const { return Line(m_end, m_start); }

    T cos(const Line& other) const
    {
        const T product = getModuleAB() * other.getModuleAB();
        // A degenerate line counts as parallel, giving cosine 1.
        if (product == 0)
            return 1;
        // (A, B) is the direction turned a quarter turn, so the angle is the directions' angle;
        // opposite segments give −1.
        return (m_a * other.m_a + m_b * other.m_b) / product;
    }

    // Cyclic: walks first .. last (wrapping past the end when last < first).
    size_t getFarthestPointIndex(const PointVector& points, size_t first, size_t last) const
    {
        const size_t n = points.size();
        size_t best = first;
        if (n == 0)
            return best;
        // Unwrapping: with n = 5, first = 3, last = 1, i runs 3..6 and index takes 3, 4, 0, 1.
        const size_t stop = last < first ? last + n : last;
        T bestDistance = 0;
        for (size_t i = first; i <= stop; ++i) {
            const size_t index = i % n;
            const T d = squareDistanceToLine(points[index]);
            // Strict >: ties keep the earlier point, and with no point off the line (or NaN
            // distances from a degenerate line) the result is first.
            if (d > bestDistance) {
                bestDistance = d;
                best = index;
            }
        }
        return best;
    }

    PointType getCrossPoint(const Line& other) const
    {
        // Cramer's rule on A·x + B·y = −C; exactly parallel lines give the infinite point, nearly
        // parallel ones a far point.
        const T det = m_a * other.m_b - other.m_a * m_b;
        if (det == 0)
            return PointType::infinitePoint();
        return PointType((m_b * other.m_c - other.m_b * m_c) / det, (other.m_a * m_c - m_a * other.m_c) / det);
    }

    PointType getPointProjection(const PointType& p) const
    {
        const PointType d = m_end - m_start;
        const T len2 = d.dot(d);
        // A zero-length segment projects everything to the default point, not to its start.
        if (len2 == 0)
            return PointType();
        // t is the position along start→end: 0 at the start, 1 at the end, outside [0, 1] beyond
        // them.
        const T t = (p - m_start).dot(d) / len2;
        return m_start + d * t;
    }

    PointType getPointRelfection(const PointType& p) const
    {
        const PointType d = m_end - m_start;
        const T len2 = d.dot(d);
        T t = (p - m_start).dot(d);
        if (len2 != 0)
            t /= len2;
        else
            t = 0;
        // Twice the foot minus the point mirrors p across the infinite line; a zero-length segment
        // reflects through its start.
        return (m_start + d * t) * static_cast<T>(2) - p;
    }

    PointVector getPointsRelfection(const PointVector& points) const
    {
        PointVector result;
        result.reserve(points.size());
        for (const PointType& p : points)
            result.push_back(getPointRelfection(p));
        return result;
    }

    int getHalfPlaneIndex(const PointType& p) const
    {
        // Exact sign with no tolerance; 1 on the side where getSignedDistanceToPoint is positive.
        const T c = (m_end.x - m_start.x) * (p.y - m_start.y) - (m_end.y - m_start.y) * (p.x - m_start.x);
        return c > 0 ? 1 : (c < 0 ? -1 : 0);
    }

    Line getPerpendicularLine(const PointType& p) const
    {
        if (p.compare(PointType::infinitePoint()))
            return Line();
        // The direction turned a quarter turn, so the new line through p is as long as this one.
        return Line(p, p + PointType(-(m_end.y - m_start.y), m_end.x - m_start.x));
    }

    Line getParallelLine(const PointType& p) const
    {
        if (p.compare(PointType::infinitePoint()))
            return Line();
        return Line(p, p + (m_end - m_start));
    }

    // Mode 0 extends before the start, 1 after the end, 2 both by half.
    Line extendLine(float factor, int mode = 2) const
    {
        // factor is the new length over the old; e.g. factor 3 on a length-2 segment adds 4, all
        // at one end in modes 0 and 1 or 2 at each end in mode 2.
        PointType delta = (m_end - m_start) * static_cast<T>(factor - 1);
        switch (mode) {
        case 0:
            return Line(m_start - delta, m_end);
        case 1:
            return Line(m_start, m_end + delta);
        case 2:
            delta *= static_cast<T>(0.5);
            return Line(m_start - delta, m_end + delta);
        default:
            return Line();
        }
    }

    Line directLineFromPoint(const PointType& p) const
    {
        if (p.squareDistance(m_start) > p.squareDistance(m_end))
            return Line(m_end, m_start);
        // Oriented to start at the end nearer p; a tie keeps this orientation.
        return *this;
    }

    bool isValid() const
    {
        const PointType inf = PointType::infinitePoint();
        // Also false when the two ends compare equal.
        return !m_start.compare(inf) && !m_end.compare(inf) && !m_start.compare(m_end);
    }

    bool isPointOnEnd(const PointType& p, float tolerance) const
    {
        const T t2 = static_cast<T>(tolerance) * static_cast<T>(tolerance);
        return m_end.squareDistance(p) <= t2 || m_start.squareDistance(p) <= t2;
    }

    bool isLineContinueLine(const Line& other, float tolerance) const
    {
        return isPointOnEnd(other.m_start, tolerance) || isPointOnEnd(other.m_end, tolerance);
    }

    bool containsPoint(const PointType& p) const
    {
        // The signed value is length × distance, so this admits points within about 0.001 units of
        // the line, or 1e-5 / length for segments under 0.01 long.
        const T tol = std::max(static_cast<T>(0.001) * getLength(), static_cast<T>(1e-5));
        if (!(std::fabs(getSignedDistanceToPoint(p)) <= tol))
            return false;
        // A point on the line lies within the segment when it lies in the ends' box, with 0.001
        // slack per axis.
        return withinRange(p.x, m_start.x, m_end.x) && withinRange(p.y, m_start.y, m_end.y);
    }

    T getSquareDistanceToSegment(const PointType& p) const
    {
        if (!isValid())
            return m_start.squareDistance(p);
        // When the foot falls within the segment the perpendicular distance is the nearest;
        // otherwise the nearer end is.
        if (containsPoint(getPointProjection(p)))
            return squareDistanceToLine(p);
        return std::min(m_start.squareDistance(p), m_end.squareDistance(p));
    }
    T getDistanceToSegment(const PointType& p) const
    {
        return static_cast<T>(std::sqrt(static_cast<double>(getSquareDistanceToSegment(p))));
    }

    bool hasIntersection(const Line& other) const
    {
        const PointType cross = getCrossPoint(other);
        if (cross.compare(PointType::infinitePoint()))
            return false;
        return containsPoint(cross) && other.containsPoint(cross);
    }

    // Strictly inside the strip of half-width `width` around the infinite line.
    bool isPointLocalToLine(const PointType& p, float width) const
    {
        const T module = getModuleAB();
        if (!(module > 0))
            return false;
        // Unit normal times width: the two parallels lie width away on either side.
        const PointType normal(m_a / module * static_cast<T>(width), m_b / module * static_cast<T>(width));
        const Line first = getParallelLine(m_start + normal);
        const Line second = getParallelLine(m_start - normal);
        const int sideOfSecond = first.getHalfPlaneIndex(second.m_start);
        const int sideOfFirst = second.getHalfPlaneIndex(first.m_start);
        // p must be on the same side of each parallel as the other parallel, so a point exactly on
        // either one is outside.
        return sideOfSecond != 0 && sideOfFirst != 0 && first.getHalfPlaneIndex(p) == sideOfSecond &&
               second.getHalfPlaneIndex(p) == sideOfFirst;
    }

    bool isPointLocalToSegment(const PointType& p, float width) const
    {
        if (isPointLocalToLine(p, width) && containsPoint(getPointProjection(p)))
            return true;
        // A disc of radius width round either end also counts, beyond the strip and the segment's
        // span.
        return isPointOnEnd(p, width);
    }

    std::pair<T, T> getDistanceFromSegment(const Line& other) const
    {
        const T inf = std::numeric_limits<T>::infinity();
        T distances[2];
        bool onSegment[2];
        const PointType ends[2] = {other.m_start, other.m_end};
        for (int i = 0; i < 2; ++i) {
            const PointType foot = getCrossPoint(getPerpendicularLine(ends[i]));
            distances[i] = ends[i].distanceTo(foot);
            onSegment[i] = containsPoint(foot);
        }
        // On a tie the first member comes from other's (end) point.
        const int far = distances[0] > distances[1] ? 0 : 1;
        const int nearIndex = 1 - far;
        // Each end of other is dropped perpendicular onto this infinite line; a distance whose
        // foot falls outside this segment becomes infinity.
        return std::pair<T, T>(onSegment[far] ? distances[far] : inf, onSegment[nearIndex] ? distances[nearIndex] : inf);
    }

    Line getOverlappedLineSegment(const Line& other) const
    {
        if (!isValid() || !other.isValid())
            return Line();
        // Projections of the shorter segment's ends onto the longer decide the overlap; equal
        // lengths take this segment as the longer.
        const Line& longer = getSquareLength() >= other.getSquareLength() ? *this : other;
        const Line& shorter = &longer == this ? other : *this;
        const PointType p1 = longer.getPointProjection(shorter.m_start);
        const PointType p2 = longer.getPointProjection(shorter.m_end);
        const bool on1 = longer.containsPoint(p1);
        const bool on2 = longer.containsPoint(p2);
        if (!on1 && !on2)
            return Line();
        if (on1 && on2)
            return Line(p1, p2);
        const PointType& inside = on1 ? p1 : p2;
        const Line projected(p1, p2);
        // With one end projecting inside, the overlap runs from it to whichever end of the longer
        // segment lies between the two projections.
        return Line(inside, projected.containsPoint(longer.m_start) ? longer.m_start : longer.m_end);
    }

    Rect<T> getBoundingBox() const { return Rect<T>::makeRect(m_start, m_end); }

    bool compare(const Line& other) const
    {
        // Coefficients are compared too, with fuzzyEqual's absolute tolerance.
        return m_start.compare(other.m_start) && m_end.compare(other.m_end) && fuzzyEqual(m_a, other.m_a) &&
               fuzzyEqual(m_b, other.m_b) && fuzzyEqual(m_c, other.m_c);
    }

private:
    static bool withinRange(T v, T a, T b)
    {
        const T lo = std::min(a, b);
        const T hi = std::max(a, b);
        // Ends are included with 0.001 absolute slack, whatever the segment's size.
        return v == lo || v == hi || std::fabs(v - lo) < static_cast<T>(0.001) ||
               std::fabs(v - hi) < static_cast<T>(0.001) || (lo < v && v < hi);
    }

    PointType m_start;
    PointType m_end;
    T m_a;
    T m_b;
    T m_c;
};

typedef Line<Float> LineF;
typedef std::vector<LineF> LinesFVector;

} // namespace Vek

#endif
