/*
 * Checks SceneStrokeStyle as a plain value of three ints (width, colour and pen) and SceneStroke
 * as a point list paired with such a style. The tests cover zero defaults and full 32-bit values
 * passing through unchanged. They also check that copies, assignments and the style handed to a
 * SceneStroke constructor stay independent of their source.
 */
#include <gtest/gtest.h>

#include "SceneFixtures.h"
#include "beautifier/SceneStroke.h"
#include "beautifier/SceneStrokeStyle.h"
#include "support/GeometryMatchers.h"

using namespace Vek;
using namespace Vek::Beautifier;
using Vek::Testing::styleOf;

namespace {

// Checks all three fields, so a setter that touches more than its own field is caught.
void expectStyle(const SceneStrokeStyle& style, int width, int color, int pen)
{
    EXPECT_EQ(style.getWidth(), width);
    EXPECT_EQ(style.getColor(), color);
    EXPECT_EQ(style.getPen(), pen);
}

TEST(SceneStrokeStyleTest, DefaultsAreZeroAndValuesPassThrough)
{
    expectStyle(SceneStrokeStyle(), 0, 0, 0);
    // The 32 bits come back untouched, an ARGB colour with its sign bit set included.
    expectStyle(styleOf(-7, int(0xFF336699u), 2147483647), -7, int(0xFF336699u), 2147483647);
}

TEST(SceneStrokeStyleTest, CopiesAreIndependent)
{
    SceneStrokeStyle original = styleOf(3, 4, 5);
    SceneStrokeStyle copy(original);
    copy.setWidth(30);
    expectStyle(original, 3, 4, 5);
    expectStyle(copy, 30, 4, 5);

    SceneStrokeStyle assigned;
    assigned = original;
    original.setPen(50);
    expectStyle(assigned, 3, 4, 5);
    const SceneStrokeStyle& itself = assigned;
    // Self-assignment through a const reference must leave the values intact.
    assigned = itself;
    expectStyle(assigned, 3, 4, 5);
}

TEST(SceneStrokeTest, Constructors)
{
    const SceneStroke empty;
    EXPECT_TRUE(empty.points.empty());
    expectStyle(empty.style, 0, 0, 0);

    const PointFVector points{PointF(1, 2), PointF(3, 4)};
    const SceneStroke plain(points);
    EXPECT_THAT(plain.points, Testing::PointsNear(points, 0.0));
    expectStyle(plain.style, 0, 0, 0);

    SceneStrokeStyle style = styleOf(1, 2, 3);
    const SceneStroke styled(points, style);
    // Changing the caller's style after construction does not reach the stroke, which keeps its
    // own copy.
    style.setColor(99);
    expectStyle(styled.style, 1, 2, 3);
}

} // namespace
