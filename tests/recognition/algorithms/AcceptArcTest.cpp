/*
 * Checks acceptArc, which fits a circular arc to the points between two indexes and signals
 * success through hasCentre, optionally filling a ChordAndBulge with squared chord and bulge
 * lengths. A clean half circle is accepted; a nearly closed ring, a shallow curve, empty or
 * coincident-end input and a corner are refused. The fit of a noisy arc must follow every rigid
 * motion from rigidMotions.
 */
#include <gtest/gtest.h>

#include "FitFixtures.h"
#include "recognition/algorithms/LineArcTests.h"
#include "support/FigureGenerator.h"
#include "support/GeometryMatchers.h"

using namespace Vek;
using namespace Vek::RecognitionAlgorithms;
using Vek::Testing::arcPoints;
using Vek::Testing::DrawStyle;
using Vek::Testing::FigureGenerator;
using Vek::Testing::RigidMotion;
using Vek::Testing::rigidMotions;
using Vek::Testing::PointNear;
using Vek::Testing::rightAngle;

namespace {

TEST(AcceptArcTest, HalfCircleNearlyClosedAndFlat)
{
    const PointFVector half = arcPoints<float>(PointF(), 50, 0, PI_F, 40);
    ChordAndBulge cb;
    // A radius-50 half circle from angle 0 to π runs from (50, 0) to (−50, 0), a chord of 100 and
    // so chordSquared 10000.
    const Recognition::CircularArc arc = acceptArc(half, 0, half.size() - 1, ArcFitSettings::standard(), &cb);
    ASSERT_TRUE(arc.hasCentre());
    EXPECT_THAT(arc.centre, PointNear(PointF(0, 0), 0.1f));
    EXPECT_NEAR(arc.radius, 50, 0.1f);
    EXPECT_NEAR(cb.chordSquared, 10000, 1);

    // Nearly closed: the chord subtends less than 33° at the centre.
    const PointFVector ring = arcPoints<float>(PointF(), 50, 0, 2 * PI_F - 0.3f, 80);
    EXPECT_FALSE(acceptArc(ring, 0, ring.size() - 1, ArcFitSettings::standard()).hasCentre());

    // Farthest point within 8% of the chord.
    PointFVector flat;
    // A parabola 100 wide and 7 high at its middle: its farthest point is 7% of the chord, below
    // the 8% bound, so it counts as flat and is refused.
    for (int i = 0; i <= 20; ++i) {
        const float x = float(i) * 5 - 50;
        flat.push_back(PointF(x, 7.0f * (1 - (x / 50) * (x / 50))));
    }
    EXPECT_FALSE(acceptArc(flat, 0, flat.size() - 1, ArcFitSettings::standard()).hasCentre());

    EXPECT_FALSE(acceptArc({}, 0, 0, ArcFitSettings::standard()).hasCentre());
    // First and last point coincide, so the chord is zero.
    EXPECT_FALSE(acceptArc({PointF(0, 0), PointF(1, 1), PointF(0, 0)}, 0, 2, ArcFitSettings::standard()).hasCentre());
    // A corner is no arc.
    const PointFVector corner = rightAngle();
    EXPECT_FALSE(acceptArc(corner, 0, corner.size() - 1, ArcFitSettings::standard()).hasCentre());
}

// Turning and moving the points turns and moves the arc with them: same radius, the
// centre and the arc's points where the motion takes them; a corner stays refused.
TEST(AcceptArcTest, TurnsAndMovesWithThePoints)
{
    DrawStyle style;
    style.noise = 0.8f;
    FigureGenerator g(style);
    const PointFVector arc = g.circle(60, 0.3f, 2.2f);
    const PointFVector corner = g.lShape(120, 80);
    ChordAndBulge reference;
    const Recognition::CircularArc accepted = acceptArc(arc, 0, arc.size() - 1, ArcFitSettings::standard(), &reference);
    ASSERT_TRUE(accepted.hasCentre());
    ASSERT_FALSE(acceptArc(corner, 0, corner.size() - 1, ArcFitSettings::standard()).hasCentre());
    // A rigid motion keeps distances, so the radius and the squared chord and bulge must match the
    // reference, and the fitted points must be the reference points carried by the same motion.
    for (const RigidMotion& m : rigidMotions(style.centre)) {
        SCOPED_TRACE(m);
        ChordAndBulge measured;
        const Recognition::CircularArc a = acceptArc(m(arc), 0, arc.size() - 1, ArcFitSettings::standard(), &measured);
        ASSERT_TRUE(a.hasCentre());
        EXPECT_NEAR(a.radius, accepted.radius, 1e-3f);
        EXPECT_THAT(a.centre, PointNear(m(accepted.centre), 1e-3f));
        EXPECT_THAT(a.start, PointNear(m(accepted.start), 1e-3f));
        EXPECT_THAT(a.middle, PointNear(m(accepted.middle), 1e-3f));
        EXPECT_THAT(a.end, PointNear(m(accepted.end), 1e-3f));
        EXPECT_NEAR(measured.chordSquared, reference.chordSquared, 1e-5f * reference.chordSquared);
        EXPECT_NEAR(measured.bulgeSquared, reference.bulgeSquared, 1e-5f * reference.bulgeSquared);
        EXPECT_FALSE(acceptArc(m(corner), 0, corner.size() - 1, ArcFitSettings::standard()).hasCentre());
    }
}

} // namespace
