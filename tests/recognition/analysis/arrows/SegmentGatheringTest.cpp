/*
 * Checks how gatherSegments turns the primitives of a batch of figures into line segments.
 * Straight primitives give their chords, and curved ones are cut in two, with the halves also
 * recorded in splits. Long arcs sweeping too far refuse the whole batch, and zero-length or
 * non-finite chords are left out. Figures come from the PartsBuilder and polylineParts fixtures,
 * and each test reads the segments and splits of a GatheredSegments after the call.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "geometry/Constants.h"
#include "recognition/analysis/PartsFixtures.h"
#include "recognition/analysis/arrows/SegmentGathering.h"
#include "support/GeometryMatchers.h"

using Vek::LineF;
using Vek::PointF;
using Vek::PointFVector;
using Vek::toRadians;
using Vek::Testing::LineNear;
using Vek::Testing::PointNear;
using namespace Vek::Recognition;
using namespace Vek::Recognition::SmartLines;
using namespace Vek::Recognition::Testing;

namespace {

const CompositeArrowsParameters PARAMETERS;

// A straight stroke of 100 followed by an arc about (100, 30) from (100, 0).
ShapePartsInfo lineAndArc(double sweepDegrees, float radius = 30, int samples = 16)
{
    PartsBuilder b(PointF(0, 0));
    // The centre lies straight above (100, 0), so the arc leaves the line tangentially; its length
    // is radius × sweep in radians, e.g. 14 × 200° = 48.9 and 14.6 × 200° = 51.0.
    b.lineTo(100, 0).arcAround(100, 0 + radius, toRadians(sweepDegrees), samples);
    return b.build();
}

TEST(SegmentGathering, StraightPrimitivesGiveTheirChords)
{
    // Two primitives in the first figure plus one in the second give the three chords;
    // segments[1], the (100, 0)–(80, 20) chord, is not checked.
    const std::vector<ShapePartsInfo> figures{polylineParts({PointF(0, 0), PointF(100, 0), PointF(80, 20)}),
                                              polylineParts({PointF(0, 50), PointF(0, 90)}, false, 1)};
    GatheredSegments g;
    // gatherSegments reports true when at least one segment was gathered.
    ASSERT_TRUE(gatherSegments(figures, SplitMode::ArcMiddle, PARAMETERS, g));
    ASSERT_EQ(g.segments.size(), 3u);
    EXPECT_THAT(g.segments[0], LineNear(LineF(PointF(0, 0), PointF(100, 0)), 0));
    EXPECT_THAT(g.segments[2], LineNear(LineF(PointF(0, 50), PointF(0, 90)), 0));
    EXPECT_TRUE(g.splits.empty());
}

TEST(SegmentGathering, CurvedPrimitivesAreCutInTwoAtTheFront)
{
    const ShapePartsInfo parts = lineAndArc(115, 30, 15);
    const auto& arc = parts.getPrimitives()[1];
    ASSERT_TRUE(arc.hasArc());
    // With 115° of sweep the relative deviation is tan(28.75°) / 2 = 0.274, above the 0.22
    // straightness limit, so this primitive counts as curved.
    ASSERT_FALSE(arc.isNearlyStraight(0.22f));

    GatheredSegments g;
    ASSERT_TRUE(gatherSegments({parts}, SplitMode::ArcMiddle, PARAMETERS, g));
    // The two arc halves come first and the straight chord last, so the line that was drawn first
    // ends up at index 2.
    ASSERT_EQ(g.segments.size(), 3u);
    EXPECT_THAT(g.segments[0].getStartPoint(), PointNear(arc.chord.getStartPoint(), 1e-5));
    EXPECT_THAT(g.segments[0].getEndPoint(), PointNear(arc.arc.getMiddlePoint(), 1e-4));
    EXPECT_THAT(g.segments[1].getEndPoint(), PointNear(arc.chord.getEndPoint(), 1e-5));
    EXPECT_THAT(g.segments[2], LineNear(LineF(PointF(0, 0), PointF(100, 0)), 0));
    // Only the arc is split, and splits holds both of its halves in the same order as segments.
    ASSERT_EQ(g.splits.size(), 2u);
    EXPECT_THAT(g.splits[0], LineNear(g.segments[0], 0));

    // The other mode cuts at the covered point farthest from the chord: a sample, while
    // the arc's middle (15 samples, an odd count) lies between two.
    ASSERT_TRUE(gatherSegments({parts}, SplitMode::FarthestPoint, PARAMETERS, g));
    const PointFVector& points = parts.getPoints();
    // The farthest point is searched only among the samples the arc covers, from arc.first to
    // arc.last.
    const PointF cut = points[arc.chord.getFarthestPointIndex(points, arc.first, arc.last)];
    EXPECT_THAT(g.segments[0].getEndPoint(), PointNear(cut, 0));
    EXPECT_GT(cut.distanceTo(arc.arc.getMiddlePoint()), 0.5f);
}

TEST(SegmentGathering, PrimitivesBendingLessThan022AreStraight)
{
    // The relative deviation of a circular arc of sweep s is tan(s / 4) / 2: 0.2174 at
    // 94°, 0.2226 at 96°.
    const struct {
        double sweep;
        size_t segments;
    } cases[] = {{94, 2}, {96, 3}};
    for (const auto& c : cases) {
        GatheredSegments g;
        // The arc is followed by nothing else, so 2 segments means the arc stayed whole and 3
        // means it was halved.
        ASSERT_TRUE(gatherSegments({lineAndArc(c.sweep)}, SplitMode::ArcMiddle, PARAMETERS, g));
        EXPECT_EQ(g.segments.size(), c.segments) << c.sweep;
        EXPECT_EQ(g.splits.size(), c.segments == 3 ? 2u : 0u) << c.sweep;
    }
}

TEST(SegmentGathering, LongArcsSweepingMoreThan190DegreesRefuseTheBatch)
{
    // The straight segment is 100 long: an arc refuses when it sweeps more than 190° and
    // is longer than 50.
    const struct {
        double sweep;
        float radius;
        bool gathered;
    } cases[] = {{189, 30, true},   {191, 30, false},  {-191, 30, false},
                 {200, 14.0f, true} /* 48.9 long */, {200, 14.6f, false} /* 51.0 long */, {300, 20, false}};
    for (const auto& c : cases) {
        GatheredSegments g;
        EXPECT_EQ(gatherSegments({lineAndArc(c.sweep, c.radius)}, SplitMode::ArcMiddle, PARAMETERS, g), c.gathered)
            << c.sweep << " " << c.radius;
        if (!c.gathered) {
            // A refused batch leaves no segments behind.
            EXPECT_TRUE(g.segments.empty());
        }
    }
}

TEST(SegmentGathering, DegenerateAndNonFiniteChordsAreLeftOut)
{
    // Zero-length and non-finite chords take no part; with nothing else, nothing is gathered.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    PartsBuilder dot(PointF(5, 5));
    dot.lineTo(5, 5).lineTo(5, 5);
    GatheredSegments g;
    EXPECT_FALSE(gatherSegments({dot.build()}, SplitMode::ArcMiddle, PARAMETERS, g));
    EXPECT_FALSE(gatherSegments({}, SplitMode::ArcMiddle, PARAMETERS, g));
    // A default ShapePartsInfo has no primitives to gather.
    EXPECT_FALSE(gatherSegments({ShapePartsInfo()}, SplitMode::FarthestPoint, PARAMETERS, g));

    const ShapePartsInfo good = polylineParts({PointF(0, 0), PointF(100, 0), PointF(100, 50)});
    PointFVector points = good.getPoints();
    points[2] = PointF(nan, 50);
    // The points carry a NaN at index 2, so the second chord is non-finite and only the first
    // chord, from (0, 0) to (100, 0), survives; the dot adds nothing.
    const ShapePartsInfo broken(polylineParts({PointF(0, 0), PointF(100, 0), PointF(nan, 50)}).getPrimitives(),
                                points, 0, false);
    ASSERT_TRUE(gatherSegments({broken, dot.build()}, SplitMode::ArcMiddle, PARAMETERS, g));
    ASSERT_EQ(g.segments.size(), 1u);
    EXPECT_THAT(g.segments[0], LineNear(LineF(PointF(0, 0), PointF(100, 0)), 0));
}

} // namespace
