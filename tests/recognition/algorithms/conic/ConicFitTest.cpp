#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "recognition/algorithms/ConicFit.h"
#include "support/FigureGenerator.h"
#include "support/GeometryMatchers.h"

using Vek::PointF;
using Vek::PointFVector;
using Vek::RecognitionAlgorithms::Conic;
using Vek::RecognitionAlgorithms::fitConic;
using Vek::PI_F;
using Vek::Testing::ellipsePoints;
using Vek::Testing::RigidMotion;
using Vek::Testing::rigidMotions;
using Vek::Testing::rotated;
using Vek::Testing::PointNear;

namespace {

float length(const PointF& v)
{
    return std::sqrt(v.x * v.x + v.y * v.y);
}

// An ellipse about (0.5, 0.5) with semi-axes 0.4 and 0.25, its samples pushed off by up to 0.01.
PointFVector noisyEllipse()
{
    PointFVector points = ellipsePoints(PointF(0.5f, 0.5f), 0.4f, 0.25f, 0.3f, 60);
    for (size_t i = 0; i < points.size(); ++i) {
        const float jitter = 0.01f * std::sin(static_cast<float>(i) * 2.7f);
        points[i] += PointF(jitter, -jitter);
    }
    return points;
}

void expectNormalized(const Conic& c)
{
    EXPECT_NEAR(4 * c.A * c.C - c.B * c.B, 1.0, 1e-3);
}

} // namespace

TEST(ConicFit, UnitCircle)
{
    Conic c;
    ASSERT_TRUE(fitConic(ellipsePoints(PointF(0, 0), 1, 1, 0, 40), c));
    expectNormalized(c);
    EXPECT_NEAR(c.A, c.C, 1e-4);
    EXPECT_NEAR(c.B, 0, 1e-4);
    EXPECT_NEAR(c.D, 0, 1e-4);
    EXPECT_NEAR(c.E, 0, 1e-4);
    EXPECT_NEAR(c.A, 0.5, 1e-4);
    EXPECT_NEAR(c.F, -0.5, 1e-4);
    const PointF o = c.centre();
    EXPECT_THAT(o, PointNear(PointF(0, 0), 1e-4));
    const std::pair<PointF, PointF> axes = c.semiAxes();
    EXPECT_NEAR(length(axes.first), 1, 1e-3);
    EXPECT_NEAR(length(axes.second), 1, 1e-3);
}

// Exact samples of ellipses inside the unit box, whole and partial, recover the ellipse.
TEST(ConicFit, SampledEllipsesAreRecovered)
{
    struct Case {
        PointF centre;
        float a, b, angle;
        size_t n;
        float from, to;
    };
    const Case cases[] = {
        {PointF(0.5f, 0.5f), 0.45f, 0.45f, 0, 30, 0, 2 * PI_F},
        {PointF(0.5f, 0.5f), 0.45f, 0.2f, 0, 30, 0, 2 * PI_F},
        {PointF(0.5f, 0.4f), 0.45f, 0.15f, 0.7f, 50, 0, 2 * PI_F},
        {PointF(0.5f, 0.5f), 0.4f, 0.3f, -1.2f, 20, 0.3f, 0.3f + PI_F},  // half an ellipse
        {PointF(0.5f, 0.5f), 0.4f, 0.3f, 0.4f, 5, 0, 2 * PI_F},          // exactly five points
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "a=" << k.a << " b=" << k.b << " n=" << k.n);
        const PointFVector points = ellipsePoints(k.centre, k.a, k.b, k.angle, k.n, k.from, k.to);
        Conic c;
        ASSERT_TRUE(fitConic(points, c));
        expectNormalized(c);
        const PointF o = c.centre();
        EXPECT_THAT(o, PointNear(k.centre, 2e-3));
        const std::pair<PointF, PointF> axes = c.semiAxes();
        EXPECT_NEAR(length(axes.first), k.a, 2e-3);
        EXPECT_NEAR(length(axes.second), k.b, 2e-3);
        for (float d : c.radialDistances(points))
            EXPECT_LT(d, 1e-3);
    }
}

TEST(ConicFit, NoisyEllipseStaysClose)
{
    const PointFVector points = noisyEllipse();
    Conic c;
    ASSERT_TRUE(fitConic(points, c));
    expectNormalized(c);
    const PointF o = c.centre();
    EXPECT_THAT(o, PointNear(PointF(0.5f, 0.5f), 0.02));
    const std::pair<PointF, PointF> axes = c.semiAxes();
    EXPECT_NEAR(length(axes.first), 0.4, 0.03);
    EXPECT_NEAR(length(axes.second), 0.25, 0.03);
}

// Turning and moving the points turns and moves the ellipse with them: its centre and
// major axis go where the motion takes them, its semi-axes keep their lengths.
TEST(ConicFit, TurnsAndMovesWithThePoints)
{
    const PointFVector points = noisyEllipse();
    Conic reference;
    ASSERT_TRUE(fitConic(points, reference));
    const std::pair<PointF, PointF> referenceAxes = reference.semiAxes();
    // Moves that keep the points near the unit box the fit expects.
    const PointFVector offsets = {PointF(0, 0), PointF(0.08f, -0.05f), PointF(-0.2f, 0.15f)};
    for (const RigidMotion& m : rigidMotions(PointF(0.5f, 0.5f), offsets)) {
        SCOPED_TRACE(m);
        Conic c;
        ASSERT_TRUE(fitConic(m(points), c));
        EXPECT_THAT(c.centre(), PointNear(m(reference.centre()), 1e-4));
        const std::pair<PointF, PointF> axes = c.semiAxes();
        EXPECT_NEAR(length(axes.first), length(referenceAxes.first), 1e-4);
        EXPECT_NEAR(length(axes.second), length(referenceAxes.second), 1e-4);
        // The major axis turned with the points (either way along it).
        const PointF turned = rotated({referenceAxes.first}, m.angle).front();
        EXPECT_NEAR(std::fabs(axes.first.cross(turned)) / (length(turned) * length(axes.first)), 0, 1e-4);
    }
}

// On a parabola-like arc the eigenvalue of largest magnitude belongs to a hyperbola-like
// candidate (the exact parabola itself without noise), so the fit refuses it rather than
// return the weaker elliptic candidate.
TEST(ConicFit, ParabolaLikeArcsAreRefused)
{
    for (float noise : {0.0f, 0.004f, 0.02f, 0.05f}) {
        PointFVector points;
        for (int i = 0; i <= 20; ++i) {
            const float x = static_cast<float>(i) / 20;
            points.push_back(PointF(x, 4 * (x - 0.5f) * (x - 0.5f) + noise * static_cast<float>((i % 3) - 1)));
        }
        Conic c;
        EXPECT_FALSE(fitConic(points, c)) << noise;
        EXPECT_TRUE(c.isEmpty());
    }
}

// Point sets whose exact conics are all degenerate or non-elliptic, and empty or bad input.
TEST(ConicFit, Refusals)
{
    PointFVector hyperbola, line, slanted, pairOfLines;
    for (int i = 0; i <= 20; ++i) {
        const float x = static_cast<float>(i) / 20;
        hyperbola.push_back(PointF(0.1f + x, 0.1f / (0.1f + x)));
        line.push_back(PointF(x, 0.5f));
        slanted.push_back(PointF(x, 0.3f * x + 0.2f));
        pairOfLines.push_back(PointF(x, x));
        pairOfLines.push_back(PointF(x, 1 - x));
    }
    PointFVector repeated(12, PointF(0.3f, 0.7f));
    PointFVector twoRepeated;
    for (int i = 0; i < 6; ++i) {
        twoRepeated.push_back(PointF(0.2f, 0.2f));
        twoRepeated.push_back(PointF(0.8f, 0.6f));
    }
    PointFVector withNan = ellipsePoints(PointF(0.5f, 0.5f), 0.3f, 0.2f, 0, 20);
    withNan[4].x = NAN;
    PointFVector withInfinite = withNan;
    withInfinite[4] = PointF::infinitePoint();
    PointFVector huge = ellipsePoints(PointF(1e10f, 1e10f), 1e10f, 5e9f, 0, 20);

    struct Case {
        const char* name;
        PointFVector points;
    };
    const Case cases[] = {
        {"empty", PointFVector()},
        {"single point", PointFVector{PointF(0.5f, 0.5f)}},
        {"repeated point", repeated},
        {"two repeated points", twoRepeated},
        {"horizontal line", line},
        {"slanted line", slanted},
        {"two crossing lines", pairOfLines},
        {"exact hyperbola", hyperbola},
        {"NaN point", withNan},
        {"infinite marker", withInfinite},
        {"overflowing sums", huge},
    };
    for (const Case& k : cases) {
        Conic c(1, 2, 3, 4, 5, 6);
        EXPECT_FALSE(fitConic(k.points, c)) << k.name;
        EXPECT_TRUE(c.isEmpty()) << k.name;
    }
}

// Fewer than five points do not fix a conic: whatever comes back is an ellipse through them.
TEST(ConicFit, TooFewPointsGiveAnEllipseThroughThemOrNothing)
{
    const PointFVector sets[] = {
        {PointF(0.1f, 0.5f), PointF(0.9f, 0.5f)},
        {PointF(0.1f, 0.5f), PointF(0.5f, 0.9f), PointF(0.9f, 0.5f)},
        {PointF(0.1f, 0.5f), PointF(0.5f, 0.9f), PointF(0.9f, 0.5f), PointF(0.5f, 0.1f)},
    };
    for (const PointFVector& points : sets) {
        Conic c;
        if (!fitConic(points, c)) {
            EXPECT_TRUE(c.isEmpty());
            continue;
        }
        expectNormalized(c);
        for (const PointF& p : points)
            EXPECT_NEAR(c.value(p), 0, 1e-3);
    }
}
