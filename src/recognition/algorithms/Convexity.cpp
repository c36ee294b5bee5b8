/*
 * Tests vertex sequences for convexity and star shape by folding each turn's sign into one running
 * sign. It also finds a polygon's orientation from its shoelace sum. Straight turns and
 * zero-length edges cast no vote, so only turns that disagree make a test fail.
 */
#include "recognition/algorithms/Convexity.h"

#include <cmath>

#include "recognition/algorithms/BasicFunctions.h"

namespace Vek {
namespace RecognitionAlgorithms {

namespace {

// Sign of the turn from u to v; 0 for a straight turn; 2 when either vector has no length.
int turnOf(const PointF& u, const PointF& v, float sinTolerance)
{
    const double lu = std::hypot(double(u.x), double(u.y));
    const double lv = std::hypot(double(v.x), double(v.y));
    if (!(lu > 0) || !(lv > 0))
        return 2;
    // The cross product divided by both lengths is the sine of the angle from u to v, so comparing
    // it with sin(tolerance) does not depend on edge length.
    const double s = (double(u.x) * v.y - double(u.y) * v.x) / (lu * lv);
    return turnSign(float(s), sinTolerance);
}

// Folds a turn into the running sign; false on a disagreement.
bool agree(int turn, int& sign)
{
    if (turn == 2 || turn == 0)
        return true;
    // The first turn that is not straight sets the direction that every later turn must match.
    if (sign == 0) {
        sign = turn;
        return true;
    }
    return sign == turn;
}

} // namespace

bool isConvexPolygon(const PointFVector& points, const SizeTVector& indexes, float tolerance, bool closed)
{
    const size_t n = indexes.size();
    if (n < 4)
        return true;
    for (size_t i : indexes) {
        if (i >= points.size())
            return false;
    }
    const float sinTolerance = std::sin(tolerance);
    // An open chain has n − 2 triples and does not wrap around; for example, 4 vertices give
    // (0,1,2) and (1,2,3).
    const size_t triples = closed ? n : n - 2;
    int sign = 0;
    for (size_t k = 0; k < triples; ++k) {
        const PointF& a = points[indexes[k]];
        const PointF& b = points[indexes[(k + 1) % n]];
        const PointF& c = points[indexes[(k + 2) % n]];
        if (!agree(turnOf(b - a, c - b, sinTolerance), sign))
            return false;
    }
    return true;
}

bool isStarConvex(const PointFVector& points, const SizeTVector& indexes, float tolerance)
{
    if (!isConvexPolygon(points, indexes, tolerance, true))
        return false;
    const size_t n = indexes.size();
    if (n < 4)
        return true;
    size_t leftmost = 0;
    for (size_t k = 1; k < n; ++k) {
        if (points[indexes[k]].x < points[indexes[leftmost]].x)
            leftmost = k;
    }
    const float sinTolerance = std::sin(tolerance);
    const PointF& o = points[indexes[leftmost]];
    int sign = 0;
    // Compares the directions from the leftmost vertex to consecutive vertices after it; with n =
    // 5 these are the pairs 1–2 and 2–3 places past it.
    for (size_t k = 1; k <= n - 3; ++k) {
        const PointF& p = points[indexes[(leftmost + k) % n]];
        const PointF& q = points[indexes[(leftmost + k + 1) % n]];
        if (!agree(turnOf(p - o, q - o, sinTolerance), sign))
            return false;
    }
    return true;
}

bool isCounterClockwise(const PointFVector& points)
{
    const size_t n = points.size();
    double sum = 0;
    for (size_t i = 0; i < n; ++i) {
        const PointF& a = points[i];
        const PointF& b = points[(i + 1) % n];
        sum += (double(b.x) - a.x) * (double(b.y) + a.y);
    }
    // Example: (0,0), (1,0), (1,1), (0,1) sums to −2, so the result is true; an empty list or a
    // zero-area polygon also gives true.
    return !(sum > 0);
}

} // namespace RecognitionAlgorithms
} // namespace Vek
