/*
 * Tests fitting elliptic arcs to runs of sampled points placed around a fixed centre. Most tests
 * build points with ellipticArcPoints and fit the run from the first index to the last with the
 * segmentation settings. They then check the arc's centre, semi-axes, start angle, signed sweep,
 * ends and length, or check that the fit is refused. Other tests cover angularRange on windings,
 * the conic helpers, and how a fit follows the rigid motions supplied by the test support code.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "recognition/algorithms/EllipticArc.h"
#include "support/FigureGenerator.h"
#include "support/GeometryMatchers.h"

using namespace Vek;
using namespace Vek::RecognitionAlgorithms;
using Vek::Testing::ellipticArcPoints;
using Vek::Testing::PointNear;
using Vek::Testing::RigidMotion;
using Vek::Testing::rigidMotions;

namespace {

// Where the test arcs are centred.
const PointF kCentre(200, 150);

TEST(EllipticArcTest, QuarterCircleBothWays)
{
    // Thirty samples of a circle of radius 100, from 0.2 to 0.2 + π/2 radians, so the expected
    // length is 100·π/2 ≈ 157.1.
    const PointFVector forward = ellipticArcPoints(kCentre, 100, 100, 0.2, 0.2 + PI / 2, 30);
    const EllipticArcData a = fitEllipticArc(forward, 0, forward.size() - 1, EllipticArcFitSettings::segmentation());
    ASSERT_TRUE(a.isValid());
    EXPECT_THAT(a.getCentre(), PointNear(PointF(200, 150), 0.5f));
    double a1 = 0, a2 = 0;
    // semiAxes fills both values through references; for a circle both are expected near the
    // radius.
    a.getConic().semiAxes(a1, a2);
    EXPECT_NEAR(a1, 100, 1);
    EXPECT_NEAR(a2, 100, 1);
    EXPECT_NEAR(a.getStartAngle(), 0.2, 0.01);
    EXPECT_NEAR(a.getSweep(), PI / 2, 0.01);
    EXPECT_NEAR(a.getLength(), 100 * PI / 2, 0.5);
    EXPECT_NEAR(a.getStartPoint().x, forward.front().x, 0.5f);
    EXPECT_NEAR(a.getEndPoint().y, forward.back().y, 0.5f);

    // The same samples in reverse order: the start angle moves to the far end and the sweep turns
    // negative, so the sign of the sweep follows the order of the points.
    const PointFVector backward(forward.rbegin(), forward.rend());
    const EllipticArcData b = fitEllipticArc(backward, 0, backward.size() - 1, EllipticArcFitSettings::segmentation());
    ASSERT_TRUE(b.isValid());
    EXPECT_NEAR(b.getStartAngle(), 0.2 + PI / 2, 0.01);
    EXPECT_NEAR(b.getSweep(), -PI / 2, 0.01);
    EXPECT_NEAR(b.getStartPoint().x, backward.front().x, 0.5f);
    // reversed() is expected to turn the −π/2 sweep back into +π/2.
    const EllipticArcData r = b.reversed();
    EXPECT_NEAR(r.getSweep(), PI / 2, 0.01);
}

TEST(EllipticArcTest, WindingGivesTheFullTurn)
{
    // Ninety samples covering 3π, more than a full turn: angularRange is expected to report start
    // 0 and a sweep of exactly 2π rather than 3π.
    const PointFVector p = ellipticArcPoints(kCentre, 80, 80, 0, 3 * PI, 90);
    double start = -1, sweep = -1;
    // 200 and 150 are the coordinates of kCentre passed as plain numbers; start and sweep are
    // outputs filled by reference.
    angularRange(p, 0, p.size() - 1, 200, 150, start, sweep);
    EXPECT_DOUBLE_EQ(start, 0);
    EXPECT_DOUBLE_EQ(sweep, 2 * PI);
    // Less than a turn: the covered range.
    const PointFVector part = ellipticArcPoints(kCentre, 80, 80, 1, 2.5, 20);
    // Samples from 1 to 2.5 radians give start 1 and sweep 1.5.
    angularRange(part, 0, part.size() - 1, 200, 150, start, sweep);
    EXPECT_NEAR(start, 1, 1e-5);
    EXPECT_NEAR(sweep, 1.5, 1e-5);
}

TEST(EllipticArcTest, EllipseArcAndRadialRefusal)
{
    // Half of an ellipse with semi-axes 120 and 60; the expectations below put the smaller
    // semi-axis in the first output of semiAxes.
    const PointFVector e = ellipticArcPoints(kCentre, 120, 60, 0.3, 0.3 + PI, 40);
    const EllipticArcData a = fitEllipticArc(e, 0, e.size() - 1, EllipticArcFitSettings::segmentation());
    ASSERT_TRUE(a.isValid());
    double a1 = 0, a2 = 0;
    a.getConic().semiAxes(a1, a2);
    EXPECT_NEAR(a2, 120, 2);
    EXPECT_NEAR(a1, 60, 2);

    // A sample at 0.8 of the radius is not comparable with the 0.86 ratio.
    PointFVector dent = ellipticArcPoints(kCentre, 100, 100, 0, PI, 40);
    const PointF c(200, 150);
    // Sample 20 is the middle of the 40 samples; only its offset from the centre is scaled, so a
    // single radial outlier is expected to refuse the whole fit.
    dent[20] = c + (dent[20] - c) * 0.8f;
    EXPECT_FALSE(fitEllipticArc(dent, 0, dent.size() - 1, EllipticArcFitSettings::segmentation()).isValid());
}

TEST(EllipticArcTest, ZigZagAndDegenerateRuns)
{
    // Samples 4 apart in x that alternate between y 0 and 6.
    PointFVector zig;
    for (int i = 0; i < 30; ++i)
        zig.push_back(PointF(float(i) * 4, float(i % 2) * 6));
    EXPECT_FALSE(fitEllipticArc(zig, 0, zig.size() - 1, EllipticArcFitSettings::segmentation()).isValid());
    // Thirty collinear samples along slope 1/2, which no real ellipse fits.
    PointFVector line;
    for (int i = 0; i < 30; ++i)
        line.push_back(PointF(float(i) * 4, float(i) * 2));
    EXPECT_FALSE(fitEllipticArc(line, 0, line.size() - 1, EllipticArcFitSettings::segmentation()).isValid());
    // Indexes 3 to 4 give only two points, and indexes 3 to 99 run past the 30 samples; both
    // ranges are expected to be refused.
    EXPECT_FALSE(fitEllipticArc(line, 3, 4, EllipticArcFitSettings::segmentation()).isValid());
    EXPECT_FALSE(fitEllipticArc(line, 3, 99, EllipticArcFitSettings::segmentation()).isValid());
    // Twenty copies of one point.
    const PointFVector same(20, PointF(5, 5));
    EXPECT_FALSE(fitEllipticArc(same, 0, same.size() - 1, EllipticArcFitSettings::segmentation()).isValid());
    // A default-constructed arc is not valid.
    EXPECT_FALSE(EllipticArcData().isValid());
}

TEST(EllipticArcTest, ConicBasics)
{
    // A circle of radius 2 about (3, 4); radiusAt is expected to give 2 at 1.0, as it would in any
    // direction on a circle.
    const EllipticConic c = EllipticConic::circle(3, 4, 2);
    EXPECT_TRUE(c.isRealEllipse());
    double x = 0, y = 0;
    c.centre(x, y);
    EXPECT_NEAR(x, 3, 1e-12);
    EXPECT_NEAR(y, 4, 1e-12);
    EXPECT_NEAR(c.radiusAt(1.0), 2, 1e-9);
    // x² − y² = 1 is a hyperbola.
    EXPECT_FALSE(EllipticConic::fromCoefficients(1, 0, -1, 0, 0, -1).isRealEllipse());
    // x² + y² + 1 = 0 has no real points.
    EXPECT_FALSE(EllipticConic::fromCoefficients(1, 0, 1, 0, 0, 1).isRealEllipse());
}


// Turning and moving the points turns and moves the arc with them: same sweep and
// length, its centre and ends where the motion takes them.
TEST(EllipticArcTest, TurnsAndMovesWithThePoints)
{
    // The same 120 by 60 half ellipse serves as the reference fit.
    const PointFVector e = ellipticArcPoints(kCentre, 120, 60, 0.3, 0.3 + PI, 40);
    const EllipticArcFitSettings settings = EllipticArcFitSettings::segmentation();
    const EllipticArcData reference = fitEllipticArc(e, 0, e.size() - 1, settings);
    ASSERT_TRUE(reference.isValid());
    // Each motion m applies both to a point vector and to single points. Fitting the moved samples
    // must match moving the reference arc's centre and its three points, within 1e-3.
    for (const RigidMotion& m : rigidMotions(kCentre)) {
        SCOPED_TRACE(m);
        const EllipticArcData a = fitEllipticArc(m(e), 0, e.size() - 1, settings);
        ASSERT_TRUE(a.isValid());
        EXPECT_THAT(a.getCentre(), PointNear(m(reference.getCentre()), 1e-3f));
        EXPECT_THAT(a.getStartPoint(), PointNear(m(reference.getStartPoint()), 1e-3f));
        EXPECT_THAT(a.getMiddlePoint(), PointNear(m(reference.getMiddlePoint()), 1e-3f));
        EXPECT_THAT(a.getEndPoint(), PointNear(m(reference.getEndPoint()), 1e-3f));
        // The signed sweep and the length are compared unmoved, since each motion is expected to
        // leave them unchanged.
        EXPECT_NEAR(a.getSweep(), reference.getSweep(), 1e-5);
        EXPECT_NEAR(a.getLength(), reference.getLength(), 1e-3f);
    }
}
} // namespace
