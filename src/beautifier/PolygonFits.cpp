#include "beautifier/PolygonFits.h"

#include <cmath>

#include "beautifier/FitMeasures.h"
#include "beautifier/Midpoint.h"

namespace Vek {
namespace Beautifier {

namespace {

// A medial triangle has half the side of its triangle; a drawing may be this far off.
const double MEDIAL_RATIO = 0.5;
const double MEDIAL_RATIO_TOLERANCE = 0.15;
// √3: the side of an equilateral triangle over its circumradius.
const double SIDE_OVER_CIRCUMRADIUS = 1.7320508;
// An isosceles medial triangle's base and height may each be a fifth off.
const double MEDIAL_SIZE_TOLERANCE = 0.2;
// How far a star's size may be off the one its polygon calls for.
const double STAR_RATIO_TOLERANCE = 0.15;
// A star's centre may be off by a share of half its compared side.
const double STAR_CENTRE_SHARE = 0.5;

// ((1 − offset/limit) + (1 − miss))/2: the score of a fit whose size misses its ideal by
// `miss`; 0 when the limit is not positive.
float proportionScore(double offset, double limit, double miss)
{
    if (!(limit > 0) || !(offset <= limit))
        return 0;
    return static_cast<float>(((1 - offset / limit) + (1 - miss)) / 2);
}

// The side of the inner triangle facing the midpoint of Q0Q2: the one opposite the vertex
// nearest to it (vertices a whole outer side away or more do not count); P1P2 when none
// is near.
PointF sideFacing(const PointFVector& p, const PointF& target, double outerSide)
{
    size_t nearest = 3;
    double best = outerSide;
    for (size_t v = 0; v < 3; ++v) {
        const double distance = lengthOf(p[v] - target);
        if (distance < best) {
            best = distance;
            nearest = v;
        }
    }
    if (nearest == 3)
        return p[2] - p[1];
    return p[(nearest + 2) % 3] - p[(nearest + 1) % 3];
}

} // namespace

FitResourcesPtr fitMedialEquilateralTriangle(const PointFVector& inner, const PointFVector& outer,
                                             const SceneCircumscriberSettings& s)
{
    const double ai = lengthOf(inner[2] - inner[0]);
    const double aj = lengthOf(outer[2] - outer[0]);
    if (!(aj > 0) || !(ai > 0))
        return FitResourcesPtr();
    const double ratio = ai / aj;
    const PointF cj = meanPoint(PointFVector(outer.begin(), outer.begin() + 3));
    const PointF d = cj - meanPoint(PointFVector(inner.begin(), inner.begin() + 3));
    const double offset = lengthOf(d);
    const double miss = std::fabs(MEDIAL_RATIO - ratio);
    const PointF reference = outer[2] - outer[0];
    const PointF side = sideFacing(inner, midpoint(outer[0], outer[2]), aj);
    RotationAngles angles;
    if (offset > s.maxCentroidsDistance || offset > ai * s.maxRelativeCenterDistance / SIDE_OVER_CIRCUMRADIUS ||
        miss > MEDIAL_RATIO_TOLERANCE || !areParallel(side, reference) || !rotationAngles(side, reference, angles))
        return FitResourcesPtr();
    const double scale = MEDIAL_RATIO / ratio;
    return makeFit(d, scale, scale, cj, proportionScore(offset, s.maxCentroidsDistance, miss), angles.first,
                   angles.second);
}

FitResourcesPtr fitMedialIsoscelesTriangle(const PointFVector& inner, const PointFVector& outer,
                                           const SceneCircumscriberSettings& s)
{
    const PointFVector m{midpoint(outer[0], outer[2]), midpoint(outer[1], outer[2]), midpoint(outer[0], outer[1])};
    const PointF cm = meanPoint(m);
    const PointF d = cm - meanPoint(PointFVector(inner.begin(), inner.begin() + 3));
    const double offset = lengthOf(d);
    const double bm = lengthOf(m[1] - m[0]), hm = lengthOf(m[2] - midpoint(m[0], m[1]));
    const double bi = lengthOf(inner[1] - inner[0]), hi = lengthOf(inner[2] - midpoint(inner[0], inner[1]));
    if (!(bi > 0) || !(hi > 0) || !(bm > 0))
        return FitResourcesPtr();
    const PointF innerBase = inner[1] - inner[0], medialBase = m[1] - m[0];
    RotationAngles angles;
    if (offset > s.maxCentroidsDistance || offset > (bi + hi) / 4 * s.maxRelativeCenterDistance ||
        std::fabs(1 - bm / bi) > MEDIAL_SIZE_TOLERANCE || std::fabs(1 - hm / hi) > MEDIAL_SIZE_TOLERANCE ||
        !areParallel(innerBase, medialBase) || !rotationAngles(innerBase, medialBase, angles))
        return FitResourcesPtr();
    return makeFit(d, bm / bi, hm / hi, cm, proportionScore(offset, s.maxCentroidsDistance, std::fabs(1 - bi / bm)),
                   angles.first, angles.second);
}

FitResourcesPtr fitStarInPolygon(const PointFVector& star, const PointFVector& tips, const PointFVector& polygon,
                                 double expectedRatio, const SceneCircumscriberSettings& s)
{
    if (tips.size() < 2 || polygon.size() < 3)
        return FitResourcesPtr();
    const double ai = lengthOf(tips.front() - tips.back());
    const double aj = lengthOf(polygon.front() - polygon.back());
    if (!(aj > 0) || !(ai > 0))
        return FitResourcesPtr();
    const double ratio = ai / aj;
    const PointF cj = meanPoint(polygon);
    const PointF d = cj - meanPoint(star);
    const double offset = lengthOf(d);
    const double miss = std::fabs(expectedRatio - ratio);
    if (offset > s.maxCentroidsDistance || miss > STAR_RATIO_TOLERANCE ||
        offset > ai * STAR_CENTRE_SHARE * s.maxRelativeCenterDistance)
        return FitResourcesPtr();

    // The first star edge parallel to the diagonal Q0Q2 must lie near it.
    const PointF diagonal = polygon[2] - polygon[0];
    const PointF diagonalMiddle = midpoint(polygon[0], polygon[2]);
    for (size_t k = 0; k < tips.size(); ++k) {
        const PointF& a = tips[k];
        const PointF& b = tips[(k + 1) % tips.size()];
        if (!areParallel(b - a, diagonal))
            continue;
        const double reach = double(s.maxCentroidsDistance) * s.maxCentroidsDistance;
        RotationAngles angles;
        if (!(midpoint(a, b).squareDistance(diagonalMiddle) <= reach) || !rotationAngles(b - a, diagonal, angles))
            return FitResourcesPtr();
        const double scale = expectedRatio / ratio;
        return makeFit(d, scale, scale, cj, proportionScore(offset, s.maxCentroidsDistance, miss), angles.first,
                       angles.second);
    }
    return FitResourcesPtr();
}

} // namespace Beautifier
} // namespace Vek
