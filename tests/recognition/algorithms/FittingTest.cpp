/*
 * Tests the line, cubic Bézier, corner, line-acceptance and arc-acceptance fits on small
 * hand-built point runs. Two local helpers build the inputs: rightAngle gives samples along two
 * arms meeting at (10, 0), and arcPoints samples a circle about the origin. Each fit is checked
 * for the values it returns on a clean figure and for refusal on degenerate, non-finite or wrongly
 * shaped input. The acceptance tests also read the optional report structures that acceptLine and
 * acceptArc fill.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "recognition/algorithms/AngleFit.h"
#include "recognition/algorithms/CubicBezier.h"
#include "recognition/algorithms/LineArcTests.h"
#include "recognition/algorithms/LineFit.h"

using namespace Vek;
using namespace Vek::RecognitionAlgorithms;

namespace {

const float kPi = 3.14159265f;

// Twenty-one samples from (0, 0) to (10, 0), then twenty more up to (10, 10), each 0.5 apart; the
// corner appears once, at index 20.
PointFVector rightAngle()
{
    PointFVector p;
    for (int i = 0; i <= 20; ++i)
        p.push_back(PointF(0.5f * i, 0));
    for (int i = 1; i <= 20; ++i)
        p.push_back(PointF(10, 0.5f * i));
    return p;
}

// The step is (to − from)/(count − 1), so both end angles are sampled; with count 40 the step is a
// 39th of the range.
PointFVector arcPoints(float radius, float from, float to, int count)
{
    PointFVector p;
    for (int i = 0; i < count; ++i) {
        const float a = from + (to - from) * i / (count - 1);
        p.push_back(PointF(radius * std::cos(a), radius * std::sin(a)));
    }
    return p;
}

TEST(LineFitTest, PrincipalAxisRunsWithThePoints)
{
    // Four points on y = x/2 + 5, spaced 2 apart in x; the fitted line is expected to run exactly
    // from the first point to the last.
    const PointFVector p = {PointF(10, 10), PointF(12, 11), PointF(14, 12), PointF(16, 13)};
    const LineF l = fitLine(p);
    ASSERT_TRUE(l.isValid());
    EXPECT_NEAR(l.getStartPoint().x, 10, 1e-4f);
    EXPECT_NEAR(l.getStartPoint().y, 10, 1e-4f);
    EXPECT_NEAR(l.getEndPoint().x, 16, 1e-4f);
    EXPECT_NEAR(l.getEndPoint().y, 13, 1e-4f);
    // Reversed order gives the reversed line.
    const LineF r = fitLine({p[3], p[2], p[1], p[0]});
    EXPECT_NEAR(r.getStartPoint().x, 16, 1e-4f);
    // Two equal points, a single point, and a NaN coordinate all give an invalid line.
    EXPECT_FALSE(fitLine({PointF(1, 1), PointF(1, 1)}).isValid());
    EXPECT_FALSE(fitLine({PointF(1, 1)}).isValid());
    EXPECT_FALSE(fitLine({PointF(1, 1), PointF(NAN, 2)}).isValid());
}

TEST(CubicBezierTest, SmallFitsAndExtrema)
{
    // Two points 3 apart: the expected control x values are 2 and 1, with a residual of exactly 0.
    const CubicBezierFit two = fitCubicBezier({PointF(0, 0), PointF(3, 0)});
    ASSERT_TRUE(two.success);
    EXPECT_NEAR(two.curve.c1.x, 2, 1e-6f);
    EXPECT_NEAR(two.curve.c2.x, 1, 1e-6f);
    EXPECT_EQ(two.residual, 0);
    const CubicBezierFit three = fitCubicBezier({PointF(0, 0), PointF(1, 1), PointF(2, 0)});
    ASSERT_TRUE(three.success);
    EXPECT_NEAR(three.curve.c1.y, 2, 1e-6f);
    EXPECT_FALSE(fitCubicBezier({PointF(0, 0)}).success);
    // Four coincident points cannot be fitted.
    EXPECT_FALSE(fitCubicBezier({PointF(1, 1), PointF(1, 1), PointF(1, 1), PointF(1, 1)}).success);

    // Ten samples on the x axis: both control points are expected to stay on the axis, and
    // offsetExtrema finds no turn.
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
    // The bow is symmetric, so its one extremum is at t = 0.5, where y = (3·3 + 3·3)/8 = 2.25.
    EXPECT_NEAR(offsetExtrema(bow)[0], 0.5, 1e-9);
    EXPECT_NEAR(bow.evaluate(0.5f).y, 2.25f, 1e-6f);
    // A default-constructed curve evaluates to x 0.
    EXPECT_EQ(CubicBezier().evaluate(0.5f).x, 0);
}

// Points whose control points or residual leave the float range: the fit is refused
// rather than reported with an infinite control point or a NaN residual.
TEST(CubicBezierTest, RefusesFitsBeyondTheFloatRange)
{
    struct Case {
        const char* name;
        PointFVector points;
    };
    PointFVector bulge;  // 21 points near 3e38 along a bow
    for (int i = 0; i <= 20; ++i) {
        const float t = float(i) / 20;
        // x falls from 3e38 to 1e38 while y follows a parabola that peaks at 3e38 when t = 0.5.
        bulge.push_back(PointF(3e38f - 2e38f * t, 3e38f * (1 - 4 * (t - 0.5f) * (t - 0.5f))));
    }
    const Case cases[] = {
        {"21 points near 3e38", bulge},
        {"three points, middle far out", {PointF(0, 0), PointF(FLT_MAX, FLT_MAX), PointF(-FLT_MAX, 0)}},
        {"three points with NaN", {PointF(0, 0), PointF(NAN, 1), PointF(2, 0)}},
        {"two points with infinity", {PointF(0, 0), PointF(INFINITY, 1)}},
    };
    for (const Case& c : cases) {
        const CubicBezierFit fit = fitCubicBezier(c.points);
        // The failure message prints the control points and residual so a case that fitted can be
        // seen.
        EXPECT_FALSE(fit.success) << c.name << ": control points (" << fit.curve.c1.x << ", " << fit.curve.c1.y
                                  << ") (" << fit.curve.c2.x << ", " << fit.curve.c2.y << "), residual "
                                  << fit.residual;
    }
    // The same bow at ordinary size still fits, with finite numbers.
    PointFVector small;
    // Scaling by 1e-36 brings the bulge to values of a few hundred.
    for (const PointF& p : bulge)
        small.push_back(PointF(p.x * 1e-36f, p.y * 1e-36f));
    const CubicBezierFit fit = fitCubicBezier(small);
    ASSERT_TRUE(fit.success);
    EXPECT_TRUE(std::isfinite(fit.residual));
    EXPECT_TRUE(fit.curve.c1.isValid() && fit.curve.c2.isValid());
}

TEST(AngleFitTest, CornersAndNone)
{
    // Three collinear points have no corner.
    EXPECT_FALSE(fitAngle({PointF(0, 0), PointF(1, 1), PointF(2, 2)}, 0, 2).isValid());
    const PointFVector p = rightAngle();
    // The corner is expected at (10, 0), with one arm ending near (0, 0) and the other near (10,
    // 10).
    const Corner c = fitAngle(p, 0, p.size() - 1);
    ASSERT_TRUE(c.isValid());
    EXPECT_NEAR(c.x.x, 10, 0.05f);
    EXPECT_NEAR(c.x.y, 0, 0.05f);
    EXPECT_NEAR(c.a.x, 0, 0.05f);
    EXPECT_NEAR(c.b.y, 10, 0.05f);
    // One arm much shorter than the other: no corner.
    PointFVector hook;
    // Forty-one samples over 20 along the x axis, then two steps of 1 upward: an arm of 2 against
    // one of 20.
    for (int i = 0; i <= 40; ++i)
        hook.push_back(PointF(0.5f * i, 0));
    hook.push_back(PointF(20, 1));
    hook.push_back(PointF(20, 2));
    EXPECT_FALSE(fitAngle(hook, 0, hook.size() - 1).isValid());
}

TEST(AcceptLineTest, StraightCornerAndOutlier)
{
    PointFVector line;
    // Thirty-one samples 2 apart in x that alternate between y 0 and 0.1; the chord is about 60,
    // so chordSquared is near 3600.
    for (int i = 0; i <= 30; ++i)
        line.push_back(PointF(2.0f * i, 0.1f * float(i % 2)));
    LineFitReport report;
    const LineF l = acceptLine(line, 0, line.size() - 1, LineFitSettings::standard(), &report);
    ASSERT_TRUE(l.isValid());
    EXPECT_NEAR(l.getStartPoint().x, 0, 0.1f);
    EXPECT_NEAR(l.getEndPoint().x, 60, 0.1f);
    EXPECT_NEAR(report.chordSquared, 3600.01f, 0.1f);

    const PointFVector corner = rightAngle();
    LineFitReport cornerReport;
    EXPECT_FALSE(acceptLine(corner, 0, corner.size() - 1, LineFitSettings::standard(), &cornerReport).isValid());
    // Refused already by the deviation test.
    EXPECT_GT(cornerReport.maxSquaredDeviation, 0.08f * 0.08f * cornerReport.chordSquared);

    // One stray sample far off: a single outlier does not refuse the line.
    PointFVector stray;
    for (int i = 0; i <= 40; ++i)
        stray.push_back(PointF(2.0f * i, 0));
    // Forty-one samples along the x axis, with sample 20 lifted to y 8.
    stray[20].y = 8;
    EXPECT_TRUE(acceptLine(stray, 0, stray.size() - 1, LineFitSettings::standard()).isValid());

    // A range holding a single index is refused.
    EXPECT_FALSE(acceptLine(line, 0, 0, LineFitSettings::standard()).isValid());
    // A half circle is no line.
    const PointFVector half = arcPoints(50, 0, kPi, 40);
    EXPECT_FALSE(acceptLine(half, 0, half.size() - 1, LineFitSettings::standard()).isValid());
}

TEST(AcceptLineTest, CyclicRange)
{
    // The run wraps from the end of the sequence to its start.
    PointFVector p;
    // Ten points at x 20 to 38, then a stray point at index 10, then ten points at x 0 to 18. The
    // run 11 to 20 followed by 0 to 9 skips the stray point and spans x 0 to 38.
    for (int i = 0; i < 10; ++i)
        p.push_back(PointF(20.0f + 2 * i, 0));
    p.push_back(PointF(100, 100));
    for (int i = 0; i < 10; ++i)
        p.push_back(PointF(2.0f * i, 0));
    // Indexes 11 … 20 then 0 … 9 form one straight run.
    const LineF l = acceptLine(p, 11, 9, LineFitSettings::standard());
    ASSERT_TRUE(l.isValid());
    EXPECT_NEAR(l.getStartPoint().x, 0, 0.01f);
    EXPECT_NEAR(l.getEndPoint().x, 38, 0.01f);
}

TEST(AcceptArcTest, HalfCircleNearlyClosedAndFlat)
{
    const PointFVector half = arcPoints(50, 0, kPi, 40);
    ChordAndBulge cb;
    // cb receives the chord and bulge; the chord between (50, 0) and (−50, 0) is 100, so its
    // square is 10000.
    const Recognition::CircularArc arc = acceptArc(half, 0, half.size() - 1, ArcFitSettings::standard(), &cb);
    ASSERT_TRUE(arc.hasCentre());
    EXPECT_NEAR(arc.centre.x, 0, 0.1f);
    EXPECT_NEAR(arc.centre.y, 0, 0.1f);
    EXPECT_NEAR(arc.radius, 50, 0.1f);
    EXPECT_NEAR(cb.chordSquared, 10000, 1);

    // Nearly closed: the chord subtends less than 33° at the centre.
    const PointFVector ring = arcPoints(50, 0, 2 * kPi - 0.3f, 80);
    // Eighty samples from 0 to 2π − 0.3, leaving a gap of 0.3 radians between the ends.
    EXPECT_FALSE(acceptArc(ring, 0, ring.size() - 1, ArcFitSettings::standard()).hasCentre());

    // Farthest point within 8% of the chord.
    PointFVector flat;
    for (int i = 0; i <= 20; ++i) {
        const float x = float(i) * 5 - 50;
        // The parabola y = 7(1 − (x/50)²) over x −50 to 50 rises 7 above a chord of 100.
        flat.push_back(PointF(x, 7.0f * (1 - (x / 50) * (x / 50))));
    }
    EXPECT_FALSE(acceptArc(flat, 0, flat.size() - 1, ArcFitSettings::standard()).hasCentre());

    // Empty input is refused.
    EXPECT_FALSE(acceptArc({}, 0, 0, ArcFitSettings::standard()).hasCentre());
    // Three points that return to the start have a chord of zero.
    EXPECT_FALSE(acceptArc({PointF(0, 0), PointF(1, 1), PointF(0, 0)}, 0, 2, ArcFitSettings::standard()).hasCentre());
    // A corner is no arc.
    const PointFVector corner = rightAngle();
    // The corner run is refused as an arc as well as a line.
    EXPECT_FALSE(acceptArc(corner, 0, corner.size() - 1, ArcFitSettings::standard()).hasCentre());
}

} // namespace
