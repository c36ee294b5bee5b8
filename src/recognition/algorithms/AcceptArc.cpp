#include <cmath>

#include "recognition/algorithms/AngleFit.h"
#include "recognition/algorithms/BasicFunctions.h"
#include "recognition/algorithms/Convexity.h"
#include "recognition/algorithms/CubicBezier.h"
#include "recognition/algorithms/LineArcTests.h"
#include "recognition/algorithms/Residuals.h"
#include "recognition/algorithms/Simplification.h"

namespace Vek {
namespace RecognitionAlgorithms {

Recognition::CircularArc invalidArc()
{
    const PointF inf = PointF::infinitePoint();
    return Recognition::CircularArc(inf, inf, inf);
}

Recognition::CircularArc acceptArc(const PointFVector& points, size_t first, size_t last,
                                   const ArcFitSettings& settings, ChordAndBulge* chordAndBulge)
{
    const size_t n = points.size();
    const size_t count = cyclicCount(first, last, n);
    if (count == 0)
        return invalidArc();
    const PointF p = points[first];
    const PointF q = points[last];
    const PointF inf = PointF::infinitePoint();
    if (p.compare(inf) || q.compare(inf) || p.compare(q) || (p.y - q.y == 0 && q.x - p.x == 0))
        return invalidArc();
    if (!p.isValid() || !q.isValid())
        return invalidArc();

    PointFVector w;
    w.reserve(count);
    size_t farthest = NO_INDEX;
    double bulge2 = -1;
    for (size_t k = 1; k + 1 < count; ++k) {
        const PointF& m = points[(first + k) % n];
        w.push_back(m);
        const double d = distanceToLineThrough(m, p, q);
        if (d * d > bulge2) {
            bulge2 = d * d;
            farthest = k;
        }
    }
    const double chord2 = double(p.squareDistance(q));
    if (chordAndBulge) {
        chordAndBulge->chordSquared = float(chord2);
        chordAndBulge->bulgeSquared = farthest == NO_INDEX ? 0.0f : float(bulge2);
    }
    if (farthest == NO_INDEX)
        return invalidArc();
    if (bulge2 < double(settings.minBulge) * settings.minBulge * chord2)
        return invalidArc();

    const PointF m = points[(first + farthest) % n];
    const Recognition::CircularArc arc(p, m, q);
    if (!arc.hasCentre())
        return invalidArc();
    const PointF& o = arc.centre;
    if (vectorCos(p - o, q - o, 1.0) > std::cos(double(settings.minSweep)))
        return invalidArc();
    const double meanRadius = (double(p.distanceTo(o)) + q.distanceTo(o) + m.distanceTo(o)) / 3;
    if (!(meanRadius > 0) || !std::isfinite(meanRadius))
        return invalidArc();

    double radialSum = 0, relSpread = 0, pathLength = 0;
    PointF previous = p;
    for (const PointF& x : w) {
        const double rho = std::hypot(double(x.x) - o.x, double(x.y) - o.y);
        radialSum += std::fabs(rho - meanRadius);
        relSpread += std::fabs(rho / meanRadius - 1);
        pathLength += std::hypot(double(x.x) - previous.x, double(x.y) - previous.y);
        previous = x;
    }
    pathLength += std::hypot(double(q.x) - previous.x, double(q.y) - previous.y);

    const CubicBezierFit cubic = fitCubicBezier(w);
    if (!cubic.success || offsetExtrema(cubic.curve).size() >= 2)
        return invalidArc();
    if (relSpread > double(count) * settings.maxRadialSpread)
        return invalidArc();
    const double r = std::min(radialSum, double(cubic.residual));
    if (r > pathLength * settings.maxResidual * double(w.size()))
        return invalidArc();

    const Corner corner = fitAngle(w, 0, w.size() - 1);
    if (corner.isValid() && r > settings.competitorFactor * angleResidual(w, 0, w.size() - 1, corner))
        return invalidArc();

    const double d = Recognition::arcLength(p, m, q);
    const double longer = std::max(pathLength, d);
    if (!(longer > 0) || std::min(pathLength, d) / longer < 0.6)
        return invalidArc();

    const float chord = float(std::sqrt(chord2));
    const SizeTVector convex = simplifyIndexes(w, settings.convexTolerance * chord);
    if (!isStarConvex(w, convex, 0.017453292f))
        return invalidArc();

    if (!settings.skipPolylineTest) {
        const SizeTVector k = moveBreakpoints(w, simplifyIndexes(w, settings.polylineTolerance * chord));
        if (k.size() >= 2 && k.size() <= size_t(settings.maxPolylineVertices) &&
            r > settings.competitorFactor * polylineResidual(w, k))
            return invalidArc();
    }
    return arc;
}

} // namespace RecognitionAlgorithms
} // namespace Vek
