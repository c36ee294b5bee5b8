#ifndef VEK_GEOMETRY_POINT_H
#define VEK_GEOMETRY_POINT_H

#include <cfloat>
#include <cmath>
#include <cstddef>
#include <limits>
#include <utility>
#include <vector>

#include "geometry/FuzzyCompare.h"
#include "geometry/Types.h"

namespace Vek {

template <typename T>
struct Point {
    T x;
    T y;

    Point() : x(0), y(0) {}
    Point(T px, T py) : x(px), y(py) {}

    T getX() const { return x; }
    T getY() const { return y; }
    void setX(T v) { x = v; }
    void setY(T v) { y = v; }

    // The marker of a missing point.
    static Point infinitePoint() { return Point(std::numeric_limits<T>::max(), std::numeric_limits<T>::max()); }

    // Both coordinates fuzzily equal (absolute tolerance of 5 machine epsilons).
    bool compare(const Point& other) const { return fuzzyEqual(x, other.x) && fuzzyEqual(y, other.y); }

    // Finite and not the infinite point.
    bool isValid() const
    {
        return std::isfinite(x) && std::isfinite(y) && !compare(infinitePoint());
    }

    T squareDistance(const Point& other) const
    {
        const T dx = x - other.x;
        const T dy = y - other.y;
        return dx * dx + dy * dy;
    }

    // The sum is formed in T, the root in double.
    T distanceTo(const Point& other) const { return static_cast<T>(std::sqrt(static_cast<double>(squareDistance(other)))); }

    bool isPointClose(const Point& other, float tolerance) const
    {
        return squareDistance(other) <= static_cast<T>(tolerance) * static_cast<T>(tolerance);
    }

    // Index in [first, last] (inclusive, no wrap) of the point farthest from this one;
    // the caller keeps last < points.size().
    size_t getFarthestPointIndex(const std::vector<Point>& points, size_t first, size_t last) const
    {
        size_t best = first;
        T bestDistance = 0;
        for (size_t i = first; i <= last && i < points.size(); ++i) {
            const T d = squareDistance(points[i]);
            if (d > bestDistance) {
                bestDistance = d;
                best = i;
            }
        }
        return best;
    }

    Point operator+(const Point& o) const { return Point(x + o.x, y + o.y); }
    Point operator-(const Point& o) const { return Point(x - o.x, y - o.y); }
    Point operator-() const { return Point(-x, -y); }
    Point operator*(T k) const { return Point(x * k, y * k); }
    Point operator/(T k) const { return Point(x / k, y / k); }
    Point& operator+=(const Point& o) { x += o.x; y += o.y; return *this; }
    Point& operator-=(const Point& o) { x -= o.x; y -= o.y; return *this; }
    Point& operator*=(T k) { x *= k; y *= k; return *this; }
    Point& operator/=(T k) { x /= k; y /= k; return *this; }
    // Exact comparison; use compare() for the fuzzy one.
    bool operator==(const Point& o) const { return x == o.x && y == o.y; }
    bool operator!=(const Point& o) const { return !(*this == o); }

    T dot(const Point& o) const { return x * o.x + y * o.y; }
    T cross(const Point& o) const { return x * o.y - y * o.x; }
};

typedef Point<Float> PointF;
typedef std::vector<PointF> PointFVector;
typedef std::vector<PointFVector> VectorPointFVectors;
typedef std::vector<size_t> SizeTVector;
typedef std::pair<Float, Float> FloatPair;

// Euclidean distance of two points.
template <typename T>
inline T distance(const Point<T>& a, const Point<T>& b) { return a.distanceTo(b); }

} // namespace Vek

#endif
