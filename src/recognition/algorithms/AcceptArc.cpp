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

namespace {

// An arc and its path must agree on length within this ratio, so that a run that
// wanders (or a chord-sized scribble) is no arc.
const double MIN_LENGTH_AGREEMENT = 0.6;
// Angle tolerance (1°, in radians) of the star-convexity test about the chord.
const float STAR_CONVEX_TOLERANCE = 0.017453292f;

// The interior points of the run and the one farthest from the chord p–q.
struct Interior {
    PointFVector points;
    size_t farthest = NO_INDEX;  // index within the run, NO_INDEX without interior points
    double bulgeSquared = -1;
};

bool usableEnds(const PointF& p, const PointF& q)
{
    const PointF inf = PointF::infinitePoint();
    if (p.compare(inf) || q.compare(inf) || p.compare(q) || (p.y - q.y == 0 && q.x - p.x == 0))
        return false;
    return p.isValid() && q.isValid();
}

Interior interiorOf(const PointFVector& points, size_t first, size_t count, const PointF& p, const PointF& q)
{
    const size_t n = points.size();
    Interior in;
    in.points.reserve(count);
    const DistanceToLine chord(p, q);
    for (size_t k = 1; k + 1 < count; ++k) {
        const PointF& m = points[(first + k) % n];
        in.points.push_back(m);
        const double d = chord(m);
        if (d * d > in.bulgeSquared) {
            in.bulgeSquared = d * d;
            in.farthest = k;
        }
    }
    return in;
}

// Sums over the interior points: distances off the mean radius (absolute and relative)
// and the path length from p through the points to q.
struct RadialSums {
    double radial = 0;
    double relativeSpread = 0;
    double pathLength = 0;
};

RadialSums radialSums(const PointFVector& w, const PointF& p, const PointF& q, const PointF& o, double meanRadius)
{
    RadialSums sums;
    PointF previous = p;
    for (const PointF& x : w) {
        const double rho = pointDistance(o, x);
        sums.radial += std::fabs(rho - meanRadius);
        sums.relativeSpread += std::fabs(rho / meanRadius - 1);
        sums.pathLength += pointDistance(previous, x);
        previous = x;
    }
    sums.pathLength += pointDistance(previous, q);
    return sums;
}

// A corner fitting this many times better than the arc wins.
bool cornerBeatsArc(const PointFVector& w, double residual, const ArcFitSettings& settings)
{
    const Corner corner = fitAngle(w, 0, w.size() - 1);
    return corner.isValid() && residual > settings.competitorFactor * angleResidual(w, 0, w.size() - 1, corner);
}

// A short polyline fitting this many times better than the arc wins.
bool polylineBeatsArc(const PointFVector& w, double residual, float chord, const ArcFitSettings& settings)
{
    if (settings.skipPolylineTest)
        return false;
    const SizeTVector k = moveBreakpoints(w, simplifyIndexes(w, settings.polylineTolerance * chord));
    return k.size() >= 2 && k.size() <= size_t(settings.maxPolylineVertices) &&
           residual > settings.competitorFactor * polylineResidual(w, k);
}

} // namespace

Recognition::CircularArc acceptArc(const PointFVector& points, size_t first, size_t last,
                                   const ArcFitSettings& settings, ChordAndBulge* chordAndBulge)
{
    const size_t n = points.size();
    const size_t count = cyclicCount(first, last, n);
    if (count == 0)
        return invalidArc();
    const PointF p = points[first];
    const PointF q = points[last];
    if (!usableEnds(p, q))
        return invalidArc();

    // The bulge: the interior point farthest from the chord, far enough off it.
    const Interior interior = interiorOf(points, first, count, p, q);
    const PointFVector& w = interior.points;
    const double chord2 = double(p.squareDistance(q));
    if (chordAndBulge) {
        chordAndBulge->chordSquared = float(chord2);
        chordAndBulge->bulgeSquared = interior.farthest == NO_INDEX ? 0.0f : float(interior.bulgeSquared);
    }
    if (interior.farthest == NO_INDEX)
        return invalidArc();
    if (interior.bulgeSquared < double(settings.minBulge) * settings.minBulge * chord2)
        return invalidArc();

    // The circle through the ends and the bulge, sweeping enough.
    const PointF m = points[(first + interior.farthest) % n];
    const Recognition::CircularArc arc(p, m, q);
    if (!arc.hasCentre())
        return invalidArc();
    const PointF& o = arc.centre;
    if (vectorCos(p - o, q - o, 1.0) > std::cos(double(settings.minSweep)))
        return invalidArc();
    const double meanRadius = (double(p.distanceTo(o)) + q.distanceTo(o) + m.distanceTo(o)) / 3;
    if (!(meanRadius > 0) || !std::isfinite(meanRadius))
        return invalidArc();

    // The points on that circle: a single bend, a small spread and residual.
    const RadialSums sums = radialSums(w, p, q, o, meanRadius);
    const CubicBezierFit cubic = fitCubicBezier(w);
    if (!cubic.success || offsetExtrema(cubic.curve).size() >= 2)
        return invalidArc();
    if (sums.relativeSpread > double(count) * settings.maxRadialSpread)
        return invalidArc();
    const double r = std::min(sums.radial, double(cubic.residual));
    if (r > sums.pathLength * settings.maxResidual * double(w.size()))
        return invalidArc();

    // No better competitor: a corner, a path of another length, a dent, a short polyline.
    if (cornerBeatsArc(w, r, settings))
        return invalidArc();
    const double d = Recognition::arcLength(p, m, q);
    const double longer = std::max(sums.pathLength, d);
    if (!(longer > 0) || std::min(sums.pathLength, d) / longer < MIN_LENGTH_AGREEMENT)
        return invalidArc();
    const float chord = float(std::sqrt(chord2));
    const SizeTVector convex = simplifyIndexes(w, settings.convexTolerance * chord);
    if (!isStarConvex(w, convex, STAR_CONVEX_TOLERANCE))
        return invalidArc();
    if (polylineBeatsArc(w, r, chord, settings))
        return invalidArc();
    return arc;
}

} // namespace RecognitionAlgorithms
} // namespace Vek
