/*
 * Checks fitAngle, which looks for one corner in a run of points and returns a Corner with arm
 * ends a and b and vertex x, reported through isValid. Straight runs and very uneven arms are
 * refused, and the corner of a noisy L shape must follow each rigid motion.
 */
#include <gtest/gtest.h>

#include "FitFixtures.h"
#include "recognition/algorithms/AngleFit.h"
#include "support/FigureGenerator.h"
#include "support/GeometryMatchers.h"

using namespace Vek;
using namespace Vek::RecognitionAlgorithms;
using Vek::Testing::DrawStyle;
using Vek::Testing::FigureGenerator;
using Vek::Testing::PointNear;
using Vek::Testing::RigidMotion;
using Vek::Testing::rigidMotions;
using Vek::Testing::rightAngle;

namespace {

TEST(AngleFitTest, CornersAndNone)
{
    // Three collinear points have no corner.
    EXPECT_FALSE(fitAngle({PointF(0, 0), PointF(1, 1), PointF(2, 2)}, 0, 2).isValid());
    const PointFVector p = rightAngle();
    const Corner c = fitAngle(p, 0, p.size() - 1);
    ASSERT_TRUE(c.isValid());
    EXPECT_THAT(c.x, PointNear(PointF(10, 0), 0.05f));
    EXPECT_NEAR(c.a.x, 0, 0.05f);
    EXPECT_NEAR(c.b.y, 10, 0.05f);
    // One arm much shorter than the other: no corner.
    PointFVector hook;
    // The hook's long arm runs 20 along x in 0.5 steps; its short arm rises only 2 at the end.
    for (int i = 0; i <= 40; ++i)
        hook.push_back(PointF(0.5f * i, 0));
    hook.push_back(PointF(20, 1));
    hook.push_back(PointF(20, 2));
    EXPECT_FALSE(fitAngle(hook, 0, hook.size() - 1).isValid());
}

// Turning and moving the points turns and moves the corner with them.
TEST(AngleFitTest, TurnsAndMovesWithThePoints)
{
    DrawStyle style;
    style.noise = 0.8f;
    const PointFVector drawn = FigureGenerator(style).lShape(120, 80);
    const Corner reference = fitAngle(drawn, 0, drawn.size() - 1);
    ASSERT_TRUE(reference.isValid());
    // Each motion must carry a, x and b of the reference to within 1e-3.
    for (const RigidMotion& m : rigidMotions(style.centre)) {
        SCOPED_TRACE(m);
        const Corner c = fitAngle(m(drawn), 0, drawn.size() - 1);
        ASSERT_TRUE(c.isValid());
        EXPECT_THAT(c.a, PointNear(m(reference.a), 1e-3f));
        EXPECT_THAT(c.x, PointNear(m(reference.x), 1e-3f));
        EXPECT_THAT(c.b, PointNear(m(reference.b), 1e-3f));
    }
}

} // namespace
