#include <gtest/gtest.h>

#include "recognition/algorithms/CubicBezier.h"

using namespace Vek;
using namespace Vek::RecognitionAlgorithms;

namespace {

TEST(CubicBezierTest, SmallFitsAndExtrema)
{
    const CubicBezierFit two = fitCubicBezier({PointF(0, 0), PointF(3, 0)});
    ASSERT_TRUE(two.success);
    EXPECT_NEAR(two.curve.c1.x, 2, 1e-6f);
    EXPECT_NEAR(two.curve.c2.x, 1, 1e-6f);
    EXPECT_EQ(two.residual, 0);
    const CubicBezierFit three = fitCubicBezier({PointF(0, 0), PointF(1, 1), PointF(2, 0)});
    ASSERT_TRUE(three.success);
    EXPECT_NEAR(three.curve.c1.y, 2, 1e-6f);
    EXPECT_FALSE(fitCubicBezier({PointF(0, 0)}).success);
    EXPECT_FALSE(fitCubicBezier({PointF(1, 1), PointF(1, 1), PointF(1, 1), PointF(1, 1)}).success);

    PointFVector straight;
    for (int i = 0; i < 10; ++i)
        straight.push_back(PointF(float(i), 0));
    const CubicBezierFit line = fitCubicBezier(straight);
    ASSERT_TRUE(line.success);
    EXPECT_NEAR(line.curve.c1.y, 0, 1e-5f);
    EXPECT_NEAR(line.curve.c2.y, 0, 1e-5f);
    EXPECT_TRUE(offsetExtrema(line.curve).empty());

    // An S curve has two stationary offsets, a bow one.
    const CubicBezier s(PointF(0, 0), PointF(1, 3), PointF(2, -3), PointF(3, 0));
    EXPECT_EQ(offsetExtrema(s).size(), 2u);
    const CubicBezier bow(PointF(0, 0), PointF(1, 3), PointF(2, 3), PointF(3, 0));
    ASSERT_EQ(offsetExtrema(bow).size(), 1u);
    EXPECT_NEAR(offsetExtrema(bow)[0], 0.5, 1e-9);
    EXPECT_NEAR(bow.evaluate(0.5f).y, 2.25f, 1e-6f);
    EXPECT_EQ(CubicBezier().evaluate(0.5f).x, 0);
}

} // namespace
