#include "recognition/analysis/arrows/LeftoverAbsorption.h"

#include <algorithm>
#include <cmath>

#include "geometry/Constants.h"
#include "recognition/analysis/sshape/PolygonGeometry.h"

namespace Vek {
namespace Recognition {
namespace SmartLines {

using ArrowAnalyzers::ArrowHead;

namespace {

// Values of a leftover and a split half closer than this are the same.
const float SPLIT_MATCH = 0.0001f;

// Positions of points along a unit direction.
double along(const PointF& p, const PointF& dir) { return double(p.x) * dir.x + double(p.y) * dir.y; }

bool sameSegment(const LineF& a, const LineF& b)
{
    const auto near = [](float u, float v) { return std::fabs(u - v) <= SPLIT_MATCH; };
    return near(a.getStartPoint().x, b.getStartPoint().x) && near(a.getStartPoint().y, b.getStartPoint().y) &&
           near(a.getEndPoint().x, b.getEndPoint().x) && near(a.getEndPoint().y, b.getEndPoint().y);
}

bool isSplit(const LineF& x, const LinesFVector& splits)
{
    return std::any_of(splits.begin(), splits.end(), [&](const LineF& s) { return sameSegment(x, s); });
}

// Step 1: the head's footprint on the shaft's line, its two barb-to-tip projections
// extended and joined end to end; invalid when the head stands across the shaft.
LineF headFootprint(const LineF& shaft, const ArrowHead& head, const CompositeArrowsParameters& p)
{
    const PointF tip = shaft.getPointProjection(head.tip);
    const LineF e1 = LineF(shaft.getPointProjection(head.barb1), tip).extendLine(p.extensionFactor);
    const LineF e2 = LineF(shaft.getPointProjection(head.barb2), tip).extendLine(p.extensionFactor);
    const LineF& reference = e1.getSquareLength() >= e2.getSquareLength() ? e1 : e2;
    const PointF dir = SShape::unitVector(reference.getEndPoint() - reference.getStartPoint());
    if (dir == PointF())
        return LineF();
    // Ordered by the distance from a point far along the reference direction.
    const PointF ends[4] = {e1.getStartPoint(), e1.getEndPoint(), e2.getStartPoint(), e2.getEndPoint()};
    const auto byPosition = [&](const PointF& a, const PointF& b) { return along(a, dir) < along(b, dir); };
    const PointF nearest = *std::max_element(ends, ends + 4, byPosition);
    const PointF farthest = *std::min_element(ends, ends + 4, byPosition);
    return LineF(nearest, farthest);
}

// Step 3a: a leftover that meets a shaft steeply at that shaft's end and ends on a barb
// line is a block arrow's head base, not part of a barb.
bool isHeadBase(const LineF& x, const ArrowParts& parts, const CompositeArrowsParameters& p)
{
    if (parts.shafts.size() != 2)
        return false;
    const LineF extendedX = x.extendLine(p.extensionFactor);
    bool crossesAShaft = false;
    for (const LineF& r : parts.shafts) {
        if (!(std::fabs(x.cos(r)) < p.absorptionCos))
            continue;
        const PointF crossing = x.getCrossPoint(r);
        if (!crossing.isValid() || !r.isPointLocalToLine(crossing, p.absorptionCrossing))
            continue;
        if (extendedX.containsPoint(x.getPointProjection(r.getStartPoint())) ||
            r.extendLine(p.extensionFactor).containsPoint(r.getPointProjection(x.getStartPoint()))) {
            crossesAShaft = true;
            break;
        }
    }
    if (!crossesAShaft)
        return false;
    for (const ArrowHead& h : parts.heads) {
        for (const LineF& barbLine : {LineF(h.barb1, h.tip), LineF(h.barb2, h.tip)}) {
            const PointF crossing = x.getCrossPoint(barbLine);
            if (crossing.isValid() && barbLine.isPointOnEnd(crossing, p.absorptionHeadDistance))
                return true;
        }
    }
    return false;
}

// Steps 3b and 3c: the leftover's projection touches the footprint and lies mostly on it.
bool overFootprint(const LineF& x, const LineF& footprint, const CompositeArrowsParameters& p)
{
    const LineF e(footprint.getPointProjection(x.getStartPoint()), footprint.getPointProjection(x.getEndPoint()));
    if (!footprint.containsPoint(e.getStartPoint()) && !footprint.containsPoint(e.getEndPoint()))
        return false;
    const PointF dir = SShape::unitVector(footprint.getEndPoint() - footprint.getStartPoint());
    const double e0 = along(e.getStartPoint(), dir), e1 = along(e.getEndPoint(), dir);
    const double u0 = along(footprint.getStartPoint(), dir), u1 = along(footprint.getEndPoint(), dir);
    const double overlap = std::min(std::max(e0, e1), std::max(u0, u1)) - std::max(std::min(e0, e1), std::min(u0, u1));
    return overlap > double(p.absorptionOverlap) * e.getLength();
}

// Step 3e: the leftover runs along the nearer barb line, within an angle that grows as
// the leftover gets shorter than the barbs.
bool alongNearerBarb(const LineF& x, const ArrowHead& h, bool split, const CompositeArrowsParameters& p)
{
    const LineF b1(h.barb1, h.tip);
    const LineF b2(h.barb2, h.tip);
    const double sum1 = double(b1.squareDistanceToLine(x.getStartPoint())) + b1.squareDistanceToLine(x.getEndPoint());
    const double sum2 = double(b2.squareDistanceToLine(x.getStartPoint())) + b2.squareDistanceToLine(x.getEndPoint());
    const LineF& barb = sum2 < sum1 ? b2 : b1;
    const double length = x.getLength();
    const double barbs = (double(h.barb1.distanceTo(h.tip)) + h.barb2.distanceTo(h.tip)) / 2;
    // A leftover of no length takes any direction.
    double limit = length > 0 ? p.absorptionAngle * barbs / length : HALF_PI;
    if (!split)
        limit /= 2;
    limit = std::min(limit, HALF_PI);
    return std::fabs(double(x.cos(barb))) >= std::cos(limit);
}

} // namespace

void absorbLeftovers(ArrowParts& parts, const LinesFVector& splits, const CompositeArrowsParameters& p)
{
    for (const LineF& shaft : parts.shafts) {
        for (const ArrowHead& head : parts.heads) {
            const LineF footprint = headFootprint(shaft, head, p);
            if (!footprint.isValid())
                continue;
            // Step 2: how far the barbs stand off the shaft.
            const double barbs =
                double(footprint.squareDistanceToLine(head.barb1)) + footprint.squareDistanceToLine(head.barb2);
            for (size_t i = 0; i < parts.leftovers.size();) {
                const LineF x = parts.leftovers[i];
                const double residual =
                    double(footprint.squareDistanceToLine(x.getStartPoint())) + footprint.squareDistanceToLine(x.getEndPoint());
                const bool absorbed = !isHeadBase(x, parts, p) && overFootprint(x, footprint, p) &&
                                      barbs * p.absorptionResidual > residual &&
                                      alongNearerBarb(x, head, isSplit(x, splits), p);
                if (absorbed)
                    parts.leftovers.erase(parts.leftovers.begin() + std::ptrdiff_t(i));
                else
                    ++i;
            }
        }
    }
}

} // namespace SmartLines
} // namespace Recognition
} // namespace Vek
