#include <gtest/gtest.h>

#include <cmath>

#include "recognition/algorithms/EllipticArc.h"

using namespace Vek;
using namespace Vek::RecognitionAlgorithms;

namespace {

const double kPi = 3.14159265358979323846;

PointFVector arc(float rx, float ry, double from, double to, int count, float cx = 200, float cy = 150)
{
    PointFVector p;
    for (int i = 0; i < count; ++i) {
        const double a = from + (to - from) * i / (count - 1);
        p.push_back(PointF(float(cx + rx * std::cos(a)), float(cy + ry * std::sin(a))));
    }
    return p;
}

TEST(EllipticArcTest, QuarterCircleBothWays)
{
    const PointFVector forward = arc(100, 100, 0.2, 0.2 + kPi / 2, 30);
    const EllipticArcData a = fitEllipticArc(forward, 0, forward.size() - 1, EllipticArcFitSettings::segmentation());
    ASSERT_TRUE(a.isValid());
    EXPECT_NEAR(a.getCentre().x, 200, 0.5f);
    EXPECT_NEAR(a.getCentre().y, 150, 0.5f);
    double a1 = 0, a2 = 0;
    a.getConic().semiAxes(a1, a2);
    EXPECT_NEAR(a1, 100, 1);
    EXPECT_NEAR(a2, 100, 1);
    EXPECT_NEAR(a.getStartAngle(), 0.2, 0.01);
    EXPECT_NEAR(a.getSweep(), kPi / 2, 0.01);
    EXPECT_NEAR(a.getLength(), 100 * kPi / 2, 0.5);
    EXPECT_NEAR(a.getStartPoint().x, forward.front().x, 0.5f);
    EXPECT_NEAR(a.getEndPoint().y, forward.back().y, 0.5f);

    const PointFVector backward(forward.rbegin(), forward.rend());
    const EllipticArcData b = fitEllipticArc(backward, 0, backward.size() - 1, EllipticArcFitSettings::segmentation());
    ASSERT_TRUE(b.isValid());
    EXPECT_NEAR(b.getStartAngle(), 0.2 + kPi / 2, 0.01);
    EXPECT_NEAR(b.getSweep(), -kPi / 2, 0.01);
    EXPECT_NEAR(b.getStartPoint().x, backward.front().x, 0.5f);
    const EllipticArcData r = b.reversed();
    EXPECT_NEAR(r.getSweep(), kPi / 2, 0.01);
}

TEST(EllipticArcTest, WindingGivesTheFullTurn)
{
    const PointFVector p = arc(80, 80, 0, 3 * kPi, 90);
    double start = -1, sweep = -1;
    angularRange(p, 0, p.size() - 1, 200, 150, start, sweep);
    EXPECT_DOUBLE_EQ(start, 0);
    EXPECT_DOUBLE_EQ(sweep, 2 * kPi);
    // Less than a turn: the covered range.
    const PointFVector part = arc(80, 80, 1, 2.5, 20);
    angularRange(part, 0, part.size() - 1, 200, 150, start, sweep);
    EXPECT_NEAR(start, 1, 1e-5);
    EXPECT_NEAR(sweep, 1.5, 1e-5);
}

TEST(EllipticArcTest, EllipseArcAndRadialRefusal)
{
    const PointFVector e = arc(120, 60, 0.3, 0.3 + kPi, 40);
    const EllipticArcData a = fitEllipticArc(e, 0, e.size() - 1, EllipticArcFitSettings::segmentation());
    ASSERT_TRUE(a.isValid());
    double a1 = 0, a2 = 0;
    a.getConic().semiAxes(a1, a2);
    EXPECT_NEAR(a2, 120, 2);
    EXPECT_NEAR(a1, 60, 2);

    // A sample at 0.8 of the radius is not comparable with the 0.86 ratio.
    PointFVector dent = arc(100, 100, 0, kPi, 40);
    const PointF c(200, 150);
    dent[20] = c + (dent[20] - c) * 0.8f;
    EXPECT_FALSE(fitEllipticArc(dent, 0, dent.size() - 1, EllipticArcFitSettings::segmentation()).isValid());
}

TEST(EllipticArcTest, ZigZagAndDegenerateRuns)
{
    PointFVector zig;
    for (int i = 0; i < 30; ++i)
        zig.push_back(PointF(float(i) * 4, float(i % 2) * 6));
    EXPECT_FALSE(fitEllipticArc(zig, 0, zig.size() - 1, EllipticArcFitSettings::segmentation()).isValid());
    PointFVector line;
    for (int i = 0; i < 30; ++i)
        line.push_back(PointF(float(i) * 4, float(i) * 2));
    EXPECT_FALSE(fitEllipticArc(line, 0, line.size() - 1, EllipticArcFitSettings::segmentation()).isValid());
    EXPECT_FALSE(fitEllipticArc(line, 3, 4, EllipticArcFitSettings::segmentation()).isValid());
    EXPECT_FALSE(fitEllipticArc(line, 3, 99, EllipticArcFitSettings::segmentation()).isValid());
    const PointFVector same(20, PointF(5, 5));
    EXPECT_FALSE(fitEllipticArc(same, 0, same.size() - 1, EllipticArcFitSettings::segmentation()).isValid());
    EXPECT_FALSE(EllipticArcData().isValid());
}

TEST(EllipticArcTest, ConicBasics)
{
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

} // namespace
