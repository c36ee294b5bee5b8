/*
 * Tests the free functions that fit an ellipse to a four-corner body and build the seven
 * oval-callout points. Those points are the body's four corners, then two points on the ellipse a
 * sixteenth of a turn either side of the tip's parametric angle, then the tip. The body has P0 →
 * P1 along +x, and onBody gives the expected outline points. Checks cover the half-axes and which
 * one is the major, bodies without an ellipse, rotation with the body, and tips that are not
 * finite.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "ComplexComponents.h"
#include "geometry/ShapePropertiesBase.h"
#include "recognition/analysis/complex/OvalCalloutGeometry.h"
#include "support/GeometryMatchers.h"

using Vek::PointF;
using Vek::PointFVector;
using namespace Vek::Recognition;
using namespace Vek::Recognition::ShapeAnalysis;
using namespace Vek::Recognition::Testing;
using Vek::Testing::AllPointsFinite;
using Vek::Testing::PointNear;
using Vek::Testing::PointsNear;

namespace {

// The tail opens by this much on each side of the tip, an eighth of a turn in all.
const float SIXTEENTH_TURN = 0.19634955f;  // π/16

// Body P0..P3 with P0→P1 along +x: a = 100 along x, b = 50 along y, centre (100, 50).
const PointFVector BODY = {PointF(0, 0), PointF(200, 0), PointF(200, 100), PointF(0, 100)};
const PointF C(100, 50);

// The parametric point at t on the body's ellipse: a = 100 along x, b = 50 along y.
PointF onBody(double t) { return PointF(float(C.x + 100 * std::cos(t)), float(C.y + 50 * std::sin(t))); }

TEST(BodyEllipse, HalfAxesToTheSidesMidpointsTheLongerMajor)
{
    BodyEllipse e;
    // With ellipseCorners(centre, 80, 40), major is the vector from the centre to the midpoint of
    // P0P1, (−80, 0).
    ASSERT_TRUE(bodyEllipse(ellipseCorners(PointF(300, 200), 80, 40), e));
    EXPECT_THAT(e.centre, PointNear(PointF(300, 200), 1e-4f));
    EXPECT_THAT(e.major, PointNear(PointF(-80, 0), 1e-4f));
    EXPECT_NEAR(e.minor, 40, 1e-4f);
    // (379, 200) lies just inside the end of the major axis. (300, 241) lies just past the minor
    // half-axis of 40.
    EXPECT_TRUE(e.conic.contains(PointF(379, 200)));
    EXPECT_FALSE(e.conic.contains(PointF(300, 241)));

    // Equal half-axes: the one to the midpoint of P1P2 is the major.
    ASSERT_TRUE(bodyEllipse(ellipseCorners(PointF(0, 0), 30, 30), e));
    EXPECT_THAT(e.major, PointNear(PointF(0, 30), 1e-4f));
}

TEST(BodyEllipse, RefusesBodiesWithoutAnEllipse)
{
    BodyEllipse e;
    EXPECT_FALSE(bodyEllipse(ellipseCorners(PointF(0, 0), 30, 0), e));  // zero minor half-axis
    EXPECT_FALSE(bodyEllipse(ellipseCorners(PointF(0, 0), 0, 30), e));
    // Three corners are not a body.
    EXPECT_FALSE(bodyEllipse({PointF(0, 0), PointF(1, 0), PointF(1, 1)}, e));
    EXPECT_FALSE(bodyEllipse(ellipseCorners(PointF(NaN, 0), 30, 20), e));
}

TEST(OvalCalloutPoints, TailOpensAnEighthOfATurnAboutTheTipsParametricAngle)
{
    struct Case {
        PointF tip;
        double psi;  // the tip's parametric angle
    } cases[] = {
        {PointF(400, 50), 0.0},
        {PointF(100, 250), 1.5707963},
        // Parametric, not polar: (100, 100) off the centre is at atan2(100 × a/b, 100).
        {PointF(200, 150), std::atan2(200.0, 100.0)},
    };
    // The parametric angle of the tip offset (dx, dy) is atan2(dy / b, dx / a). For (400, 50) the
    // offset (300, 0) gives 0. For (100, 250) the offset (0, 200) gives π/2.
    for (const Case& c : cases) {
        const PointFVector p = ovalCalloutPoints(BODY, c.tip);
        ASSERT_EQ(p.size(), 7u);
        // The body is passed through exactly.
        EXPECT_THAT(PointFVector(p.begin(), p.begin() + 4), PointsNear(BODY, 0.0f));
        EXPECT_THAT(p[4], PointNear(onBody(c.psi - SIXTEENTH_TURN), 1e-3f)) << c.tip.x << " " << c.tip.y;
        EXPECT_THAT(p[5], PointNear(onBody(c.psi + SIXTEENTH_TURN), 1e-3f)) << c.tip.x << " " << c.tip.y;
        EXPECT_THAT(p[6], PointNear(c.tip, 0.0f));
    }
}

TEST(OvalCalloutPoints, TurnsWithTheBody)
{
    const double angle = 0.7;
    PointFVector body = BODY;
    PointFVector tip(1, PointF(200, 150));
    PointFVector expected = ovalCalloutPoints(BODY, tip[0]);
    // The body, the tip and the expected points are all turned by 0.7 rad about the origin. The
    // result from the turned input must match the turned result.
    ShapePropertiesBase::rotatePoints(body, PointF(), angle);
    ShapePropertiesBase::rotatePoints(tip, PointF(), angle);
    ShapePropertiesBase::rotatePoints(expected, PointF(), angle);
    EXPECT_THAT(ovalCalloutPoints(body, tip[0]), PointsNear(expected, 1e-3f));
}

TEST(OvalCalloutPoints, RefusesBodiesWithoutAnEllipseAndBadTips)
{
    // b = 0 would divide by zero; a = 0 leaves no outline to open.
    EXPECT_TRUE(ovalCalloutPoints({PointF(0, 0), PointF(200, 0), PointF(200, 0), PointF(0, 0)}, C).empty());
    EXPECT_TRUE(ovalCalloutPoints({PointF(0, 0), PointF(0, 0), PointF(0, 100), PointF(0, 100)}, C).empty());
    EXPECT_TRUE(ovalCalloutPoints({PointF(0, 0), PointF(200, 0), PointF(200, 100)}, C).empty());
    EXPECT_TRUE(ovalCalloutPoints(BODY, PointF(NaN, 3)).empty());
    EXPECT_TRUE(ovalCalloutPoints(BODY, PointF::infinitePoint()).empty());
    // A tip on the centre has no direction but still gives finite points.
    EXPECT_THAT(ovalCalloutPoints(BODY, C), AllPointsFinite());
    EXPECT_EQ(ovalCalloutPoints(BODY, C).size(), 7u);
}

} // namespace
