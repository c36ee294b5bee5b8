/*
 * Checks the line-like builders. A line, an arrow and a double arrow each become a single MOVETO
 * and LINETO along their shaft, an arrow's quad spans its head along the shaft, and an unknown
 * stroke becomes the open polyline of its points. Commands are compared with tolerance 0, and the
 * angle stays 0 for all these kinds.
 */
#include "shapepath/LinePathBuilders.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "shapepath/PathBuilderFixtures.h"
#include "support/GeometryMatchers.h"
#include "shapepath/ShapePathType.h"
#include "support/FigureGenerator.h"

namespace Vek {
namespace Recognition {
namespace {

using Testing::segmentsNear;
typedef PathSegment S;

TEST(LinePathBuildersTest, OpenFiguresAreDrawnWhereTheyLie)
{
    const PointFVector line = {PointF(10, 10), PointF(80, 50)};
    const ShapePath l = LinePathBuilder().build(line, PATH_LINE);
    // Tolerance 0: the two commands must carry the input endpoints exactly.
    EXPECT_TRUE(segmentsNear(l.getPathSegments(), {S(S::TYPE_MOVETO, 10, 10), S(S::TYPE_LINETO, 80, 50)}, 0));
    EXPECT_EQ(l.getAngleOfShape(), 0.0f);

    // Tip, barbs, tail: the shaft from the tip to the tail, whatever the direction.
    const PointFVector arrow = Testing::rotated({PointF(100, 0), PointF(90, -5), PointF(90, 5), PointF(0, 0)}, 0.6f);
    const ShapePath a = ArrowPathBuilder().build(arrow, PATH_ARROW);
    EXPECT_TRUE(segmentsNear(a.getPathSegments(),
                             {S(S::TYPE_MOVETO, arrow[0].x, arrow[0].y), S(S::TYPE_LINETO, 0, 0)}, 0));
    // The 0.6 radian turn shows only in the commands; the arrow's angle stays 0.
    EXPECT_EQ(a.getAngleOfShape(), 0.0f);

    // One tip with its barbs at x = 10, the other tip with barbs at x = 90; the expected shaft
    // joins the two tips, (0,0) to (100,0).
    const PointFVector both = {PointF(0, 0), PointF(10, -5), PointF(10, 5), PointF(100, 0), PointF(90, -5),
                               PointF(90, 5)};
    EXPECT_TRUE(segmentsNear(DoubleArrowPathBuilder().build(both, PATH_DOUBLE_ARROW).getPathSegments(),
                             {S(S::TYPE_MOVETO, 0, 0), S(S::TYPE_LINETO, 100, 0)}, 0));
}

TEST(LinePathBuildersTest, ArrowQuadSpansTheHeadAlongTheShaft)
{
    const PointFVector arrow = {PointF(100, 0), PointF(90, -5), PointF(90, 5), PointF(0, 0)};
    // Expected corners: x from the tip at 100 to the tail at 0, and y ±5, the spread of the barbs.
    const PointFVector quad = ArrowPathBuilder().boundingQuad(arrow);
    EXPECT_THAT(quad, Testing::PointsNear(PointFVector{PointF(100, 5), PointF(0, 5), PointF(0, -5), PointF(100, -5)},
                                          0.001f));
}

TEST(LinePathBuildersTest, UnknownIsTheOpenPolylineOfItsPoints)
{
    const PointFVector scribble = Testing::sawStroke(3);
    const ShapePath p = UnknownPathBuilder().build(scribble, PATH_UNKNOWN);
    // One segment per point: a MOVETO first, then LINETO to the end, with no CLOSE, so the path
    // stays open.
    ASSERT_EQ(p.getPathSegments().size(), scribble.size());
    EXPECT_EQ(p.getPathSegments().front().type, S::TYPE_MOVETO);
    EXPECT_EQ(p.getPathSegments().back().type, S::TYPE_LINETO);
    EXPECT_EQ(p.getAngleOfShape(), 0.0f);
    // With no points there are no properties, not an empty polyline.
    EXPECT_FALSE(UnknownPathBuilder().build({}, PATH_UNKNOWN).getProperties());
}

} // namespace
} // namespace Recognition
} // namespace Vek
