#include <gtest/gtest.h>

#include <cmath>

#include "recognition/analysis/arrows/LeftoverAbsorption.h"

using Vek::LineF;
using Vek::LinesFVector;
using Vek::PointF;
using namespace Vek::Recognition::SmartLines;
using namespace Vek::Recognition::SmartLines::ArrowAnalyzers;

namespace {

const CompositeArrowsParameters PARAMETERS;

// A shaft along +x and a head at its end with barbs at ±45° (56.6 long); its footprint on
// the shaft runs from 254 to 306.
ArrowParts lineArrowWith(const LinesFVector& leftovers)
{
    ArrowParts parts;
    parts.shafts = {LineF(PointF(0, 0), PointF(300, 0))};
    parts.heads = {ArrowHead(PointF(260, 40), PointF(300, 0), PointF(260, -40))};
    parts.leftovers = leftovers;
    return parts;
}

TEST(LeftoverAbsorption, PiecesOfABarbAreAbsorbed)
{
    const LineF piece(PointF(270, 30), PointF(290, 10));  // on the first barb's line
    ArrowParts parts = lineArrowWith({piece});
    absorbLeftovers(parts, {}, PARAMETERS);
    EXPECT_TRUE(parts.leftovers.empty());
}

TEST(LeftoverAbsorption, SegmentsAwayFromTheHeadStay)
{
    const struct {
        LineF leftover;
        const char* why;
    } cases[] = {
        {LineF(PointF(50, 30), PointF(80, 10)), "beside the shaft, far from the head"},
        {LineF(PointF(270, 70), PointF(290, 50)), "farther from the shaft than twice the barbs"},
        {LineF(PointF(230, 30), PointF(262, -2)), "mostly off the footprint"},
    };
    for (const auto& c : cases) {
        ArrowParts parts = lineArrowWith({c.leftover});
        absorbLeftovers(parts, {}, PARAMETERS);
        EXPECT_EQ(parts.leftovers.size(), 1u) << c.why;
    }
}

TEST(LeftoverAbsorption, HalvesOfCurvedPrimitivesGetTwiceTheAngle)
{
    // A leftover as long as the barbs, 45° off both barb lines: the limit is 60° for a half
    // of a curved primitive and 30° for any other segment; half as long, 60° for any.
    const LineF level(PointF(254, 10), PointF(254 + 56.57f, 10));
    const LineF shorter(PointF(260, 10), PointF(260 + 28.3f, 10));
    const struct {
        LineF leftover;
        bool split;
        bool absorbed;
    } cases[] = {{level, true, true}, {level, false, false}, {shorter, false, true}};
    for (const auto& c : cases) {
        ArrowParts parts = lineArrowWith({c.leftover});
        absorbLeftovers(parts, c.split ? LinesFVector{c.leftover} : LinesFVector{}, PARAMETERS);
        EXPECT_EQ(parts.leftovers.empty(), c.absorbed) << c.split << " " << c.leftover.getLength();
    }
}

TEST(LeftoverAbsorption, BlockArrowBaseIsNotAbsorbed)
{
    // A block arrow's base, from the end of a side out to a barb end: steep to the side,
    // starting on it, ending where a barb line ends. With one shaft it would be absorbed.
    ArrowParts parts;
    parts.shafts = {LineF(PointF(0, -10), PointF(240, -10)), LineF(PointF(0, 10), PointF(240, 10))};
    parts.heads = {ArrowHead(PointF(240, -40), PointF(300, 0), PointF(240, 40))};
    const LineF base(PointF(240, -10), PointF(236, -40));
    parts.leftovers = {base};
    absorbLeftovers(parts, {}, PARAMETERS);
    EXPECT_EQ(parts.leftovers.size(), 1u);

    parts.shafts.pop_back();
    absorbLeftovers(parts, {}, PARAMETERS);
    EXPECT_TRUE(parts.leftovers.empty());
}

TEST(LeftoverAbsorption, DegenerateLeftoversAndHeadsDoNoHarm)
{
    // A leftover of no length has no overlap with the footprint to speak of: it stays
    // (its angle limit, barbs / |X|, is never computed as 0 / 0).
    ArrowParts point = lineArrowWith({LineF(PointF(280, 5), PointF(280, 5))});
    absorbLeftovers(point, {}, PARAMETERS);
    EXPECT_EQ(point.leftovers.size(), 1u);

    // A head standing across the shaft has no footprint; one whose barbs vanish neither.
    ArrowParts across = lineArrowWith({LineF(PointF(270, 30), PointF(290, 10))});
    across.heads = {ArrowHead(PointF(300, 40), PointF(300, 0), PointF(300, -40))};
    absorbLeftovers(across, {}, PARAMETERS);
    EXPECT_EQ(across.leftovers.size(), 1u);
    ArrowParts vanished = lineArrowWith({LineF(PointF(270, 30), PointF(290, 10))});
    vanished.heads = {ArrowHead(PointF(300, 0), PointF(300, 0), PointF(300, 0))};
    absorbLeftovers(vanished, {}, PARAMETERS);
    EXPECT_EQ(vanished.leftovers.size(), 1u);
}

} // namespace
