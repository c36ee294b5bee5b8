#include <gtest/gtest.h>

#include <cmath>

#include "recognition/properties/ArcProperties.h"

#include "PropertiesTestSupport.h"
#include "support/FigureGenerator.h"

using Vek::LineF;
using Vek::LinesFVector;
using Vek::PointF;
using Vek::PointFVector;
using Vek::RectF;
using Vek::VectorPointFVectors;
using namespace Vek::Recognition;
using PropertiesTest::allFinite;
using PropertiesTest::pointsNear;
using PropertiesTest::rectNear;
using Vek::Testing::translated;

namespace {

const float kPi = 3.14159265f;
const float kR = 7.0710678f;

struct ArcCase {
    const char* name;
    PointFVector points;    // start, apex, end, centre
    PointFVector expected;  // generatePoints(5)
};

} // namespace

TEST(ArcProperties, SamplesTheArcThroughItsApex)
{
    const ArcCase cases[] = {
        {"upper half circle", {PointF(10, 0), PointF(0, 10), PointF(-10, 0), PointF(0, 0)},
         {PointF(10, 0), PointF(kR, kR), PointF(0, 10), PointF(-kR, kR), PointF(-10, 0)}},
        {"lower half circle", {PointF(10, 0), PointF(0, -10), PointF(-10, 0), PointF(0, 0)},
         {PointF(10, 0), PointF(kR, -kR), PointF(0, -10), PointF(-kR, -kR), PointF(-10, 0)}},
        // The apex closer to the centre than the ends: an ellipse stretched along x.
        {"flat half ellipse", {PointF(10, 0), PointF(0, 5), PointF(-10, 0), PointF(0, 0)},
         {PointF(10, 0), PointF(kR, kR / 2), PointF(0, 5), PointF(-kR, kR / 2), PointF(-10, 0)}},
        {"quarter circle", {PointF(10, 0), PointF(kR, kR), PointF(0, 10), PointF(0, 0)},
         {PointF(10, 0), PointF(9.2388f, 3.8268f), PointF(kR, kR), PointF(3.8268f, 9.2388f), PointF(0, 10)}},
    };
    for (const ArcCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Away from the origin, so that the centre's offset is exercised too.
        const ArcProperties arc(Arc, translated(c.points, PointF(3, -2)));
        const VectorPointFVectors drawn = arc.generatePoints(5);
        ASSERT_EQ(drawn.size(), 1u);
        EXPECT_TRUE(pointsNear(drawn[0], translated(c.expected, PointF(3, -2)), 1e-3f));
    }
}

TEST(ArcProperties, LengthBoundsAndSmallCounts)
{
    const PointFVector half = {PointF(10, 0), PointF(0, 10), PointF(-10, 0), PointF(0, 0)};
    const ArcProperties arc(Arc, half);
    EXPECT_FALSE(arc.isClosedShape());
    EXPECT_FALSE(arc.isComplexShape());
    EXPECT_NEAR(arc.getLength(), 10 * kPi, 1e-3f);
    EXPECT_TRUE(rectNear(arc.getBounds(), RectF(-10, 0, 10, 10), 1e-3f));
    const VectorPointFVectors few = arc.generatePoints(4);
    ASSERT_EQ(few.size(), 1u);
    EXPECT_EQ(few[0], half);
    EXPECT_EQ(arc.generatePoints(101)[0].size(), 101u);

    const ArcProperties three(Arc, {PointF(10, 0), PointF(0, 10), PointF(-10, 0)});
    EXPECT_EQ(three.getLength(), 0.0f);
    EXPECT_TRUE(three.generatePoints(10).empty());
    EXPECT_TRUE(rectNear(three.getBounds(), RectF(), 0));
}

TEST(ArcProperties, DegenerateArcsStayFinite)
{
    // Apex on the centre: no radius to draw with.
    const ArcProperties noRadius(Arc, {PointF(10, 0), PointF(0, 0), PointF(-10, 0), PointF(0, 0)});
    EXPECT_TRUE(noRadius.generatePoints(20).empty());
    EXPECT_TRUE(rectNear(noRadius.getBounds(), RectF(), 0));

    const PointFVector awkward[] = {
        // Start on the apex's axis at the apex's distance: the ellipse formula divides by zero.
        {PointF(0, -10), PointF(0, 10), PointF(10, 0), PointF(0, 0)},
        // Start beyond the apex's extent: the root of a negative number.
        {PointF(3, 20), PointF(0, 10), PointF(-10, 0), PointF(0, 0)},
        // Start equal to end.
        {PointF(10, 0), PointF(0, 10), PointF(10, 0), PointF(0, 0)},
    };
    for (const PointFVector& points : awkward) {
        const ArcProperties arc(Arc, points);
        const VectorPointFVectors drawn = arc.generatePoints(30);
        ASSERT_EQ(drawn.size(), 1u);
        EXPECT_EQ(drawn[0].size(), 30u);
        EXPECT_TRUE(allFinite(drawn[0]));
        EXPECT_TRUE(std::isfinite(arc.getLength()));
    }
}
