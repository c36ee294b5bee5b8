/*
 * Tests the building blocks of smoothing. findSmoothingBreakpoints splits a stroke at indices it
 * marks sharp or smooth. makeSmoothingPiece fits the run between two breakpoints as a two-point
 * LINE or a four-point cubic CURVE, depending on the sharpness of its ends. alignSmoothJoint then
 * adjusts the inner control points on either side of a joint. The cases cover corner detection at
 * the 30° limit, the fixed results for two- and three-point runs, the straightness rule, the
 * fallback when a fit fails, and joint alignment.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "smoothing/SmoothingBreakpoints.h"
#include "smoothing/SmoothingPiece.h"
#include "support/FigureGenerator.h"
#include "support/GeometryMatchers.h"

using namespace Vek;
using namespace Vek::Recognition;
using namespace Vek::Testing;

namespace {

// This is π/6, 30° in radians, and it is passed as the corner-angle argument; the test name "just
// over thirty degrees" refers to it.
const double kCorner = 0.5235988;

// Builds a four-point CURVE directly, so alignSmoothJoint can be tested without any fitting.
SmoothingPiece curve(const PointF& a, const PointF& b, const PointF& c, const PointF& d)
{
    return SmoothingPiece{SmoothingPiece::CURVE, PointFVector{a, b, c, d}};
}

} // namespace

TEST(SmoothingBreakpointsTest, CornersAreSharpAndBendsAreNot)
{
    const PointFVector l = polylinePoints({PointF(0, 0), PointF(100, 0), PointF(100, 80)}, 40);
    const SmoothingBreakpointVector corner = findSmoothingBreakpoints(l, 3.0f, 4.0, kCorner);
    // The three breakpoints are both ends plus the corner, at sample 40 of the 40-per-side
    // polyline.
    ASSERT_EQ(3u, corner.size());
    EXPECT_EQ(0u, corner[0].index);
    EXPECT_EQ(40u, corner[1].index);
    EXPECT_EQ(80u, corner[2].index);
    for (const SmoothingBreakpoint& b : corner)
        EXPECT_TRUE(b.sharp);

    const PointFVector arc = arcPoints(PointF(0, 0), 100, 0, 3.14159265, 91);
    const SmoothingBreakpointVector bends = findSmoothingBreakpoints(arc, 6.0f, 8.0, kCorner);
    ASSERT_GT(bends.size(), 2u);
    // The ends are marked sharp even on a smooth arc. Only the interior breakpoints may be smooth.
    EXPECT_TRUE(bends.front().sharp);
    EXPECT_TRUE(bends.back().sharp);
    for (size_t k = 1; k + 1 < bends.size(); ++k)
        EXPECT_FALSE(bends[k].sharp) << k;
}

TEST(SmoothingBreakpointsTest, TurnJustOverThirtyDegreesIsSharp)
{
    // Sampled far enough from the bend that the directions are the arms' own.
    struct Case {
        double turn;
        bool sharp;
    };
    // In degrees, 0.45 is about 25.8, 0.50 is about 28.6 and 0.56 is about 32.1, so only the last
    // three turns exceed kCorner.
    const Case cases[] = {{0.45, false}, {0.50, false}, {0.56, true}, {1.2, true}, {3.0, true}};
    for (const Case& c : cases) {
        const PointF corner(100, 0);
        // Both arms are 100 long, and the second one leaves the corner at the given turn angle.
        const PointF end(float(100 + 100 * std::cos(c.turn)), float(100 * std::sin(c.turn)));
        const PointFVector points = polylinePoints({PointF(0, 0), corner, end}, 50);
        const SmoothingBreakpointVector b = findSmoothingBreakpoints(points, 0.5f, 5.0, kCorner);
        // The breakpoint must land on the bend at sample 50, so b[1] is the breakpoint being
        // tested.
        ASSERT_EQ(3u, b.size()) << c.turn;
        EXPECT_EQ(c.sharp, b[1].sharp) << c.turn;
    }
}

TEST(SmoothingPieceTest, ShortRunsUseTheirClosedForms)
{
    const PointFVector two = {PointF(0, 0), PointF(3, 0)};
    // The arguments are first index, last index, first-sharp, last-sharp and tolerance. This run
    // has a smooth start and a sharp end, so it stays a CURVE even though it is straight.
    const SmoothingPiece a = makeSmoothingPiece(two, 0, 1, false, true, 0.05);
    ASSERT_EQ(SmoothingPiece::CURVE, a.kind);
    ASSERT_EQ(4u, a.points.size());
    EXPECT_THAT(a.points[1], PointNear(PointF(2, 0), 1e-4f)) << "two points: first inner point two thirds along";
    EXPECT_THAT(a.points[2], PointNear(PointF(1, 0), 1e-4f)) << "two points: second inner point one third along";
    EXPECT_EQ(SmoothingPiece::LINE, makeSmoothingPiece(two, 0, 1, true, true, 0.05).kind);

    const PointFVector three = {PointF(0, 0), PointF(5, 4), PointF(10, 0)};
    // Both ends are sharp, but the middle point lies 4 off a chord of 10, well past 5%, so the run
    // becomes a CURVE.
    const SmoothingPiece b = makeSmoothingPiece(three, 0, 2, true, true, 0.05);
    ASSERT_EQ(SmoothingPiece::CURVE, b.kind);
    // The expected point (5, 8) is twice the middle point (5, 4) minus the midpoint of the ends
    // (5, 0), and both inner points take it.
    EXPECT_THAT(b.points[1], PointNear(PointF(5, 8), 1e-4f)) << "three points";
    EXPECT_THAT(b.points[2], PointNear(PointF(5, 8), 1e-4f)) << "three points";
}

TEST(SmoothingPieceTest, StraightnessNeedsSharpEndsAndAStraightRun)
{
    struct Case {
        const char* name;
        float offset;  // of the middle points from the chord
        bool firstSharp, lastSharp;
        SmoothingPiece::Kind kind;
    };
    // The chord is 100 long, so the 5% limit is 5. An offset of 3 stays a LINE, while an offset of
    // 8 becomes a CURVE. A straight run with either end smooth is never a LINE.
    const Case cases[] = {
        {"straight, both sharp", 0, true, true, SmoothingPiece::LINE},
        {"within 5% of the chord", 3, true, true, SmoothingPiece::LINE},
        {"beyond 5% of the chord", 8, true, true, SmoothingPiece::CURVE},
        {"straight, smooth start", 0, false, true, SmoothingPiece::CURVE},
        {"straight, smooth end", 0, true, false, SmoothingPiece::CURVE},
    };
    for (const Case& c : cases) {
        PointFVector p = segmentPoints(PointF(0, 0), PointF(100, 0), 11);
        for (size_t i = 1; i + 1 < p.size(); ++i)
            p[i].y = c.offset;
        const SmoothingPiece piece = makeSmoothingPiece(p, 0, 10, c.firstSharp, c.lastSharp, 0.05);
        EXPECT_EQ(c.kind, piece.kind) << c.name;
        EXPECT_EQ(c.kind == SmoothingPiece::LINE ? 2u : 4u, piece.points.size()) << c.name;
        // Whatever the kind, the piece keeps the run's first and last points.
        EXPECT_THAT(piece.points.front(), PointNear(p.front(), 1e-4f)) << c.name;
        EXPECT_THAT(piece.points.back(), PointNear(p.back(), 1e-4f)) << c.name;
    }
}

TEST(SmoothingPieceTest, FailedFitDividesTheChordInThirds)
{
    // A run that ends where it starts leaves no room for solution error, and one
    // whose control points leave the float range is no fit either.
    const PointFVector loop = {PointF(0, 0), PointF(10.3f, 0.7f), PointF(9.1f, 10.9f), PointF(-0.6f, 9.7f),
                               PointF(0, 0)};
    // The ends coincide, so the chord has length 0 and all of its third-points collapse onto (0,
    // 0).
    const SmoothingPiece closed = makeSmoothingPiece(loop, 0, 4, true, true, 0.05);
    ASSERT_EQ(SmoothingPiece::CURVE, closed.kind);
    for (const PointF& p : closed.points)
        EXPECT_THAT(p, PointNear(PointF(0, 0), 1e-4f)) << "loop";

    const PointFVector spike = {PointF(-1.5e38f, -3e38f), PointF(0, 3e38f), PointF(1.5e38f, -3e38f)};
    const SmoothingPiece huge = makeSmoothingPiece(spike, 0, 2, true, true, 0.05);
    ASSERT_EQ(SmoothingPiece::CURVE, huge.kind);
    ASSERT_EQ(4u, huge.points.size());
    // Dividing the chord in thirds gives x = −1.5e38 + 3e38/3 = −0.5e38 and then +0.5e38, while y
    // stays at −3e38 because both ends share it.
    EXPECT_FLOAT_EQ(-0.5e38f, huge.points[1].x);
    EXPECT_FLOAT_EQ(-3e38f, huge.points[1].y);
    EXPECT_FLOAT_EQ(0.5e38f, huge.points[2].x);
    EXPECT_FLOAT_EQ(-3e38f, huge.points[2].y);
}

TEST(SmoothingPieceTest, SmoothJointTurnsControlPointsOntoOneTangent)
{
    struct Case {
        const char* name;
        PointF c2, c1;            // around the joint at the origin
        PointF expectC2, expectC1;
    };
    // In the symmetric bend, the expected points are the projections of C2 and C1 onto the line
    // through the joint parallel to C1 − C2. The cases that are already aligned, degenerate, or on
    // the same side are all expected to stay unchanged.
    const Case cases[] = {
        {"symmetric bend", PointF(-1, 1), PointF(1, 1), PointF(-1, 0), PointF(1, 0)},
        {"already aligned", PointF(-2, 0), PointF(3, 0), PointF(-2, 0), PointF(3, 0)},
        {"control point on the joint", PointF(0, 0), PointF(1, 1), PointF(0, 0), PointF(1, 1)},
        {"both on the same side", PointF(1, 1), PointF(2, 2), PointF(1, 1), PointF(2, 2)},
    };
    for (const Case& c : cases) {
        SmoothingPiece before = curve(PointF(-5, 5), PointF(-3, 3), c.c2, PointF(0, 0));
        SmoothingPiece after = curve(PointF(0, 0), c.c1, PointF(3, 3), PointF(5, 5));
        alignSmoothJoint(before, after);
        EXPECT_THAT(before.points[2], PointNear(c.expectC2, 1e-4f)) << c.name;
        EXPECT_THAT(after.points[1], PointNear(c.expectC1, 1e-4f)) << c.name;
        // The outer inner control points, the ones away from the joint, never move.
        EXPECT_THAT(before.points[1], PointNear(PointF(-3, 3), 1e-4f)) << c.name;
        EXPECT_THAT(after.points[2], PointNear(PointF(3, 3), 1e-4f)) << c.name;
    }

    SmoothingPiece line{SmoothingPiece::LINE, {PointF(-5, 0), PointF(0, 0)}};
    SmoothingPiece after = curve(PointF(0, 0), PointF(1, 1), PointF(3, 3), PointF(5, 5));
    alignSmoothJoint(line, after);
    // When a LINE comes before the joint, the curve's first control point is left as it was.
    EXPECT_THAT(after.points[1], PointNear(PointF(1, 1), 1e-4f)) << "line before the joint";
}
