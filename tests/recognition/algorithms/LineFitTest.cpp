/*
 * Tests fitLine on exact points and on a noisy drawn stroke. The fitted line's ends are expected
 * to follow the order of the points, and fitting moved points must give the same line as moving
 * the fitted one.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "recognition/algorithms/LineFit.h"
#include "support/FigureGenerator.h"
#include "support/GeometryMatchers.h"

using namespace Vek;
using namespace Vek::RecognitionAlgorithms;
using Vek::Testing::DrawStyle;
using Vek::Testing::FigureGenerator;
using Vek::Testing::LineNear;
using Vek::Testing::PointNear;
using Vek::Testing::RigidMotion;
using Vek::Testing::rigidMotions;

namespace {

TEST(LineFitTest, PrincipalAxisRunsWithThePoints)
{
    const PointFVector p = {PointF(10, 10), PointF(12, 11), PointF(14, 12), PointF(16, 13)};
    const LineF l = fitLine(p);
    ASSERT_TRUE(l.isValid());
    EXPECT_THAT(l.getStartPoint(), PointNear(PointF(10, 10), 1e-4f));
    EXPECT_THAT(l.getEndPoint(), PointNear(PointF(16, 13), 1e-4f));
    // Reversed order gives the reversed line.
    const LineF r = fitLine({p[3], p[2], p[1], p[0]});
    EXPECT_NEAR(r.getStartPoint().x, 16, 1e-4f);
    // Duplicate points, a single point and a NaN coordinate each give an invalid line.
    EXPECT_FALSE(fitLine({PointF(1, 1), PointF(1, 1)}).isValid());
    EXPECT_FALSE(fitLine({PointF(1, 1)}).isValid());
    EXPECT_FALSE(fitLine({PointF(1, 1), PointF(NAN, 2)}).isValid());
}

// Turning and moving the points turns and moves the line with them.
TEST(LineFitTest, TurnsAndMovesWithThePoints)
{
    DrawStyle style;
    style.noise = 1.0f;
    // A two-vertex stroke drawn by FigureGenerator with noise 1.0, so the fit is not exact.
    const PointFVector drawn = FigureGenerator(style).polyline({PointF(-80, -10), PointF(70, 25)}, false);
    const LineF reference = fitLine(drawn);
    ASSERT_TRUE(reference.isValid());
    for (const RigidMotion& m : rigidMotions(style.centre)) {
        SCOPED_TRACE(m);
        // Each end of the reference line is moved on its own, then compared with the fit of the
        // moved samples within 1e-3.
        const LineF moved(m(reference.getStartPoint()), m(reference.getEndPoint()));
        EXPECT_THAT(fitLine(m(drawn)), LineNear(moved, 1e-3f));
    }
}

} // namespace
