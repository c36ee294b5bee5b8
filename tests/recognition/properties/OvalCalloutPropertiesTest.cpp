#include <gtest/gtest.h>

#include <cmath>

#include "recognition/properties/OvalCalloutProperties.h"

#include "PropertiesTestSupport.h"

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

namespace {

const float kPi = 3.14159265f;

// Ellipse about (10, 5) with semi-axes 10 and 5; the tail leaves the outline at
// 60 and 120 degrees (below the centre, y grows downwards) and points to (10, 20).
PointF onEllipse(float theta) { return PointF(10 + 10 * std::cos(theta), 5 + 5 * std::sin(theta)); }

const PointFVector kCallout = {PointF(0, 0), PointF(20, 0), PointF(20, 10), PointF(0, 10),
                               onEllipse(kPi / 3), onEllipse(2 * kPi / 3), PointF(10, 20)};

} // namespace

TEST(OvalCalloutProperties, OutlineRoundTheEllipseThenTheTail)
{
    const OvalCalloutProperties callout(OvalCallout, kCallout);
    EXPECT_TRUE(callout.isClosedShape());
    EXPECT_TRUE(callout.isComplexShape());
    EXPECT_EQ(callout.getLength(), 0.0f);
    EXPECT_TRUE(rectNear(callout.getBounds(), RectF(0, 0, 20, 20), 0));

    const int n = 8;
    const VectorPointFVectors drawn = callout.generatePoints(n);
    ASSERT_EQ(drawn.size(), 1u);
    const PointFVector& p = drawn[0];
    ASSERT_EQ(p.size(), 3u * n);
    // From p5 the long way round (through the top) to p4, then out to the tip and back.
    const float step = (5 * kPi / 3) / (n - 1);
    for (int k = 0; k < n; ++k)
        EXPECT_TRUE(pointsNear({p[k]}, {onEllipse(2 * kPi / 3 + k * step)}, 1e-3f)) << k;
    EXPECT_TRUE(pointsNear({p[n], p[2 * n - 1], p[2 * n], p[3 * n - 1]},
                           {kCallout[4], kCallout[6], kCallout[6], kCallout[5]}, 1e-4f));
    EXPECT_EQ(p.front(), p.back());
}

TEST(OvalCalloutProperties, EnoughPointsOrWrongSizes)
{
    const OvalCalloutProperties callout(OvalCallout_Fusion, kCallout);
    EXPECT_EQ(callout.generatePoints(7)[0], kCallout);
    EXPECT_EQ(callout.generatePoints(-1)[0], kCallout);
    const OvalCalloutProperties six(OvalCallout, PointFVector(kCallout.begin(), kCallout.begin() + 6));
    EXPECT_TRUE(six.generatePoints(20).empty());
    EXPECT_EQ(six.generatePoints(6)[0].size(), 6u);

    // A flat ellipse (no x semi-axis) still gives finite points.
    const OvalCalloutProperties flat(OvalCallout, {PointF(0, 0), PointF(0, 0), PointF(0, 10), PointF(0, 10),
                                                   PointF(0, 8), PointF(0, 2), PointF(5, 5)});
    const VectorPointFVectors drawn = flat.generatePoints(10);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].size(), 30u);
    EXPECT_TRUE(allFinite(drawn[0]));
}
