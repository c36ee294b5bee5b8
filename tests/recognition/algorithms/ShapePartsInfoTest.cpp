/*
 * Tests the stroke-part record and the helpers around it: primitive measures, copy sharing,
 * merging, splitting, rotating, closing, removal of parallel end pieces, the overlap and merge
 * checks of SegmentTool, and the size scale used for closing. Inputs come from one of two
 * builders. linesThrough lays points along given vertices with one line primitive per side, so the
 * expected counts and lengths are known exactly. segmented runs the real segmentation on figures
 * from FigureGenerator. Each test builds its own parts, so the tests share no state and may run in
 * any order.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "recognition/algorithms/ClosingSettings.h"
#include "recognition/algorithms/Segmentation.h"
#include "recognition/algorithms/SegmentTool.h"
#include "recognition/algorithms/ShapePartsInfo.h"
#include "support/FigureGenerator.h"
#include "support/GeometryMatchers.h"

using namespace Vek;
using namespace Vek::RecognitionAlgorithms;
using Vek::Recognition::RecognitionContext;
using Vek::Testing::DrawStyle;
using Vek::Testing::FigureGenerator;
using Vek::Testing::FuzzyEquals;

namespace {

const float kPi = 3.14159265f;

// Points along the vertices (one every unit) and one line primitive per side.
ShapePartsInfo linesThrough(const PointFVector& vertices, bool closed = false)
{
    // Each side gets one point per whole unit of its length. The corner index is recorded before
    // that side's points are added, so it names the side's first point.
    PointFVector points;
    SizeTVector corners;
    for (size_t v = 0; v + 1 < vertices.size(); ++v) {
        corners.push_back(points.size());
        const PointF a = vertices[v], b = vertices[v + 1];
        // At least one step keeps a side shorter than one unit from adding no points; a side of
        // length 100 adds 100 points, k = 0..99.
        const int steps = std::max(1, int(a.distanceTo(b)));
        for (int k = 0; k < steps; ++k)
            points.push_back(a + (b - a) * (float(k) / steps));
    }
    // The final vertex is appended once, as its own corner, so the last side ends on it. For
    // (0,0), (100,0), (100,50) the corners are 0, 100 and 150, with 151 points.
    corners.push_back(points.size());
    points.push_back(vertices.back());
    PrimitiveVector prims;
    for (size_t c = 0; c + 1 < corners.size(); ++c)
        prims.push_back(Primitive::makeLine(corners[c], corners[c + 1], points,
                                            LineF(points[corners[c]], points[corners[c + 1]])));
    return ShapePartsInfo(prims, points, 0, closed);
}

ShapePartsInfo segmented(const PointFVector& stroke)
{
    // A resolution of 160 is the one ClosingSettingsTest treats as 40 units to 0.25 inch.
    const SegmentationResult r = segment(RawStroke(stroke, 0), RecognitionContext(160));
    return ShapePartsInfo(r.primitives, r.points, 0, false);
}

TEST(PrimitiveTest, RelativeDeviationAndLength)
{
    // A half circle of radius 100 swept from 0 to pi segments into a single arc. Its chord is 200
    // and its height 100, and the expected relative deviation of 0.5 equals their ratio.
    const ShapePartsInfo half = segmented(FigureGenerator().circle(100, 0, kPi));
    ASSERT_EQ(half.getPrimitiveCount(), 1u);
    const Primitive& arc = half.getPrimitives()[0];
    ASSERT_TRUE(arc.hasArc());
    EXPECT_NEAR(arc.getRelativeDeviation(), 0.5f, 0.03f);
    // The two thresholds bracket 0.5: the arc counts as nearly straight under 0.6 but not under
    // 0.11.
    EXPECT_TRUE(arc.isNearlyStraight(0.6f));
    EXPECT_FALSE(arc.isNearlyStraight(0.11f));
    // Both the point-path length and the fitted curve length should be near 100 * pi, about
    // 314.16.
    EXPECT_NEAR(arc.getLength(half.getPoints()), 100 * kPi, 2);
    EXPECT_NEAR(arc.getCurveLength(), 100 * kPi, 2);

    // A 3-4-5 step taken twice, so the chord from index 0 to 2 is 10 long and all points lie on
    // it.
    const PointFVector pts = {PointF(0, 0), PointF(3, 4), PointF(6, 8)};
    const Primitive line = Primitive::makeLine(0, 2, pts, LineF(pts[0], pts[2]));
    EXPECT_EQ(line.getRelativeDeviation(), 0.0f);
    EXPECT_NEAR(line.getLength(pts), 10, 1e-5f);
    // A primitive built without a fitted line reports FLT_MAX rather than zero.
    EXPECT_EQ(Primitive(0, 2, pts).getRelativeDeviation(), FLT_MAX);
    // With three points, indices 0 and 2 mirror onto each other, so the range stays 0..2. The
    // chord, however, now starts at the old end point (6,8).
    const Primitive r = line.reversed(3);
    EXPECT_EQ(r.first, 0u);
    EXPECT_EQ(r.last, 2u);
    EXPECT_THAT(r.chord.getStartPoint(), FuzzyEquals(pts[2]));
    EXPECT_EQ(line.shifted(5).first, 5u);
}

TEST(ShapePartsInfoTest, CopiesShareUntilModified)
{
    // Copies share one record until one of them changes it. Each mutation below checks that the
    // other copy is left untouched.
    ShapePartsInfo a = linesThrough({PointF(0, 0), PointF(100, 0), PointF(100, 50)});
    ShapePartsInfo b = a;
    EXPECT_TRUE(a.sharesRecordWith(b));
    b.removePrimitive(0);
    EXPECT_FALSE(a.sharesRecordWith(b));
    EXPECT_EQ(a.getPrimitiveCount(), 2u);
    EXPECT_EQ(b.getPrimitiveCount(), 1u);
    ShapePartsInfo c = a;
    c.setClosed(true);
    EXPECT_FALSE(a.isClosed());
    ShapePartsInfo d = a;
    // An out-of-range index must neither change the parts nor detach the copy.
    d.removePrimitive(7);  // out of range: no change, no copy
    EXPECT_TRUE(a.sharesRecordWith(d));
}

TEST(ShapePartsInfoTest, Accessors)
{
    const ShapePartsInfo parts = linesThrough({PointF(0, 0), PointF(100, 0), PointF(100, 50)});
    // The two sides are 100 and 50 long, and both are lines, so the line share is 1.
    EXPECT_NEAR(parts.getTotalLength(), 150, 1e-3f);
    EXPECT_NEAR(parts.getLineShare(), 1.0f, 1e-6f);
    EXPECT_EQ(parts.getLineCount(), 2u);
    EXPECT_EQ(parts.getArcCount(), 0u);
    EXPECT_EQ(parts.getLineFraction(), 1.0f);
    EXPECT_TRUE(parts.isSingleStroke());
    EXPECT_NEAR(parts.getBounds().right, 100, 1e-5f);
    EXPECT_NEAR(parts.getPrimitiveLength(1), 50, 1e-4f);
    // An out-of-range primitive index yields length 0 instead of failing.
    EXPECT_EQ(parts.getPrimitiveLength(9), 0.0f);
    EXPECT_EQ(parts.getRegionMask().bits.size(), size_t(ShapePointsMapping::WORD_COUNT));

    const ShapePartsInfo empty;
    EXPECT_EQ(empty.getTotalLength(), 0.0f);
    // On empty parts the share is -1, while the fraction is 0, so the two empty cases differ.
    EXPECT_EQ(empty.getLineShare(), -1.0f);
    EXPECT_EQ(empty.getLineFraction(), 0.0f);
    // Two entries in the third argument make the parts more than a single stroke.
    const ShapePartsInfo two({}, {}, SizeTVector{0, 1}, false);
    EXPECT_FALSE(two.isSingleStroke());

    const ShapePartsInfo mixed = segmented(FigureGenerator().polyline({PointF(-150, 0), PointF(0, 0)}, false));
    EXPECT_EQ(mixed.getLineShare(), 1.0f);
}

TEST(ShapePartsInfoTest, MergeRefitsBothRanges)
{
    // The bump to (50,1) leaves the first two sides nearly collinear. Merging refits them as one
    // line from index 0 to the point at (100,0), so the total becomes about 100 + 60.
    ShapePartsInfo parts = linesThrough({PointF(0, 0), PointF(50, 1), PointF(100, 0), PointF(100, 60)});
    parts.mergePrimitives(0);
    ASSERT_EQ(parts.getPrimitiveCount(), 2u);
    const Primitive& m = parts.getPrimitives()[0];
    EXPECT_TRUE(m.hasLine());
    EXPECT_EQ(m.first, 0u);
    EXPECT_NEAR(m.chord.getEndPoint().x, 100, 1e-4f);
    EXPECT_NEAR(parts.getTotalLength(), 100 + 60, 0.5f);

    // A bent pair that is neither a line nor an arc stays straight.
    ShapePartsInfo bent = linesThrough({PointF(0, 0), PointF(60, 0), PointF(100, 40)});
    bent.mergePrimitives(0);
    ASSERT_EQ(bent.getPrimitiveCount(), 1u);
    EXPECT_TRUE(bent.getPrimitives()[0].hasLine());

    // Last with first, cyclically.
    ShapePartsInfo ring = linesThrough({PointF(0, 0), PointF(100, 0), PointF(100, 100), PointF(0, 100), PointF(0, 0)}, true);
    ring.mergePrimitives(3);
    ASSERT_EQ(ring.getPrimitiveCount(), 3u);
    const Primitive& wrapped = ring.getPrimitives().back();
    EXPECT_GT(wrapped.first, wrapped.last);
    EXPECT_TRUE(wrapped.hasLine() || wrapped.hasArc());
}

TEST(ShapePartsInfoTest, SplitArcAndRotate)
{
    ShapePartsInfo half = segmented(FigureGenerator().circle(100, 0, kPi));
    ASSERT_EQ(half.getArcCount(), 1u);
    // The arc is split at a shared point: the first half's last index is the second half's first,
    // and both halves stay arcs.
    half.splitArc(0);
    ASSERT_EQ(half.getPrimitiveCount(), 2u);
    EXPECT_EQ(half.getPrimitives()[0].last, half.getPrimitives()[1].first);
    EXPECT_EQ(half.getArcCount(), 2u);

    ShapePartsInfo lines = linesThrough({PointF(0, 0), PointF(100, 0), PointF(100, 50)});
    lines.splitArc(0);  // a line: nothing
    EXPECT_EQ(lines.getPrimitiveCount(), 2u);
    // Rotating by one puts the side that starts at (100,0) first.
    lines.rotatePrimitives(1);
    EXPECT_NEAR(lines.getPrimitives()[0].chord.getStartPoint().x, 100, 1e-5f);
}

TEST(ShapePartsInfoTest, ClosingStep)
{
    const RecognitionContext context(160);
    DrawStyle style;
    style.noise = 0.3f;
    ShapePartsInfo rect = segmented(FigureGenerator(style).rectangle(200, 120));
    ASSERT_EQ(rect.getPrimitiveCount(), 4u);
    // updateClosed returns whether the closed flag changed. So it is true the first time, false on
    // the repeat, and true again when a wrongly set flag is cleared.
    EXPECT_TRUE(rect.updateClosed(context));
    EXPECT_TRUE(rect.isClosed());
    EXPECT_FALSE(rect.updateClosed(context));  // no change the second time

    ShapePartsInfo l = segmented(FigureGenerator(style).lShape(200, 150));
    EXPECT_FALSE(l.updateClosed(context));
    EXPECT_FALSE(l.isClosed());

    // A triangle whose last side stops short of the start, its line crossing near the start.
    ShapePartsInfo gap = linesThrough({PointF(0, 0), PointF(200, 0), PointF(100, 170), PointF(8, 14)});
    EXPECT_TRUE(gap.updateClosed(context));
    // A wide open U stays open.
    ShapePartsInfo u = linesThrough({PointF(0, 0), PointF(0, 200), PointF(200, 200), PointF(200, 0)});
    EXPECT_FALSE(u.updateClosed(context));
    // A closed flag is cleared when the ends no longer meet.
    u.setClosed(true);
    EXPECT_TRUE(u.updateClosed(context));
    EXPECT_FALSE(u.isClosed());
}

TEST(ShapePartsInfoTest, ParallelEndRemoval)
{
    // A long side, then a short piece running back along it at the end.
    ShapePartsInfo hook = linesThrough({PointF(0, 50), PointF(0, 0), PointF(200, 0), PointF(150, 2)});
    EXPECT_TRUE(hook.removeParallelEnds(0.05235988f, false));
    EXPECT_EQ(hook.getPrimitiveCount(), 2u);
    EXPECT_NEAR(hook.getPrimitives().back().chord.getEndPoint().x, 200, 1e-4f);
    EXPECT_FALSE(hook.removeParallelEnds(0.05235988f, false));

    // A corner is no parallel end.
    ShapePartsInfo corner = linesThrough({PointF(0, 0), PointF(200, 0), PointF(200, 100)});
    EXPECT_FALSE(corner.removeParallelEnds(0.21816616f, true));
    EXPECT_EQ(corner.getPrimitiveCount(), 2u);
}

TEST(SegmentToolTest, OverlapAndMergeTests)
{
    // The main line runs from (0,0) to (100,0). Points 2 and 3 lie just above it, point 4
    // continues past its end, and point 6 leaves it steeply.
    const PointFVector pts = {PointF(0, 0), PointF(100, 0), PointF(20, 2), PointF(40, 3), PointF(101, 1),
                              PointF(200, 2), PointF(150, 60)};
    const Primitive main = Primitive::makeLine(0, 1, pts, LineF(pts[0], pts[1]));
    // The short piece from (20,2) to (40,3) lies within the main line's span and close to it.
    EXPECT_TRUE(runsAlong(main, Primitive(2, 3, pts)));
    EXPECT_FALSE(runsAlong(main, Primitive(1, 5, pts)));   // too long
    EXPECT_FALSE(runsAlong(main, Primitive(3, 6, pts)));   // off the line

    const SegmentTool tool{FLT_MIN, 0.17453292f, 0.2f};
    const Primitive next = Primitive::makeLine(4, 5, pts, LineF(pts[4], pts[5]));
    // The next line from (101,1) to (200,2) keeps nearly the same direction, while the turn toward
    // (150,60) does not.
    EXPECT_TRUE(tool.acceptsMerge(main, next));
    const Primitive turn = Primitive::makeLine(1, 6, pts, LineF(pts[1], pts[6]));
    EXPECT_FALSE(tool.acceptsMerge(main, turn));
    const SegmentTool off{0.05235988f, FLT_MIN, FLT_MIN};
    // The same pair is refused under different tool settings, so acceptance depends on those three
    // values.
    EXPECT_FALSE(off.acceptsMerge(main, next));
}

TEST(ClosingSettingsTest, SizeScale)
{
    // At resolution 160, a width of 40 is 0.25 inch and gives scale 2, and 72 is 0.45 inch and
    // gives 1.5. A width of 200 is 1.25 inch and gives 1.
    EXPECT_EQ(joinSizeScale(RectF(0, 0, 40, 10), 160), 2.0f);                 // 0.25 inch
    EXPECT_NEAR(joinSizeScale(RectF(0, 0, 72, 10), 160), 1.5f, 1e-4f);        // 0.45 inch
    EXPECT_EQ(joinSizeScale(RectF(0, 0, 200, 10), 160), 1.0f);
    // A zero or negative resolution falls back to scale 1.
    EXPECT_EQ(joinSizeScale(RectF(0, 0, 40, 10), 0), 1.0f);
    EXPECT_EQ(joinSizeScale(RectF(0, 0, 40, 10), -5), 1.0f);
    // Resolution 0 gives scale 1, and the settings are then 0.23 and 25.
    const ClosingSettings s = ClosingSettings::make(RecognitionContext(0), RectF(0, 0, 40, 10));
    EXPECT_NEAR(s.gapRatio, 0.23f, 1e-6f);
    EXPECT_NEAR(s.gapDistance, 25.0f, 1e-4f);
}

} // namespace
