#include "recognition/analysis/arrows/NotchArrowAnalysis.h"

#include <algorithm>
#include <cmath>

#include "recognition/analysis/arrows/BlockBody.h"
#include "recognition/analysis/sshape/PolygonGeometry.h"

namespace Vek {
namespace Recognition {
namespace SmartLines {
namespace ArrowAnalyzers {

using SShape::footOnLine;
using SShape::unitVector;

namespace {

// The axis frame of the ideal outline: from Tm (the tip's place between the shafts)
// toward Nm (the notch's), `along` its unit direction and `across` that turned by +90°.
struct NotchFrame {
    PointF tm;
    PointF nm;
    PointF along;
    PointF across;

    PointF foot(const PointF& p) const { return footOnLine(p, tm, tm + along); }
};

PointF middle(const PointF& a, const PointF& b) { return (a + b) * 0.5f; }

// Step 1: Tm and Nm are the midpoints of the feet of the tip and of the notch on the
// two shafts. A tip and notch with one place give no direction; the shafts' does.
NotchFrame axisFrame(const LineF& s0, const LineF& s1, const ArrowHead& head, const ArrowHead& notch)
{
    NotchFrame f;
    f.tm = middle(s0.getPointProjection(head.tip), s1.getPointProjection(head.tip));
    f.nm = middle(s0.getPointProjection(notch.tip), s1.getPointProjection(notch.tip));
    f.along = unitVector(f.nm - f.tm);
    if (f.along == PointF()) {
        f.along = unitVector(s0.getEndPoint() - s0.getStartPoint());
        if (f.along.dot(notch.tip - head.tip) < 0)
            f.along = -f.along;
        if (f.along == PointF())
            f.along = PointF(1.0f, 0.0f);
    }
    f.across = PointF(-f.along.y, f.along.x);
    return f;
}

bool chevronHead(const NotchArrowParameters& p, const LineF& s0, const LineF& s1, const ArrowHead& head, float b)
{
    const float strip = (b / p.stripDivisor) / p.chevronStripDivisor;
    const auto holdsABarb = [&](const LineF& shaft) {
        return shaft.isPointLocalToLine(head.barb1, strip) || shaft.isPointLocalToLine(head.barb2, strip);
    };
    return holdsABarb(s0) && holdsABarb(s1);
}

} // namespace

ShapeInfo analyzeNotchArrow(const NotchArrowParameters& p, const LineF& s0, const LineF& s1, const ArrowHead& head,
                            const ArrowHead& notch, bool allowChevron)
{
    const NotchFrame f = axisFrame(s0, s1, head, notch);

    // Step 2: the body, never thinner than twice the smallest half-width.
    const float b = std::max(bodyWidth(s0, s1), 0.0f);
    const float bodyHalf = std::max(b / 2, p.minBodyHalfWidth);
    const PointF bodySide = f.tm + f.across * bodyHalf;

    // Step 3: the head overhangs the body; its length leaves some body before the notch
    // and never turns negative on a small drawing.
    const PointF foot0 = f.foot(head.barb1);
    const PointF foot2 = f.foot(head.barb2);
    const float headHalf = std::max(bodyHalf + 2 * p.headMargin,
                                    (head.barb1.distanceTo(foot0) + head.barb2.distanceTo(foot2)) / 2);
    float headLength = std::max(p.minHeadLength, (f.tm.distanceTo(foot0) + f.tm.distanceTo(foot2)) / 2);
    headLength = std::max(std::min(headLength, f.nm.distanceTo(f.tm) - p.minBodyLength), 0.0f);

    // Step 4: the barb and the junction on the head's base line.
    const PointF base = f.tm + f.along * headLength;
    const PointF barb = base + f.across * headHalf;
    const PointF junction = base + f.across * bodyHalf;

    // Step 5: the tail corner, kept at least minNotchDepth behind the notch.
    const PointF tailCorner0 = bodySide + f.along * (notch.barb1 - f.tm).dot(f.along);
    const PointF g = tailCorner0 - f.along * p.minNotchDepth;
    const float tipSide = (f.tm - g).dot(f.along);
    const float notchSide = (f.nm - g).dot(f.along);
    PointF tailCorner = tailCorner0;
    if ((tipSide < 0 && notchSide > 0) || (tipSide > 0 && notchSide < 0))
        tailCorner = bodySide + f.along * ((f.nm - f.tm).dot(f.along) + p.minNotchDepth);

    // Step 6: a head no wider than the body makes a chevron, the drawn notch first.
    if (allowChevron && chevronHead(p, s0, s1, head, b)) {
        PointFVector corners = completeByMirror({head.tip, junction, tailCorner0, notch.tip});
        std::rotate(corners.begin(), corners.begin() + 3, corners.end());
        return ShapeInfo(Chevron, corners, NOTCH_ARROW_RELEVANCE);
    }

    // Step 7: the notched arrow, tip first.
    return ShapeInfo(NotchArrow, completeByMirror({f.tm, barb, junction, tailCorner, f.nm}), NOTCH_ARROW_RELEVANCE);
}

PointFVector completeByMirror(const PointFVector& half)
{
    PointFVector result(half);
    if (half.size() < 3)
        return result;
    const LineF mirror(half.front(), half.back());
    for (size_t i = half.size() - 2; i >= 1; --i)
        result.push_back(mirror.getPointRelfection(half[i]));
    return result;
}

} // namespace ArrowAnalyzers
} // namespace SmartLines
} // namespace Recognition
} // namespace Vek
