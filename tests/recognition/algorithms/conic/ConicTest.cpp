/*
 * Tests the general conic A x² + B xy + C y² + D x + E y + F: its classification, construction
 * from a centre, a semi-axis vector and a minor length, and the recovery of centre and semi-axes.
 * It also covers inside tests, scaling about the centre, ray points on the curve and radial
 * distances. Degenerate, non-elliptic and non-finite input is checked to return empty conics, zero
 * vectors, the infinite point or FLT_MAX.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "recognition/algorithms/Conic.h"
#include "support/GeometryMatchers.h"

using Vek::PointF;
using Vek::PointFVector;
using Vek::RecognitionAlgorithms::Conic;
using Vek::Testing::FuzzyEquals;
using Vek::Testing::PointNear;

namespace {

// x² + y² - 1: its value at (2,0) is 3, and 4AC - B² gives a discriminant of 4.
const Conic unitCircle(1, 0, 1, 0, 0, -1);

float length(const PointF& v)
{
    return std::sqrt(v.x * v.x + v.y * v.y);
}

} // namespace

TEST(Conic, EmptyAndEllipseClassification)
{
    EXPECT_TRUE(Conic().isEmpty());
    EXPECT_FALSE(Conic().isEllipse());
    EXPECT_TRUE(unitCircle.isEllipse());
    EXPECT_FLOAT_EQ(unitCircle.discriminant(), 4.0f);
    EXPECT_FALSE(Conic(1, 0, -1, 0, 0, -1).isEllipse());  // hyperbola
    EXPECT_FALSE(Conic(1, 0, 0, 0, -1, 0).isEllipse());   // parabola
    EXPECT_FLOAT_EQ(unitCircle.value(PointF(2, 0)), 3.0f);
    EXPECT_FLOAT_EQ(unitCircle.squaredValue(PointF(2, 0)), 9.0f);
}

TEST(Conic, FromAxesMatchesTheDocumentedCoefficients)
{
    // A semi-axis of (2,0) with minor length 1 gives x²/4 + y² - 1, so A = 0.25, C = 1 and F = -1.
    const Conic e = Conic::fromAxes(PointF(0, 0), PointF(2, 0), 1);
    EXPECT_FLOAT_EQ(e.A, 0.25f);
    EXPECT_FLOAT_EQ(e.C, 1.0f);
    EXPECT_NEAR(e.B, 0, 1e-7);
    EXPECT_NEAR(e.D, 0, 1e-7);
    EXPECT_NEAR(e.E, 0, 1e-7);
    EXPECT_FLOAT_EQ(e.F, -1.0f);
}

TEST(Conic, FromAxesRefusesDegenerateInput)
{
    EXPECT_TRUE(Conic::fromAxes(PointF(1, 1), PointF(0, 0), 1).isEmpty());
    EXPECT_TRUE(Conic::fromAxes(PointF(1, 1), PointF(2, 0), 0).isEmpty());
    EXPECT_TRUE(Conic::fromAxes(PointF(NAN, 1), PointF(2, 0), 1).isEmpty());
    EXPECT_TRUE(Conic::fromAxes(PointF(1, 1), PointF(INFINITY, 0), 1).isEmpty());
    EXPECT_TRUE(Conic::fromAxes(PointF(1, 1), PointF(2, 0), NAN).isEmpty());
    // 1/b² overflows single precision.
    EXPECT_TRUE(Conic::fromAxes(PointF(0, 0), PointF(1, 0), 1e-30f).isEmpty());
}

TEST(Conic, RotatedEllipseRoundTripsThroughCentreAndSemiAxes)
{
    const PointF centre(3, -2);
    const float angle = 0.6f;
    // The semi-axis has length 4 at angle 0.6. The cross product below is near zero when the
    // recovered axis is parallel to it.
    const PointF axis(4 * std::cos(angle), 4 * std::sin(angle));
    const Conic e = Conic::fromAxes(centre, axis, 1.5f);
    ASSERT_TRUE(e.isEllipse());
    const PointF c = e.centre();
    EXPECT_THAT(c, PointNear(PointF(3, -2), 1e-4));
    const std::pair<PointF, PointF> axes = e.semiAxes();
    EXPECT_NEAR(length(axes.first), 4, 1e-3);
    EXPECT_NEAR(length(axes.second), 1.5, 1e-3);
    // The major axis keeps its direction (up to sign).
    EXPECT_NEAR(std::fabs(axes.first.x * axis.y - axes.first.y * axis.x), 0, 1e-2);
    // The points centre ± semi-axis lie on the curve.
    EXPECT_NEAR(e.value(c + axes.first), 0, 1e-4);
    EXPECT_NEAR(e.value(c - axes.second), 0, 1e-4);
}

TEST(Conic, CentreOfANonEllipseIsTheOrigin)
{
    // This conic has A = 1 and C = -1, so it is a hyperbola, and its centre is reported as (0,0).
    const PointF c = Conic(1, 0, -1, 4, 4, 0).centre();
    EXPECT_EQ(c.x, 0.0f);
    EXPECT_EQ(c.y, 0.0f);
}

TEST(Conic, Contains)
{
    struct Case {
        Conic conic;
        PointF p;
        bool inside;
    };
    // Both circles share a curve but have opposite signs, so contains must not depend on the sign
    // of F.
    const Conic flipped(-1, 0, -1, 0, 0, 1);  // the unit circle with all signs turned
    const Case cases[] = {
        {unitCircle, PointF(0, 0), true},
        {unitCircle, PointF(1, 0), true},  // on the curve
        {unitCircle, PointF(0.5f, 0.5f), true},
        {unitCircle, PointF(1, 1), false},
        {flipped, PointF(0.5f, 0), true},
        {flipped, PointF(2, 0), false},
        {Conic(1, 0, -1, 0, 0, -1), PointF(0, 0), false},  // hyperbola
        {Conic(1, 0, 1, 0, 0, 1), PointF(0, 0), false},    // ellipse without real points
        {unitCircle, PointF(NAN, 0), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.conic.contains(c.p), c.inside) << c.p.x << "," << c.p.y;
}

TEST(Conic, ScaledGrowsTheEllipseAboutItsCentre)
{
    // The ellipse is centred at (5,5) with semi-axes 2 and 1. Scaling by 1.5 puts (8,5) and
    // (5,6.5) on the curve and changes only the constant term.
    const Conic e = Conic::fromAxes(PointF(5, 5), PointF(2, 0), 1);
    const Conic big = e.scaled(1.5f);
    EXPECT_NEAR(big.value(PointF(8, 5)), 0, 1e-4);
    EXPECT_NEAR(big.value(PointF(5, 6.5f)), 0, 1e-4);
    EXPECT_FLOAT_EQ(big.A, e.A);
    EXPECT_FLOAT_EQ(big.E, e.E);
    // Non-positive factors and non-ellipses come back unchanged.
    EXPECT_FLOAT_EQ(e.scaled(0).F, e.F);
    EXPECT_FLOAT_EQ(e.scaled(-2).F, e.F);
    EXPECT_FLOAT_EQ(e.scaled(NAN).F, e.F);
    const Conic hyperbola(1, 0, -1, 0, 0, -1);
    EXPECT_FLOAT_EQ(hyperbola.scaled(2).F, -1.0f);
}

TEST(Conic, RayPoint)
{
    // The ray from the centre through (3,4) meets the circle at (3,4)/5 = (0.6,0.8). A point
    // inside is pushed out along its ray, so (0,-0.25) goes to (0,-1).
    const PointF outside = unitCircle.rayPoint(PointF(3, 4));
    EXPECT_THAT(outside, PointNear(Vek::Point<double>(0.6, 0.8), 1e-5));
    const PointF inside = unitCircle.rayPoint(PointF(0, -0.25f));
    EXPECT_NEAR(inside.x, 0, 1e-6);
    EXPECT_NEAR(inside.y, -1, 1e-5);
    // The vertical semi-axis of 3 from (10,10) puts the top of the curve at (10,13).
    const Conic shifted = Conic::fromAxes(PointF(10, 10), PointF(0, 3), 2);
    const PointF top = shifted.rayPoint(PointF(10, 30));
    EXPECT_NEAR(top.x, 10, 1e-4);
    EXPECT_NEAR(top.y, 13, 1e-3);

    const PointF inf = PointF::infinitePoint();
    EXPECT_THAT(unitCircle.rayPoint(PointF(0, 0)), FuzzyEquals(inf));  // the centre has no ray
    EXPECT_THAT(Conic(1, 0, -1, 0, 0, -1).rayPoint(PointF(2, 0)), FuzzyEquals(inf));
    EXPECT_THAT(unitCircle.rayPoint(PointF(NAN, 1)), FuzzyEquals(inf));
}

TEST(Conic, SemiAxesFailWithZeroVectors)
{
    // Each case fails to produce semi-axes and must return two zero vectors.
    const Conic failing[] = {
        Conic(),
        Conic(1, 0, -1, 0, 0, -1),  // hyperbola
        Conic(1, 0, 1, 0, 0, 1),    // no real points: the root would be imaginary
        Conic(NAN, 0, 1, 0, 0, -1),
    };
    for (const Conic& c : failing) {
        const std::pair<PointF, PointF> axes = c.semiAxes();
        EXPECT_EQ(axes.first.x, 0.0f);
        EXPECT_EQ(axes.first.y, 0.0f);
        EXPECT_EQ(axes.second.x, 0.0f);
        EXPECT_EQ(axes.second.y, 0.0f);
    }
    const std::pair<PointF, PointF> axes = unitCircle.semiAxes();
    EXPECT_NEAR(length(axes.first), 1, 1e-6);
    EXPECT_NEAR(length(axes.second), 1, 1e-6);
}

TEST(Conic, RadialDistances)
{
    // The distances to the unit circle are |1.5 - 1| = 0.5, 1 - 0.25 = 0.75, 1 at the centre and 0
    // on the curve, with NaN giving FLT_MAX.
    const PointFVector points = {PointF(1.5f, 0), PointF(0, -0.25f), PointF(0, 0), PointF(0.6f, 0.8f),
                                 PointF(NAN, 0)};
    const std::vector<float> d = unitCircle.radialDistances(points);
    ASSERT_EQ(d.size(), points.size());
    EXPECT_NEAR(d[0], 0.5, 1e-6);
    EXPECT_NEAR(d[1], 0.75, 1e-6);
    EXPECT_NEAR(d[2], 1.0, 1e-6);  // the centre: the mean semi-axis
    EXPECT_NEAR(d[3], 0, 1e-6);
    EXPECT_EQ(d[4], FLT_MAX);

    // This ellipse spans 3 along x and 1 along y from (2,2). So (6,2) lies 1 past (5,2), and
    // (2,2.5) lies 0.5 short of (2,3).
    const Conic ellipse = Conic::fromAxes(PointF(2, 2), PointF(3, 0), 1);
    const std::vector<float> e = ellipse.radialDistances({PointF(6, 2), PointF(2, 2.5f)});
    EXPECT_NEAR(e[0], 1, 1e-4);
    EXPECT_NEAR(e[1], 0.5, 1e-4);

    // For a hyperbola, an ellipse without real points and an empty conic, every distance is
    // FLT_MAX.
    for (const Conic& c : {Conic(1, 0, -1, 0, 0, -1), Conic(1, 0, 1, 0, 0, 1), Conic()})
        for (float v : c.radialDistances(points))
            EXPECT_EQ(v, FLT_MAX);
    EXPECT_TRUE(unitCircle.radialDistances(PointFVector()).empty());
}
