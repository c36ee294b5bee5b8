/*
 * Fits a two-armed corner by splitting the run at the point farthest from its chord and fitting a
 * line to each half. Their intersection is accepted only if it lies near that point, each arm
 * starts near its run end, and neither arm is much shorter than the other.
 */
#include "recognition/algorithms/AngleFit.h"

#include "geometry/Line.h"
#include "recognition/algorithms/BasicFunctions.h"
#include "recognition/algorithms/LineFit.h"

namespace Vek {
namespace RecognitionAlgorithms {

Corner fitAngle(const PointFVector& points, size_t first, size_t last)
{
    const size_t n = points.size();
    // Fewer than three points, or an index out of range (cyclicCount then gives 0), leaves no
    // apex.
    if (cyclicCount(first, last, n) < 3)
        return Corner();
    const PointF& pf = points[first];
    const PointF& pl = points[last];
    const size_t h = LineF(pf, pl).getFarthestPointIndex(points, first, last);
    if (h == first || h == last)
        return Corner();
    const LineF l1 = fitLine(cyclicRun(points, first, h));
    const LineF l2 = fitLine(cyclicRun(points, h, last));
    if (!l1.isValid() || !l2.isValid())
        return Corner();
    const PointF x = l1.getCrossPoint(l2);
    if (x.compare(PointF::infinitePoint()) || !x.isValid())
        return Corner();
    const PointF& ph = points[h];
    const float arms = pf.distanceTo(ph) + ph.distanceTo(pl);
    // The apex may sit at most 20% of the arm sum from the split point; arms summing to 100 allow
    // 20.
    if (ph.distanceTo(x) > 0.2f * arms)
        return Corner();
    const PointF a = l1.getPointProjection(pf);
    const PointF b = l2.getPointProjection(pl);
    if (a.distanceTo(pf) > 0.15f * arms || b.distanceTo(pl) > 0.15f * arms)
        return Corner();
    const float ax = a.squareDistance(x), bx = b.squareDistance(x);
    const float k = 0.22f * 0.22f;
    // Squared lengths with k = 0.0484: arms of 10 and 50 give 100 < 121, so no corner.
    if (ax < k * bx || bx < k * ax)
        return Corner();
    return Corner(a, x, b);
}

} // namespace RecognitionAlgorithms
} // namespace Vek
