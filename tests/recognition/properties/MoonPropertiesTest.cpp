#include <gtest/gtest.h>

#include <cmath>

#include "recognition/properties/MoonProperties.h"
#include "recognition/properties/PolylineProperties.h"

#include "PropertiesTestSupport.h"

using Vek::LineF;
using Vek::LinesFVector;
using Vek::PointF;
using Vek::PointFVector;
using Vek::RectF;
using Vek::VectorPointFVectors;
using namespace Vek::Recognition;
using PropertiesTest::pointsNear;
using PropertiesTest::rectNear;

namespace {

// Tips (0, -10) and (0, 10); the outer arc is a half circle about the origin, the
// inner one bulges to (5, 0) on the circle of radius 12.5 about (-7.5, 0).
const PointFVector kMoon = {PointF(0, -10), PointF(10, 0), PointF(0, 10), PointF(5, 0), PointF(0, 0), PointF(-7.5f, 0)};
const float kOuter = 10 * 3.14159265f;
const float kInner = 12.5f * 2 * std::asin(0.8f);

} // namespace

TEST(MoonProperties, LengthIsTheSumOfBothArcs)
{
    const MoonProperties moon(Moon, kMoon);
    EXPECT_TRUE(moon.isClosedShape());
    EXPECT_FALSE(moon.isComplexShape());
    EXPECT_NEAR(moon.getLength(), kOuter + kInner, 1e-3f);
    EXPECT_TRUE(rectNear(moon.getBounds(), RectF(0, -10, 10, 10), 0.01f));
}

TEST(MoonProperties, BothArcsSharedByLength)
{
    const MoonProperties moon(Moon, kMoon);
    const VectorPointFVectors drawn = moon.generatePoints(20);
    ASSERT_EQ(drawn.size(), 1u);
    const PointFVector& p = drawn[0];
    ASSERT_EQ(p.size(), 20u);
    // 20 × 31.4 / 54.6 = 11.5: eleven points on the outer arc, nine on the inner one.
    EXPECT_TRUE(pointsNear({p[0], p[5], p[10], p[11], p[19]},
                           {PointF(0, -10), PointF(10, 0), PointF(0, 10), PointF(0, 10), PointF(0, -10)}, 1e-3f));
    // The inner arc passes its apex (5, 0) midway.
    EXPECT_NEAR(p[15].x, 5.0f, 0.3f);
    EXPECT_NEAR(p[15].y, 0.0f, 2.0f);

    const VectorPointFVectors few = moon.generatePoints(6);
    ASSERT_EQ(few.size(), 1u);
    EXPECT_EQ(few[0], kMoon);
}

TEST(MoonProperties, OtherPointCounts)
{
    const MoonProperties five(Moon, PointFVector(kMoon.begin(), kMoon.begin() + 5));
    EXPECT_EQ(five.getLength(), 0.0f);
    EXPECT_TRUE(five.generatePoints(20).empty());
    EXPECT_TRUE(rectNear(five.getBounds(), RectF(), 0));

    PointFVector seven = kMoon;
    seven.push_back(PointF(0, -10));
    const MoonProperties outline(Moon, seven);
    EXPECT_NEAR(outline.getLength(), PolylineProperties::polylineLength(seven), 1e-4f);
    EXPECT_EQ(outline.generatePoints(30)[0].size(), 30u);

    // Every point equal: no length, nothing drawn.
    EXPECT_TRUE(MoonProperties(Moon, PointFVector(6, PointF(2, 2))).generatePoints(20).empty());
}
