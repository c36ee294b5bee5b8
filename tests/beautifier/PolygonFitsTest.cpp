/*
 * Tests fits that move a polygon drawn inside another onto an ideal place. An equilateral or
 * isosceles triangle goes onto the outer triangle's medial triangle. A star is scaled so its tips
 * match a ratio of the polygon's side, with its centre moved onto the polygon's centre. Each fit
 * returns a FitResourcesPtr, which is null when the shapes are too far off or have no size.
 * movedBy applies a fit to any list of points, so the tests compare moved points with the expected
 * ones.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "CircumscribeFixtures.h"
#include "SceneFixtures.h"
#include "beautifier/Midpoint.h"
#include "beautifier/PolygonFits.h"
#include "support/GeometryMatchers.h"

using namespace Vek;
using namespace Vek::Beautifier;
using namespace Vek::Testing;

namespace {

// The default settings supply the tolerances that decide which inner shapes are close enough to
// fit.
const SceneCircumscriberSettings DEFAULTS;
// These are the expected distances between the first and last moved tips, as multiples of the
// polygon's side.
const double FIVE_POINT_RATIO = 0.618034;
const double SIX_POINT_RATIO = 0.57735027;

// An equilateral triangle of side `side` round `centre`, pointing up (apex last) or down.
PointFVector equilateral(const PointF& centre, double side, bool up)
{
    // The circumradius of an equilateral triangle is side / √3: a side of 200 gives about 115.47.
    // The corners sit at 150°, 30° and 270°, or at 210°, 330° and 90°.
    const double r = side / std::sqrt(3.0);
    return up ? PointFVector{onCircle(centre, r, 150), onCircle(centre, r, 30), onCircle(centre, r, 270)}
              : PointFVector{onCircle(centre, r, 210), onCircle(centre, r, 330), onCircle(centre, r, 90)};
}

TEST(PolygonFitsTest, EquilateralTriangleBecomesTheMedialTriangle)
{
    const PointFVector outer = equilateral(PointF(0, 0), 200, true);
    // The medial corners are in the order mid(Q0, Q2), mid(Q1, Q2), mid(Q0, Q1). Its side is 100,
    // half the outer side.
    const PointFVector medial{Beautifier::midpoint(outer[0], outer[2]), Beautifier::midpoint(outer[1], outer[2]),
                              Beautifier::midpoint(outer[0], outer[1])};
    struct Case {
        double share;
        bool fits;
    } cases[] = {{0.45, true}, {0.36, true}, {0.34, false}, {0.64, true}, {0.7, false}};
    // share is the inner side over the outer side of 200, and the medial triangle's share is 0.5.
    // Shares from 0.36 to 0.64 are pulled onto it, even with the centre off by (2, −1), while 0.34
    // and 0.7 are refused.
    for (const Case& c : cases) {
        const PointFVector inner = equilateral(PointF(2, -1), 200 * c.share, false);
        const FitResourcesPtr fit = fitMedialEquilateralTriangle(inner, outer, DEFAULTS);
        ASSERT_EQ(fit != nullptr, c.fits) << c.share;
        if (fit) {
            EXPECT_THAT(movedBy(fit, inner), PointsNear(medial, 1e-3)) << c.share;
        }
    }
}

TEST(PolygonFitsTest, IsoscelesTriangleBecomesTheMedialTriangle)
{
    const PointFVector outer{PointF(-100, 60), PointF(100, 60), PointF(0, -140)};
    // The medial triangle in the order mid(Q0, Q2), mid(Q1, Q2), mid(Q0, Q1): base on top.
    const PointFVector medial{PointF(-50, -40), PointF(50, -40), PointF(0, 60)};
    // Each corner is a few units off the medial one, within the tolerance.
    const PointFVector inner{PointF(-46, -37), PointF(52, -37), PointF(3, 52)};
    const FitResourcesPtr fit = fitMedialIsoscelesTriangle(inner, outer, DEFAULTS);
    ASSERT_TRUE(fit);
    EXPECT_THAT(movedBy(fit, inner), PointsNear(medial, 1e-3));
    // A base 30% too short is too far off.
    EXPECT_FALSE(fitMedialIsoscelesTriangle({PointF(-35, -40), PointF(35, -40), PointF(0, 60)}, outer, DEFAULTS));
}

TEST(PolygonFitsTest, StarsGrowToTheirPolygonsProportion)
{
    const PointFVector pentagon = regularPolygon(PointF(0, 0), 100, 5, -90);
    const PointFVector hexagon = regularPolygon(PointF(0, 0), 100, 6, 0);
    const double pentagonSide = distanceBetween(pentagon.front(), pentagon.back());
    const double hexagonSide = distanceBetween(hexagon.front(), hexagon.back());
    // Five tips in the order a pentagram is drawn (every second corner).
    PointFVector pentagram;
    // Steps of 144° visit the corners of a pentagon in the order a pentagram is drawn.
    for (int i = 0; i < 5; ++i)
        pentagram.push_back(onCircle(PointF(1, 1), 36, -90 + 144.0 * i));
    const PointFVector star5 = regularStar(PointF(1, -1), 58, 22, 5, -90);
    // Six tips pointing between the hexagon's corners, so a tip side runs along Q0Q2.
    const PointFVector star6 = regularStar(PointF(-1, 1), 55, 30, 6, 30);
    // Keeps the even indices of a star's point list, which these cases treat as its tips.
    const auto tipsOf = [](const PointFVector& star) {
        PointFVector tips;
        for (size_t i = 0; i < star.size(); i += 2)
            tips.push_back(star[i]);
        return tips;
    };
    struct Case {
        const char* name;
        PointFVector star, tips, polygon;
        double ratio, polygonSide;
    } cases[] = {
        {"pentagram", pentagram, pentagram, pentagon, FIVE_POINT_RATIO, pentagonSide},
        {"five-pointed star", star5, tipsOf(star5), pentagon, FIVE_POINT_RATIO, pentagonSide},
        {"six-pointed star", star6, tipsOf(star6), hexagon, SIX_POINT_RATIO, hexagonSide},
    };
    for (const Case& c : cases) {
        const FitResourcesPtr fit = fitStarInPolygon(c.star, c.tips, c.polygon, c.ratio, DEFAULTS);
        ASSERT_TRUE(fit) << c.name;
        const PointFVector moved = movedBy(fit, c.tips);
        // After the fit, the first and last tips must be ratio × polygon side apart. The whole
        // star's mean must land on the polygon's centre (0, 0), though the stars start off-centre.
        EXPECT_NEAR(distanceBetween(moved.front(), moved.back()), c.ratio * c.polygonSide, 1e-3) << c.name;
        EXPECT_THAT(meanOfPoints(movedBy(fit, c.star)), PointNear(PointF(0, 0), 1e-3)) << c.name;
    }
    // A six-pointed star with its tips towards the corners has no side along Q0Q2.
    const PointFVector towardsCorners = regularStar(PointF(0, 0), 55, 30, 6, 0);
    // With tips towards the corners, no tip side runs along Q0Q2, so there is no fit.
    EXPECT_FALSE(fitStarInPolygon(towardsCorners, tipsOf(towardsCorners), hexagon, SIX_POINT_RATIO, DEFAULTS));
    // Tips of no size, and a polygon of no size.
    EXPECT_FALSE(fitStarInPolygon(PointFVector(10, PointF()), PointFVector(5, PointF()), pentagon, FIVE_POINT_RATIO, DEFAULTS));
    EXPECT_FALSE(fitStarInPolygon(star5, tipsOf(star5), PointFVector(5, PointF()), FIVE_POINT_RATIO, DEFAULTS));
}

TEST(PolygonFitsTest, TrianglesOfNoSizeGiveNoFit)
{
    const PointFVector outer = equilateral(PointF(0, 0), 200, true);
    // For both triangle fits, an inner or outer triangle of coincident points gives no fit.
    EXPECT_FALSE(fitMedialEquilateralTriangle(PointFVector(3, PointF()), outer, DEFAULTS));
    EXPECT_FALSE(fitMedialEquilateralTriangle(equilateral(PointF(), 90, false), PointFVector(3, PointF()), DEFAULTS));
    EXPECT_FALSE(fitMedialIsoscelesTriangle(PointFVector(3, PointF()), outer, DEFAULTS));
    EXPECT_FALSE(fitMedialIsoscelesTriangle(outer, PointFVector(3, PointF()), DEFAULTS));
}

} // namespace
