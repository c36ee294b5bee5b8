#include <gtest/gtest.h>

#include <cmath>

#include "geometry/ShapeInfo.h"
#include "recognition/algorithms/AxisAlignedEdge.h"
#include "recognition/properties/OrientationRules.h"
#include "recognition/properties/PropertiesRegistry.h"

using Vek::LineF;
using Vek::LinesFVector;
using Vek::PointF;
using Vek::PointFVector;
using Vek::RectF;
using Vek::VectorPointFVectors;
using namespace Vek::Recognition;
using Vek::RecognitionAlgorithms::mostAxisAlignedEdge;

namespace {

const float kNan = std::nanf("");

OrientationEdge edgeOf(ShapeType type, const PointFVector& points)
{
    const ShapePropertiesPtr p = makeProperties(type, points);
    return p ? OrientationEdge(p->getAngleIndex0(), p->getAngleIndex1()) : OrientationEdge(99, 99);
}

} // namespace

TEST(MostAxisAlignedEdge, ModesTiesAndSkippedEdges)
{
    // Steep, shallow, diagonal.
    const PointFVector edges = {PointF(1, 10), PointF(10, 2), PointF(5, 5)};
    EXPECT_EQ(mostAxisAlignedEdge(edges, 0), 1u);
    EXPECT_EQ(mostAxisAlignedEdge(edges, 1), 0u);
    // Steep: min(sin, cos) = 0.0995 beats the shallow 0.196.
    EXPECT_EQ(mostAxisAlignedEdge(edges, 2), 0u);
    // Unknown modes compare against both axes.
    EXPECT_EQ(mostAxisAlignedEdge(edges, 7), 0u);

    // Equally good edges: the first wins, whatever its direction or sign.
    EXPECT_EQ(mostAxisAlignedEdge(PointFVector{PointF(3, 3), PointF(0, -4), PointF(4, 0)}, 2), 1u);
    EXPECT_EQ(mostAxisAlignedEdge(PointFVector{PointF(-4, 1), PointF(4, 1)}, 0), 0u);

    // Zero-length and non-finite edges are skipped; nothing usable gives 0.
    EXPECT_EQ(mostAxisAlignedEdge(PointFVector{PointF(0, 0), PointF(kNan, 0), PointF(3, 3)}, 2), 2u);
    EXPECT_EQ(mostAxisAlignedEdge(PointFVector{PointF(0, 0), PointF(0, 0)}, 0), 0u);
    EXPECT_EQ(mostAxisAlignedEdge(PointFVector(), 2), 0u);

    const LinesFVector lines = {LineF(PointF(0, 0), PointF(5, 5)), LineF(PointF(1, 1), PointF(1, 9))};
    EXPECT_EQ(mostAxisAlignedEdge(lines, 2), 1u);
    EXPECT_EQ(mostAxisAlignedEdge(lines, 0), 0u);
    EXPECT_EQ(mostAxisAlignedEdge(LinesFVector(), 0), 0u);
}

TEST(OrientationRules, ArmRuleOfAnAngle)
{
    // First arm diagonal, second nearly vertical: the second arm gives the angle.
    const PointFVector angle = {PointF(0, 0), PointF(10, 10), PointF(11, 20)};
    EXPECT_EQ(armEdge(angle), OrientationEdge(1, 2));
    EXPECT_EQ(edgeOf(Angle, angle), OrientationEdge(1, 2));
    EXPECT_EQ(armEdge({PointF(0, 0), PointF(10, 0.2f), PointF(11, 20)}), OrientationEdge(0, 1));
    // Short lists: the arms that exist.
    EXPECT_EQ(armEdge({PointF(0, 0), PointF(10, 10)}), OrientationEdge(0, 1));
    EXPECT_EQ(armEdge({PointF(1, 1)}), OrientationEdge(0, 0));
    EXPECT_EQ(armEdge({}), OrientationEdge(0, 0));
}

TEST(OrientationRules, EdgeNearestAnAxis)
{
    // The closing edge p2 -> p0 is the horizontal one: stored ordered as (0, 2).
    const PointFVector triangle = {PointF(10, 0), PointF(5, 8), PointF(0, 0.5f)};
    EXPECT_EQ(edgeNearestAxis(triangle), OrientationEdge(2, 0));
    const ShapePropertiesPtr made = makeProperties(Triangle, triangle);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->getAngleIndex0(), 0u);
    EXPECT_EQ(made->getAngleIndex1(), 2u);
    // Measured from p0 to p2: nearly along -x, turned slightly towards +y.
    EXPECT_NEAR(made->getAngle(), 3.14159265f - std::atan2(0.5f, 10.0f), 1e-5f);

    // A vertical edge counts as much as a horizontal one.
    const PointFVector quad = {PointF(0, 0), PointF(8, 3), PointF(8, 10), PointF(-1, 9)};
    EXPECT_EQ(edgeOf(Quadrilateral, quad), OrientationEdge(1, 2));
    for (ShapeType t : {Hexagon, Parallelogram, Pentagon_Equilateral, Triangle_Equilateral, Triangle_Isosceles,
                        Triangle_RightAngled, Triangle_RightAngled_Isosceles})
        EXPECT_EQ(edgeOf(t, quad), OrientationEdge(1, 2)) << ShapeInfo::nameByType(t);

    EXPECT_EQ(edgeNearestAxis({PointF(3, 3)}), OrientationEdge(0, 0));
    EXPECT_EQ(edgeNearestAxis({}), OrientationEdge(0, 0));
    EXPECT_EQ(edgeOf(Triangle, {}), OrientationEdge(0, 0));
}

TEST(OrientationRules, EdgeNearestTheHorizontal)
{
    // The vertical edge 1 -> 2 would win against either axis; only near-horizontal counts here.
    const PointFVector star = {PointF(0, 0), PointF(8, 3), PointF(8, 10), PointF(-1, 9), PointF(-3, 4)};
    EXPECT_EQ(edgeNearestAxis(star), OrientationEdge(1, 2));
    EXPECT_EQ(edgeNearestHorizontal(star), OrientationEdge(2, 3));
    EXPECT_EQ(edgeOf(Pentagram, star), OrientationEdge(2, 3));
}

TEST(OrientationRules, StarTips)
{
    // Star5: tips at the even indices; the tip edge p4 -> p6 is horizontal.
    PointFVector star5(10, PointF(50, 50));
    star5[0] = PointF(50, 0);
    star5[2] = PointF(100, 35);
    star5[4] = PointF(80, 95);
    star5[6] = PointF(20, 95);
    star5[8] = PointF(0, 35);
    EXPECT_EQ(starFiveEdge(star5), OrientationEdge(4, 6));
    EXPECT_EQ(edgeOf(Star5, star5), OrientationEdge(4, 6));
    // Fewer points: the tips there are (p0, p2, p4), closed; p0 -> p2 is the flattest.
    EXPECT_EQ(starFiveEdge(PointFVector(star5.begin(), star5.begin() + 5)), OrientationEdge(0, 2));
    EXPECT_EQ(starFiveEdge({PointF(1, 1), PointF(2, 2)}), OrientationEdge(0, 0));

    // Star6: tips p0, p2, p4, p6; the closing edge p6 -> p0 is the vertical one.
    PointFVector star6(12, PointF(50, 50));
    star6[0] = PointF(0, 0);
    star6[2] = PointF(60, 25);
    star6[4] = PointF(70, 80);
    star6[6] = PointF(0, 90);
    EXPECT_EQ(starSixEdge(star6), OrientationEdge(6, 0));
    EXPECT_EQ(edgeOf(Star6, star6), OrientationEdge(0, 6));
    EXPECT_EQ(starSixEdge(PointFVector(star6.begin(), star6.begin() + 3)), OrientationEdge(0, 2));
}
