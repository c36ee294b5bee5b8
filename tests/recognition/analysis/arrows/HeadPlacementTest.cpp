#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "ArrowFigures.h"
#include "geometry/Constants.h"
#include "recognition/analysis/arrows/HeadPlacement.h"
#include "support/GeometryMatchers.h"

using Vek::LineF;
using Vek::PointF;
using Vek::toRadians;
using Vek::Recognition::Testing::polar;
using Vek::Testing::PointNear;
using namespace Vek::Recognition::SmartLines::ArrowAnalyzers;

namespace {

// A shaft along +x from 0 to 200 and a head at its right end.
const LineF SHAFT(PointF(0, 0), PointF(200, 0));
const ArrowHead HEAD(PointF(160, 20), PointF(200, 0), PointF(160, -20));

TEST(HeadPlacement, BisectorPointsIntoTheOpening)
{
    EXPECT_THAT(headBisector(HEAD), PointNear(PointF(-1, 0), 1e-6));
    EXPECT_TRUE(bisectorLine(HEAD).isValid());
    // A barb on the tip, or barbs straight across: no direction.
    EXPECT_EQ(headBisector(ArrowHead(PointF(200, 0), PointF(200, 0), PointF(160, -20))), PointF());
    EXPECT_EQ(headBisector(ArrowHead(PointF(200, 20), PointF(200, 0), PointF(200, -20))), PointF());
    EXPECT_FALSE(bisectorLine(ArrowHead(PointF(200, 20), PointF(200, 0), PointF(200, -20))).isValid());
}

TEST(HeadPlacement, WidthBetweenTheShareLimitsOfTheShaft)
{
    // 0.05 × 200 = 10 and 0.85 × 200 = 170.
    const struct {
        float width;
        bool fits;
    } cases[] = {{9.9f, false}, {10.1f, true}, {169.9f, true}, {170.1f, false}};
    for (const auto& c : cases) {
        const ArrowHead h(PointF(160, c.width / 2), PointF(200, 0), PointF(160, -c.width / 2));
        EXPECT_EQ(headWidthFits(SHAFT, h, 0.05f, 0.85f), c.fits) << c.width;
    }
}

TEST(HeadPlacement, DirectionOfTheBisector)
{
    // The V turned so that its bisector leaves the shaft's direction by the given angle.
    const struct {
        double degrees;
        bool along;
    } cases[] = {{0, true}, {49, true}, {51, false}, {-49, true}, {-51, false}, {180 - 49, true}};
    for (const auto& c : cases) {
        const PointF tip(200, 0);
        const ArrowHead h(polar(tip, 180 + c.degrees + 25, 40), tip, polar(tip, 180 + c.degrees - 25, 40));
        EXPECT_EQ(headAlongShaft(SHAFT, h, float(toRadians(50))), c.along) << c.degrees;
    }
}

TEST(HeadPlacement, OpenSideOfAV)
{
    EXPECT_TRUE(liesOnOpenSide(PointF(0, 0), HEAD));
    EXPECT_TRUE(liesOnOpenSide(PointF(170, 5), HEAD));
    EXPECT_FALSE(liesOnOpenSide(PointF(300, 0), HEAD));
    EXPECT_FALSE(liesOnOpenSide(PointF(230, -30), HEAD));
}

TEST(HeadPlacement, PointingAwayFromTheShaft)
{
    EXPECT_TRUE(headPointsAlongShaft(SHAFT, HEAD));
    // The first barb's foot on the tip's: the second barb gives the direction.
    EXPECT_TRUE(headPointsAlongShaft(SHAFT, ArrowHead(PointF(200.05f, 20), PointF(200, 0), PointF(160, -20))));
    // The first barb behind the tip, the second far ahead: the V opens forward.
    EXPECT_FALSE(headPointsAlongShaft(SHAFT, ArrowHead(PointF(199, 20), PointF(200, 0), PointF(230, -20))));
    // Both barb feet within 0.1 of the tip's: no direction to point along (refused
    // instead of dividing by a zero distance).
    EXPECT_FALSE(headPointsAlongShaft(SHAFT, ArrowHead(PointF(200, 20), PointF(200, 0), PointF(200.05f, -20))));
}

TEST(HeadPlacement, BalanceOfTheBarbs)
{
    // The barb feet must lie between the tip's foot (200) and the point at 0.6 of the
    // shaft from the tip-side end (80); their squared distances within a factor 27.
    const struct {
        PointF b1, b2;
        bool balanced;
    } cases[] = {
        {PointF(81, 20), PointF(160, -20), true},
        {PointF(79, 20), PointF(160, -20), false},
        {PointF(160, 20), PointF(160, -20 / std::sqrt(26.9f)), true},
        {PointF(160, 20), PointF(160, -20 / std::sqrt(27.1f)), false},
        {PointF(160, 20), PointF(160, 5), false},     // both on one side
        {PointF(210, 20), PointF(160, -20), false},   // a foot ahead of the tip
    };
    for (const auto& c : cases) {
        const ArrowHead h(c.b1, PointF(200, 0), c.b2);
        EXPECT_EQ(headBalanced(SHAFT, h, 0.6f, 27.0f), c.balanced) << c.b1.x << " " << c.b2.y;
        // The shaft's orientation does not matter.
        EXPECT_EQ(headBalanced(SHAFT.getRevertLine(), h, 0.6f, 27.0f), c.balanced);
    }
}

TEST(HeadPlacement, TipInTheWedgeAroundOneShaft)
{
    // Apex at 0.4 of the shaft from the tip-side end: (120, 0); reach 400.
    const WedgeShape wedge{0.4f, float(toRadians(25)), 400.0f};
    const PointF apex(120, 0);
    const struct {
        PointF tip;
        bool inside;
    } cases[] = {
        {PointF(200, 0), true},          {polar(apex, 24.9, 80), true}, {polar(apex, 25.1, 80), false},
        {polar(apex, -24.9, 80), true},  {PointF(519, 0), true},        {PointF(521, 0), false},
        {PointF(99, 5), false},          {apex, true},  // (99, 5) lies nearer the other end, behind its apex
    };
    for (const auto& c : cases) {
        EXPECT_EQ(tipInWedge(SHAFT, c.tip, wedge), c.inside) << c.tip.x << ", " << c.tip.y;
        EXPECT_EQ(tipInWedge(SHAFT.getRevertLine(), c.tip, wedge), c.inside) << c.tip.x << ", " << c.tip.y;
    }
}

TEST(HeadPlacement, TipInTheWedgeOfABlockArrow)
{
    // Shafts y = ±10 from x = 0 to 200, mid-axis y = 0; apex at the tip-side end (200, 0):
    // the rays leave (200, ±10) turned outward by 30°.
    const LineF s0(PointF(0, -10), PointF(200, -10));
    const LineF s1(PointF(0, 10), PointF(200, 10));
    const LineF axis(PointF(0, 0), PointF(200, 0));
    const WedgeShape wedge{0.0f, float(toRadians(30)), 400.0f};
    const double inside = 10 + 40 * std::tan(toRadians(29));
    const double outside = 10 + 40 * std::tan(toRadians(31));
    const struct {
        PointF tip;
        bool in;
    } cases[] = {
        {PointF(240, 0), true},           {PointF(240, float(inside)), true},  {PointF(240, float(outside)), false},
        {PointF(240, float(-inside)), true}, {PointF(240, float(-outside)), false},
        {PointF(190, 0), false},          // behind the line through the two feet
        {PointF(601, 0), false},          // beyond the reach
    };
    for (const auto& c : cases)
        EXPECT_EQ(tipInWedge(axis, s0, s1, c.tip, wedge), c.in) << c.tip.x << ", " << c.tip.y;
}

TEST(HeadPlacement, SpansOfTwoHeadsApart)
{
    // A shaft of 300 with a head at each end, each reaching h along the shaft: the spans
    // end 300 − 2h apart, which must exceed 0.17 × 300 = 51.
    const LineF shaft(PointF(0, 0), PointF(300, 0));
    const struct {
        float h;
        bool apart;
    } cases[] = {{124, true}, {125, false}, {40, true}, {160, false}};
    for (const auto& c : cases) {
        const ArrowHead right(PointF(300 - c.h, 20), PointF(300, 0), PointF(300 - c.h, -20));
        const ArrowHead left(PointF(c.h, 20), PointF(0, 0), PointF(c.h, -20));
        EXPECT_EQ(spansApart(shaft, right, left, 0.17f), c.apart) << c.h;
        EXPECT_EQ(spansApart(shaft, left, right, 0.17f), c.apart) << c.h;
    }
    // Both heads at one end: their spans overlap.
    const ArrowHead a(PointF(260, 20), PointF(300, 0), PointF(260, -20));
    const ArrowHead b(PointF(250, 20), PointF(290, 0), PointF(250, -20));
    EXPECT_FALSE(spansApart(shaft, a, b, 0.17f));
    EXPECT_FALSE(spansApart(LineF(PointF(1, 1), PointF(1, 1)), a, b, 0.17f));
}

} // namespace
