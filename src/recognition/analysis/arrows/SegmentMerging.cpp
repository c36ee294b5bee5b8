#include "recognition/analysis/arrows/SegmentMerging.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "geometry/Constants.h"
#include "recognition/analysis/arrows/SegmentGathering.h"

namespace Vek {
namespace Recognition {
namespace SmartLines {

namespace {

// The join weight is a normal density of the length ratio with this spread and centre.
const double JOIN_SIGMA = 4.0;
const double JOIN_MU = 1.0;
const double SQRT_TWO_PI = 2.5066283;
// A run in x below this makes a direction vertical.
const double VERTICAL_RUN = 0.0001;
// A direction this close to π is horizontal.
const double HORIZONTAL_NEAR_PI = 0.0001;

// Direction angle of a segment as atan of its slope, in (−π/2, π/2].
double slopeAngle(const LineF& s)
{
    const double dx = double(s.getEndPoint().x) - s.getStartPoint().x;
    const double dy = double(s.getEndPoint().y) - s.getStartPoint().y;
    if (std::fabs(dx) < VERTICAL_RUN)
        return HALF_PI;
    return std::atan(dy / dx);
}

LineF weightedJoin(const LineF& first, const LineF& second)
{
    // Step 1: the longer segment leads (the second one on equal lengths).
    const bool firstLonger = first.getLength() > second.getLength();
    const LineF& l1 = firstLonger ? first : second;
    const LineF& l2 = firstLonger ? second : first;
    const double len1 = l1.getLength();
    const double len2 = l2.getLength();
    if (!(len2 > 0))
        return LineF();

    // Step 2: a normal density of the length ratio, at most about 0.0997.
    const double z = len1 / len2 - JOIN_MU;
    const double w = std::exp(-(z * z) / (2 * JOIN_SIGMA * JOIN_SIGMA)) / (JOIN_SIGMA * SQRT_TWO_PI);

    // Step 3: the two directions, brought within π/2 of each other, weighted.
    double theta1 = slopeAngle(l1);
    double theta2 = slopeAngle(l2);
    if (std::fabs(theta1 - theta2) > HALF_PI) {
        theta1 = std::fmod(theta1 + PI, PI);
        theta2 = std::fmod(theta2 + PI, PI);
    }
    double theta = w * theta2 + (1 - w) * theta1;
    if (std::fabs(theta - PI) < HORIZONTAL_NEAR_PI)
        theta = 0;

    // Step 4: the line through a point between the midpoints.
    const PointF m1 = l1.getMiddlePoint();
    const PointF m2 = l2.getMiddlePoint();
    const double px = m1.x + (1 - w) * (double(m2.x) - m1.x);
    const double py = m1.y + (1 - w) * (double(m2.y) - m1.y);
    const double ux = std::cos(theta);
    const double uy = std::sin(theta);

    // Step 5: the extreme projections of the common bounding box's corners.
    const RectF box = l1.getBoundingBox().mergeBounds(l2.getBoundingBox());
    double lo = std::numeric_limits<double>::infinity();
    double hi = -lo;
    for (const PointF& c : {PointF(box.left, box.top), PointF(box.right, box.top), PointF(box.right, box.bottom),
                            PointF(box.left, box.bottom)}) {
        const double t = (c.x - px) * ux + (c.y - py) * uy;
        lo = std::min(lo, t);
        hi = std::max(hi, t);
    }
    return LineF(PointF(float(px + lo * ux), float(py + lo * uy)), PointF(float(px + hi * ux), float(py + hi * uy)));
}

LineF cornerJoin(const LineF& first, const LineF& second)
{
    const PointF x = first.getCrossPoint(second);
    if (!x.isValid())
        return LineF();
    return LineF(first.directLineFromPoint(x).getEndPoint(), second.directLineFromPoint(x).getEndPoint());
}

// Does some segment other than i and j have an end within `distance` of one of the points?
bool touchesJoint(const LinesFVector& segments, size_t i, size_t j, const PointF& a, const PointF& b, float distance)
{
    for (size_t k = 0; k < segments.size(); ++k) {
        if (k == i || k == j)
            continue;
        for (const PointF& joint : {a, b}) {
            if (segments[k].isPointOnEnd(joint, distance))
                return true;
        }
    }
    return false;
}

// Replaces segment i by the joined one and removes j; a joined segment that cannot take
// part (zero length, non-finite) is dropped together with both.
void replaceByJoin(LinesFVector& segments, size_t i, size_t j, const LineF& joined)
{
    if (isUsableSegment(joined)) {
        segments[i] = joined;
        segments.erase(segments.begin() + std::ptrdiff_t(j));
        return;
    }
    segments.erase(segments.begin() + std::ptrdiff_t(std::max(i, j)));
    segments.erase(segments.begin() + std::ptrdiff_t(std::min(i, j)));
}

bool mergeContinuation(LinesFVector& segments, const CompositeArrowsParameters& p)
{
    for (size_t i = 0; i < segments.size(); ++i) {
        for (size_t j = 0; j < segments.size(); ++j) {
            if (i == j)
                continue;
            const PointF x = segments[i].getCrossPoint(segments[j]);
            if (!x.isValid())
                continue;
            const LineF a = segments[i].directLineFromPoint(x);
            const LineF b = segments[j].directLineFromPoint(x);
            const float meanLength = (a.getLength() + b.getLength()) / 2;
            const float gap = std::max(p.continuationGapFactor * meanLength, p.continuationMinGap);
            if (!a.getStartPoint().isPointClose(b.getStartPoint(), gap) || !(a.cos(b) < p.continuationCos))
                continue;
            const bool touched = touchesJoint(segments, i, j, a.getStartPoint(), b.getStartPoint(), p.jointTouch);
            replaceByJoin(segments, i, j, joinSegments(segments[i], segments[j], touched));
            return true;
        }
    }
    return false;
}

// Sum of the distances of `other`'s ends from `base`, infinite when a foot misses it.
double distanceSum(const LineF& base, const LineF& other)
{
    const FloatPair d = base.getDistanceFromSegment(other);
    return double(d.first) + double(d.second);
}

bool mergeOverlap(LinesFVector& segments, const CompositeArrowsParameters& p)
{
    for (size_t i = 0; i < segments.size(); ++i) {
        for (size_t j = 0; j < segments.size(); ++j) {
            if (i == j)
                continue;
            const LineF& si = segments[i];
            const LineF& sj = segments[j];
            const double li = si.getLength();
            const double lj = sj.getLength();
            const double t = std::min(li, lj);
            const double u = std::max(li, lj);
            const double factor = si.getEndPoint().compare(sj.getStartPoint()) ? p.sharedEndAngleFactor
                                                                                : p.otherAngleFactor;
            const double tolerance = p.overlapAngle * std::max(1.0, std::log(u / t)) * factor;
            const double c = std::fabs(double(si.cos(sj)));
            if (!(c >= std::cos(tolerance)))
                continue;
            const LineF ei = si.extendLine(p.extensionFactor);
            const LineF ej = sj.extendLine(p.extensionFactor);
            const double nearest = std::min(distanceSum(ei, ej), distanceSum(ej, ei));
            if (!(nearest <= t * p.overlapDistanceFactor * c * 2 / (t + u)))
                continue;
            replaceByJoin(segments, i, j, joinSegments(si, sj, false));
            return true;
        }
    }
    return false;
}

} // namespace

LineF joinSegments(const LineF& first, const LineF& second, bool jointTouched)
{
    return jointTouched ? cornerJoin(first, second) : weightedJoin(first, second);
}

void mergeSegments(LinesFVector& segments, const CompositeArrowsParameters& p)
{
    // A zero length would divide the join weight and the overlap tolerance by zero.
    segments.erase(std::remove_if(segments.begin(), segments.end(),
                                  [](const LineF& s) { return !isUsableSegment(s); }),
                   segments.end());
    // Every merge removes at least one segment, so this ends.
    while (mergeContinuation(segments, p) || mergeOverlap(segments, p)) {
    }
}

} // namespace SmartLines
} // namespace Recognition
} // namespace Vek
