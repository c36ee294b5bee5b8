/*
 * Checks the polygon builders for block arrows, pentagons, the snipped card, rectangular callouts
 * and notched arrows. Each builder takes the recognized corners, reorders them to start at its
 * canonical corner, and emits a closed polygon at angle 0. A copy turned 30° about its quad's
 * centre must give the same commands with the turn as its angle. Further cases show that a block
 * arrow short of a corner gets no path while a six-point callout does, that drawing direction
 * leaves the outline alone, and where a regular pentagon starts.
 */
#include "shapepath/PolygonPathBuilders.h"

#include <cmath>

#include <gtest/gtest.h>

#include "geometry/Constants.h"

#include "shapepath/PathBuilderFixtures.h"
#include "shapepath/PathPointOrder.h"
#include "shapepath/StarPathBuilders.h"

namespace Vek {
namespace Recognition {
namespace {

using Testing::expectTurnedCopyAlike;
using Testing::segmentsNear;
typedef PathSegment S;

// The turn used for every turned-copy check in this file.
const float TURN = 0.5235988f;  // 30°

// The closed polygon through the points in the given order.
PathSegmentVector polygon(const PointFVector& points) { return PathPointOrder::polylineSegments(points, true); }

// One builder case: the points as recognized and the order the builder must put them in; polygon()
// closes that order into the expected commands.
struct PolygonCase {
    const char* name;
    std::shared_ptr<ShapePathBuilder> builder;
    PointFVector points;    // as recognized
    PointFVector expected;  // in the builder's canonical order
};

TEST(PolygonPathBuildersTest, EachStartsAtItsCanonicalCornerAndKeepsItsTurnedCopy)
{
    // Most expected lists are the recognized cycle shifted to a new start. Both block arrows start
    // at (40,25), two places on. The right pentagon and the card shift by three, the callouts by
    // one, and the notched arrow starts at (80,75). The callouts whose tail leaves or reaches a
    // corner list that corner twice, turning six points into seven.
    const PolygonCase cases[] = {
        {"block arrow", std::make_shared<BlockArrowPathBuilder>(),
         {PointF(0, 50), PointF(40, 0), PointF(40, 25), PointF(120, 25), PointF(120, 75), PointF(40, 75),
          PointF(40, 100)},
         {PointF(40, 25), PointF(120, 25), PointF(120, 75), PointF(40, 75), PointF(40, 100), PointF(0, 50),
          PointF(40, 0)}},
        {"block double arrow", std::make_shared<BlockDoubleArrowPathBuilder>(),
         {PointF(0, 50), PointF(40, 0), PointF(40, 25), PointF(120, 25), PointF(120, 0), PointF(160, 50),
          PointF(120, 100), PointF(120, 75), PointF(40, 75), PointF(40, 100)},
         {PointF(40, 25), PointF(120, 25), PointF(120, 0), PointF(160, 50), PointF(120, 100), PointF(120, 75),
          PointF(40, 75), PointF(40, 100), PointF(0, 50), PointF(40, 0)}},
        {"right pentagon", std::make_shared<RightPentagonPathBuilder>(),
         {PointF(0, 0), PointF(80, 0), PointF(120, 30), PointF(80, 60), PointF(0, 60)},
         {PointF(80, 60), PointF(0, 60), PointF(0, 0), PointF(80, 0), PointF(120, 30)}},
        {"snipped card", std::make_shared<FlowchartCardPathBuilder>(),
         {PointF(20, 0), PointF(100, 0), PointF(100, 60), PointF(0, 60), PointF(0, 20)},
         {PointF(0, 60), PointF(0, 20), PointF(20, 0), PointF(100, 0), PointF(100, 60)}},
        {"rect callout", std::make_shared<RectCalloutPathBuilder>(),
         {PointF(0, 0), PointF(100, 0), PointF(100, 60), PointF(0, 60), PointF(0, 45), PointF(-30, 70),
          PointF(0, 30)},
         {PointF(100, 0), PointF(100, 60), PointF(0, 60), PointF(0, 45), PointF(-30, 70), PointF(0, 30),
          PointF(0, 0)}},
        // Tail at a corner: the corner stands again as the tail's foot, before or after it.
        {"rect callout, tail leaving a corner", std::make_shared<RectCalloutPathBuilder>(),
         {PointF(0, 0), PointF(100, 0), PointF(100, 60), PointF(0, 60), PointF(-30, 80), PointF(0, 40)},
         {PointF(100, 0), PointF(100, 60), PointF(0, 60), PointF(0, 60), PointF(-30, 80), PointF(0, 40),
          PointF(0, 0)}},
        {"rect callout, tail reaching a corner", std::make_shared<RectCalloutPathBuilder>(),
         {PointF(0, 0), PointF(100, 0), PointF(100, 60), PointF(0, 60), PointF(0, 20), PointF(-30, -20)},
         {PointF(100, 0), PointF(100, 60), PointF(0, 60), PointF(0, 20), PointF(-30, -20), PointF(0, 0),
          PointF(0, 0)}},
        {"notched arrow", std::make_shared<NotchedArrowPathBuilder>(),
         {PointF(20, 50), PointF(0, 25), PointF(80, 25), PointF(80, 0), PointF(120, 50), PointF(80, 100),
          PointF(80, 75), PointF(0, 75)},
         {PointF(80, 75), PointF(0, 75), PointF(20, 50), PointF(0, 25), PointF(80, 25), PointF(80, 0),
          PointF(120, 50), PointF(80, 100)}},
    };
    for (const PolygonCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each point list already lies in canonical orientation, so the angle must be 0.
        const ShapePath p = c.builder->build(c.points, 1);
        EXPECT_EQ(p.getAngleOfShape(), 0.0f);
        // Tolerance 0: corners are only reordered (or repeated for a callout), never moved.
        EXPECT_TRUE(segmentsNear(p.getPathSegments(), polygon(c.expected), 0));
        expectTurnedCopyAlike(*c.builder, c.points, TURN);
    }
}

// Only the rectangular callout's tail may sit on a corner and leave six points; a block
// arrow short of one of its seven corners is no block arrow and gets no path.
TEST(PolygonPathBuildersTest, BlockArrowShortOfACornerGetsNoPath)
{
    // The block arrow's seven corners without the last, (40,100).
    const PointFVector six = {PointF(0, 50),   PointF(40, 0),  PointF(40, 25),
                              PointF(120, 25), PointF(120, 75), PointF(40, 75)};
    EXPECT_FALSE(BlockArrowPathBuilder().build(six, 1).getProperties());
    // The same six points count as a callout whose tail sits on a corner.
    EXPECT_TRUE(RectCalloutPathBuilder().build(six, 1).getProperties());
}

TEST(PolygonPathBuildersTest, BlockArrowDrawnAnticlockwiseGivesTheSameOutline)
{
    const PointFVector clockwise = {PointF(0, 50),   PointF(40, 0),  PointF(40, 25), PointF(120, 25),
                                    PointF(120, 75), PointF(40, 75), PointF(40, 100)};
    PointFVector anticlockwise(clockwise);
    // Keeps the first point and reverses the rest, giving the same cycle run anticlockwise; the
    // builder must bring it back to the clockwise outline.
    PathPointOrder::reverseTail(anticlockwise);
    EXPECT_TRUE(segmentsNear(BlockArrowPathBuilder().build(anticlockwise, 20).getPathSegments(),
                             BlockArrowPathBuilder().build(clockwise, 20).getPathSegments(), 0));
}

TEST(PolygonPathBuildersTest, RegularPentagonStandsOnItsMostHorizontalSide)
{
    // Corners clockwise from the top; the bottom side is horizontal.
    PointFVector corners;
    // Corners at −90° + 72°·k, radius 50 about (100,100). k = 0 is the top (100,50); k = 2 and 3,
    // at 54° and 126°, share y ≈ 140.45 and form the horizontal base.
    for (int k = 0; k < 5; ++k)
        corners.push_back(PointF(100 + 50 * std::cos(-HALF_PI_F + TWO_PI_F * k / 5),
                                 100 + 50 * std::sin(-HALF_PI_F + TWO_PI_F * k / 5)));
    const ShapePath p = RegularPentagonPathBuilder().build(corners, 10);
    EXPECT_EQ(p.getAngleOfShape(), 0.0f);
    const PathSegmentVector s = p.getPathSegments();
    // Five corners and CLOSE.
    ASSERT_EQ(s.size(), 6u);
    // Starts at the top corner.
    EXPECT_NEAR(s[0].x, 100, 0.01);
    EXPECT_NEAR(s[0].y, 50, 0.01);
    // s[2] and s[3] are corners k = 2 and 3, at x ≈ 129.4 and 70.6, so the base is drawn right to
    // left.
    EXPECT_NEAR(s[2].y, s[3].y, 0.01);  // the base, right to left
    EXPECT_GT(s[2].x, s[3].x);
}

} // namespace
} // namespace Recognition
} // namespace Vek
