/*
 * Tests the step that chains open stroke pieces end to end into longer or closed parts.
 * JoinSettings::make derives gap limits from the density and the figures' bounds. joinParts links
 * pieces whose ends meet, reversing a piece where needed, and ProcessorMerger applies this joining
 * to a batch. The fixtures miss meeting by a few units, so each test shows which gaps close and
 * which stay apart.
 */
#include <gtest/gtest.h>

#include "recognition/analysis/PartsFixtures.h"
#include "recognition/analysis/ShapePartsBatch.h"
#include "recognition/preprocessing/PartsJoining.h"
#include "recognition/preprocessing/PrimitivesLinearizer.h"
#include "recognition/preprocessing/ProcessorMerger.h"
#include "support/GeometryMatchers.h"

using Vek::PointF;
using Vek::RectF;
using Vek::SizeTVector;
using namespace Vek::Recognition;
using namespace Vek::Recognition::Preprocessing;
using namespace Vek::Recognition::Testing;
using Vek::Testing::FuzzyEquals;

namespace {

const RecognitionContext AT160(160);

// The halves of a 200 × 120 rectangle leave gaps of 5 units, from (200, 120) to (203, 124), and
// about 3.6, from (2, 3) back to (0, 0). secondStroke sets the stroke index of the second half.
std::vector<ShapePartsInfo> rectangleHalves(size_t secondStroke = 1)
{
    return {polylineParts({PointF(0, 0), PointF(200, 0), PointF(200, 120)}, false, 0),
            polylineParts({PointF(203, 124), PointF(0, 121), PointF(2, 3)}, false, secondStroke)};
}

// Builds the settings from the bounding box of all the parts taken together.
JoinSettings settingsFor(const std::vector<ShapePartsInfo>& parts)
{
    RectF box = parts.front().getBounds();
    for (const ShapePartsInfo& p : parts)
        box = box.mergeBounds(p.getBounds());
    return JoinSettings::make(AT160, box);
}

} // namespace

// A 40 × 10 box doubles extentFactor at 160 but not at density 0. The other values are fixed
// expectations for a 200 × 100 box.
TEST(JoinSettings, GapsScaleWithTheDensityAndSmallFiguresGetMoreRoom)
{
    const JoinSettings large = JoinSettings::make(AT160, RectF(0, 0, 200, 100));
    EXPECT_NEAR(large.baseGap, 25.0f, 1e-4);
    EXPECT_NEAR(large.maxGap, 66.6667f, 1e-3);
    EXPECT_NEAR(large.extentFactor, 0.1457f, 1e-6);
    EXPECT_FLOAT_EQ(large.extentFloorFactor, 0.6f);
    EXPECT_FALSE(large.openChainsOnly);
    EXPECT_NEAR(JoinSettings::make(AT160, RectF(0, 0, 40, 10)).extentFactor, 2 * 0.1457f, 1e-6);
    EXPECT_NEAR(JoinSettings::make(RecognitionContext(0), RectF(0, 0, 40, 10)).extentFactor, 0.1457f, 1e-6);
    EXPECT_TRUE(JoinSettings::make(AT160, RectF(), true).openChainsOnly);
}

// Each half is two lines, and the joined part keeps all four without adding a bridging primitive,
// first half before second.
TEST(JoinParts, TwoHalvesOfARectangleCloseIntoOneParts)
{
    const std::vector<ShapePartsInfo> halves = rectangleHalves();
    const std::vector<ShapePartsInfo> joined = joinParts(halves, settingsFor(halves));
    ASSERT_EQ(joined.size(), 1u);
    EXPECT_TRUE(joined[0].isClosed());
    EXPECT_EQ(joined[0].getPrimitiveCount(), 4u);
    EXPECT_EQ(joined[0].getStrokeIndexes(), (SizeTVector{0, 1}));
    // The second half is run on from the first one's end.
    EXPECT_THAT(joined[0].getPrimitives()[2].chord.getStartPoint(), FuzzyEquals(PointF(203, 124)));
}

// The second half now starts at (2, 3). To continue from the first half's end, it must be
// reversed, so its lines run from (203, 124) to (2, 3).
TEST(JoinParts, AHalfDrawnTheOtherWayIsReversed)
{
    std::vector<ShapePartsInfo> halves = rectangleHalves();
    halves[1] = polylineParts({PointF(2, 3), PointF(0, 121), PointF(203, 124)}, false, 1);
    const std::vector<ShapePartsInfo> joined = joinParts(halves, settingsFor(halves));
    ASSERT_EQ(joined.size(), 1u);
    EXPECT_TRUE(joined[0].isClosed());
    EXPECT_THAT(joined[0].getPrimitives()[2].chord.getStartPoint(), FuzzyEquals(PointF(203, 124)));
    EXPECT_THAT(joined[0].getPrimitives()[3].chord.getEndPoint(), FuzzyEquals(PointF(2, 3)));
}

// The end (195, 2) lies near (200, 0), but the two strokes run back along each other, and they
// stay as two open parts.
TEST(JoinParts, OverlappingStraightStrokesAreNeverJoined)
{
    const std::vector<ShapePartsInfo> lines = {polylineParts({PointF(0, 0), PointF(200, 0)}, false, 0),
                                               polylineParts({PointF(195, 2), PointF(10, 1)}, false, 1)};
    const std::vector<ShapePartsInfo> joined = joinParts(lines, settingsFor(lines));
    ASSERT_EQ(joined.size(), 2u);
    EXPECT_FALSE(joined[0].isClosed());
    EXPECT_FALSE(joined[1].isClosed());
    EXPECT_EQ(joined[1].getStrokeIndexes(), SizeTVector{1});
}

// The geometry is the same in both calls and only the stroke index changes: indexes 12 apart are
// not joined, while 11 apart are.
TEST(JoinParts, StrokesTwelveApartInOrderStaySeparate)
{
    const std::vector<ShapePartsInfo> far = rectangleHalves(12);
    EXPECT_EQ(joinParts(far, settingsFor(far)).size(), 2u);
    const std::vector<ShapePartsInfo> near = rectangleHalves(11);
    EXPECT_EQ(joinParts(near, settingsFor(near)).size(), 1u);
}

// Both strokes end near their start. The triangle closes, but the out-and-back line, whose last
// side lies along its first, stays open.
TEST(JoinParts, AStrokeClosesOnItselfUnlessItIsADoubledLine)
{
    const std::vector<ShapePartsInfo> triangle = {
        polylineParts({PointF(0, 0), PointF(100, 0), PointF(50, 80), PointF(2, 2)})};
    const std::vector<ShapePartsInfo> closed = joinParts(triangle, settingsFor(triangle));
    ASSERT_EQ(closed.size(), 1u);
    EXPECT_TRUE(closed[0].isClosed());

    const std::vector<ShapePartsInfo> doubled = {polylineParts({PointF(0, 0), PointF(100, 0), PointF(3, 1)})};
    const std::vector<ShapePartsInfo> open = joinParts(doubled, settingsFor(doubled));
    ASSERT_EQ(open.size(), 1u);
    EXPECT_FALSE(open[0].isClosed());

    EXPECT_TRUE(joinParts({}, settingsFor(triangle)).empty());
}

// The line starts one unit from the full-turn arc's start at (100, 50), yet it is not joined to
// the arc and stays a single primitive.
TEST(JoinParts, ADrawnFullCircleStaysOnItsOwn)
{
    PartsBuilder circle(PointF(100, 50));
    circle.arcAround(50, 50, 6.2831853, 40);
    const std::vector<ShapePartsInfo> parts = {circle.build(false, 0),
                                               polylineParts({PointF(101, 50), PointF(200, 50)}, false, 1)};
    const std::vector<ShapePartsInfo> joined = joinParts(parts, settingsFor(parts));
    ASSERT_EQ(joined.size(), 2u);
    EXPECT_EQ(joined[1].getPrimitiveCount(), 1u);
}

// Processing replaces the batch's two entries with one closed entry covering both strokes, and it
// adds no results.
TEST(ProcessorMerger, TheJoinedEntriesReplaceTheStrokes)
{
    ShapePartsBatch batch(rectangleHalves(), AT160, 3, false);
    ProcessorMerger().process(batch, AT160);
    ASSERT_EQ(batch.entries.size(), 1u);
    EXPECT_TRUE(batch.entries[0].parts.isClosed());
    EXPECT_EQ(batch.entries[0].parts.getStrokeIndexes(), (SizeTVector{0, 1}));
    EXPECT_TRUE(batch.results->empty());
}

// At 160, the 5-unit stroke is dropped, while the two 200-unit strokes stay in their order.
TEST(RemoveSpecks, OnlyPiecesShortInEveryRespectGo)
{
    const std::vector<ShapePartsInfo> parts = {polylineParts({PointF(0, 0), PointF(200, 0)}, false, 0),
                                               polylineParts({PointF(0, 50), PointF(200, 50)}, false, 1),
                                               polylineParts({PointF(90, 20), PointF(95, 20)}, false, 2)};
    std::vector<ShapePartsInfo> at160 = parts;
    removeSpecks(at160, 160);
    ASSERT_EQ(at160.size(), 2u);
    EXPECT_EQ(at160[1].getStrokeIndexes(), SizeTVector{1});
    // At 20 per inch five units are a quarter inch: no speck.
    std::vector<ShapePartsInfo> at20 = parts;
    removeSpecks(at20, 20);
    EXPECT_EQ(at20.size(), 3u);
}

// Side 1 runs toward the end of side 0 rather than away from it, yet the three sides still close
// into one part made of their three lines.
TEST(JoinParts, ThreeStrokesMeetingEndToEndFormOneCycle)
{
    const std::vector<ShapePartsInfo> sides = {polylineParts({PointF(0, 0), PointF(100, 0)}, false, 0),
                                               polylineParts({PointF(50, 85), PointF(102, 2)}, false, 1),
                                               polylineParts({PointF(48, 83), PointF(1, 2)}, false, 2)};
    const std::vector<ShapePartsInfo> joined = joinParts(sides, settingsFor(sides));
    ASSERT_EQ(joined.size(), 1u);
    EXPECT_TRUE(joined[0].isClosed());
    EXPECT_EQ(joined[0].getPrimitiveCount(), 3u);
    EXPECT_EQ(joined[0].getStrokeIndexes(), (SizeTVector{0, 1, 2}));
}

TEST(JoinParts, ManyStrokesMeetingAtOnePointStillJoinEveryStrokeOnce)
{
    // Every end near the centre may join every other: the cycle search is bounded.
    std::vector<ShapePartsInfo> spokes;
    for (size_t i = 0; i < 40; ++i) {
        const double a = 6.2831853 * double(i) / 40;
        // Stroke indexes i % 11 stay at most 10 apart, so stroke order rules out no pair.
        spokes.push_back(polylineParts(
            {PointF(float(2 * std::cos(a)), float(2 * std::sin(a))), PointF(float(60 * std::cos(a)), float(60 * std::sin(a))),
             PointF(float(60 * std::cos(a + 0.3)), float(60 * std::sin(a + 0.3)))},
            false, i % 11));
    }
    const std::vector<ShapePartsInfo> joined = joinParts(spokes, settingsFor(spokes));
    size_t strokes = 0;
    for (const ShapePartsInfo& p : joined)
        strokes += p.getStrokeIndexes().size();
    // The stroke indexes summed over all the results must equal the 40 inputs.
    EXPECT_EQ(strokes, spokes.size());
}
