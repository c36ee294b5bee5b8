/*
 * Recognizes a line arrow with a head at each end. accept requires each head to pass lineHeadFits
 * on the single shaft and requires the heads' spans to lie apart. build first turns each head into
 * its ideal form on the shaft. It then gives both heads the mean opening and the mean barb length,
 * so the two ends of the result match.
 */
#include "recognition/analysis/arrows/CompositeDoubleArrowAnalyzer.h"

#include <cmath>

#include "recognition/analysis/arrows/HeadPlacement.h"
#include "recognition/analysis/sshape/PolygonGeometry.h"

namespace Vek {
namespace Recognition {
namespace SmartLines {
namespace ArrowAnalyzers {

using SShape::clampCos;
using SShape::cosBetween;
using SShape::rotateBy;
using SShape::unitVector;

// balanceRatio 1000 barely constrains barb balance, and spanFraction 0.17 requires the heads to be
// at least 0.17 × the shaft apart.
const LineArrowParameters CompositeDoubleArrowAnalyzer::PARAMETERS = {
    0.05f, 0.85f, 0.87266463f /* 50° */, 0.7f, 1000.0f, 0.7853982f /* 45° */, 0.29f, 0.17f};

namespace {

const float DOUBLE_ARROW_RELEVANCE = 1.0f;

// This is the cosine of the angle between the two barbs at the tip.
float openingCos(const ArrowHead& h) { return cosBetween(h.barb1 - h.tip, h.barb2 - h.tip); }

float barbLength(const ArrowHead& h) { return (h.tip.distanceTo(h.barb1) + h.tip.distanceTo(h.barb2)) / 2; }

// The head with its barbs at ±halfOpening about its bisector, each on its drawn side.
ArrowHead withOpening(const ArrowHead& h, const LineF& shaft, float halfOpening, float length)
{
    // The sum of the two barb vectors points along the bisector. It is zero when the barbs are
    // exactly opposite, and then the direction toward the shaft's middle is used instead.
    PointF bisector = unitVector(h.barb1 + h.barb2 - h.tip * 2.0f);
    if (bisector == PointF())
        bisector = unitVector(shaft.getMiddlePoint() - h.tip);
    const PointF toFirst = h.barb1 - h.tip;
    // The sign of the 2-D cross product of the bisector and the first barb shows which side barb1
    // was drawn on, so barb1 stays on that side.
    const float side = bisector.x * toFirst.y - bisector.y * toFirst.x < 0 ? -1.0f : 1.0f;
    return ArrowHead(h.tip + rotateBy(bisector, side * halfOpening) * length, h.tip,
                     h.tip + rotateBy(bisector, -side * halfOpening) * length);
}

} // namespace

CompositeDoubleArrowAnalyzer::CompositeDoubleArrowAnalyzer() : IArrowAnalyzer(1, 2, DOUBLE_ARROW_RELEVANCE) {}

bool CompositeDoubleArrowAnalyzer::accept(const LinesFVector& shafts, const ArrowHeadVector& heads) const
{
    const LineF& shaft = shafts[0];
    return lineHeadFits(shaft, heads[0], PARAMETERS) && lineHeadFits(shaft, heads[1], PARAMETERS) &&
           spansApart(shaft, heads[0], heads[1], PARAMETERS.spanFraction);
}

ShapeInfo CompositeDoubleArrowAnalyzer::build(const LinesFVector& shafts, const ArrowHeadVector& heads) const
{
    const LineF& shaft = shafts[0];
    const ArrowHead first = idealLineHead(shaft, heads[0]);
    const ArrowHead second = idealLineHead(shaft, heads[1]);
    // The cosines are averaged, not the angles. For openings of 60° and 90°, the cosines 0.5 and 0
    // average to 0.25, acos gives about 75.5°, and the half opening is about 37.8°. clampCos keeps
    // the argument of acos within [-1, 1].
    const float halfOpening = std::acos(clampCos((openingCos(first) + openingCos(second)) / 2)) / 2;
    // This is the mean of all four barb lengths of the ideal heads.
    const float length = (barbLength(first) + barbLength(second)) / 2;
    const ArrowHead a = withOpening(first, shaft, halfOpening, length);
    const ArrowHead b = withOpening(second, shaft, halfOpening, length);
    return ShapeInfo(DoubleArrow, PointFVector{a.tip, a.barb1, a.barb2, b.tip, b.barb1, b.barb2}, relevance());
}

} // namespace ArrowAnalyzers
} // namespace SmartLines
} // namespace Recognition
} // namespace Vek
