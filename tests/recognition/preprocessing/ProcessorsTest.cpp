/*
 * Exercises seven preprocessing processors in one file, using its own constants and helpers. Each
 * test builds parts with PartsBuilder or polylineParts and wraps them in EntryFixture, which pairs
 * a ShapePartsEntry with a RecognitionContext at a density in units per inch. It then calls
 * processEntry with a pass index of 0 or 1. The returned flag is checked together with the
 * primitive count, the fitted lines or the entry's active flag. Entries that must look already
 * recognized get a result from recognizeAs before they are processed.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "recognition/analysis/PartsFixtures.h"
#include "recognition/analysis/RootAnalyzer.h"
#include "recognition/analysis/ShapePartsEntry.h"
#include "recognition/preprocessing/ProcessorArcSplitter.h"
#include "recognition/preprocessing/ProcessorDuplicatesCleaner.h"
#include "recognition/preprocessing/ProcessorObtuseAngleMerger.h"
#include "recognition/preprocessing/ProcessorParallelLinesMerger.h"
#include "recognition/preprocessing/ProcessorRoundAnglesRemover.h"
#include "recognition/preprocessing/ProcessorSmallSegmentsRemover.h"
#include "recognition/preprocessing/ProcessorSmallestSegmentRemover.h"

using Vek::LineF;
using Vek::PointF;
using Vek::PointFVector;
using namespace Vek::Recognition;
using namespace Vek::Recognition::Preprocessing;
using namespace Vek::Recognition::Testing;

namespace {

// HALF_PI serves as a quarter-turn sweep, and PI as the largest arc angle given to
// ProcessorRoundAnglesRemover, so quarter arcs stay under that limit.
const double HALF_PI = 1.5707963267948966;
const float PI = 3.14159265f;

// A w × h rectangle whose corners are quarter circles of radius r, drawn clockwise
// (in screen coordinates) from the top side.
ShapePartsInfo roundedRectangle(float w, float h, float r)
{
    // Each side is followed by its corner arc, giving 8 primitives. Starting at (r, 0) lets the
    // last arc, around (r, r), end where the top side begins.
    PartsBuilder b(PointF(r, 0));
    b.lineTo(w - r, 0).arcAround(w - r, r, HALF_PI);
    b.lineTo(w, h - r).arcAround(w - r, h - r, HALF_PI);
    b.lineTo(r, h).arcAround(r, h - r, HALF_PI);
    b.lineTo(0, r).arcAround(r, r, HALF_PI);
    return b.build(true);
}

// context must stay declared before entry: members are initialised in declaration order, and the
// entry's RootAnalyzer is built from context.
struct EntryFixture {
    // The default of 160 is the density the inch limits in these tests are worked out for; for
    // example, 0.16 inch is 25.6.
    explicit EntryFixture(const ShapePartsInfo& parts, float ppi = 160)
        : context(ppi), entry(parts, std::make_shared<RootAnalyzer>(context, false))
    {
    }
    void recognizeAs(ShapeType type)
    {
        // Appends one result holding a single shape of `type` with no points, so processors that
        // look at entry.results see the entry as recognized.
        entry.results->push_back(RecognitionResult(ShapeInfoVector(1, ShapeInfo(type, PointFVector(), 0.5f)), {0}));
    }
    RecognitionContext context;
    ShapePartsEntry entry;
};

// Counts the primitives for which hasLine() holds, to check that only lines are left once the arcs
// are gone.
size_t lineCount(const ShapePartsInfo& parts)
{
    size_t n = 0;
    for (const Primitive& p : parts.getPrimitives())
        n += p.hasLine() ? 1 : 0;
    return n;
}

} // namespace

TEST(ProcessorRoundAnglesRemover, RoundedCornersBecomeTheCornersOfTheirSides)
{
    // A 120 × 80 rectangle with corners of radius 10 gives 4 sides and 4 arcs.
    EntryFixture f(roundedRectangle(120, 80, 10));
    ASSERT_EQ(f.entry.parts.getPrimitiveCount(), 8u);
    // Each corner chord is 10·√2 ≈ 14.1, well within 1.5 times the neighbouring sides of 100 and
    // 60.
    EXPECT_TRUE(ProcessorRoundAnglesRemover(1.5f, PI).processEntry(f.entry, f.context, 0));
    const ShapePartsInfo& parts = f.entry.parts;
    ASSERT_EQ(parts.getPrimitiveCount(), 4u);
    EXPECT_EQ(lineCount(parts), 4u);
    // The first primitive is the top side, whose line now ends at the corner (120, 0) that the arc
    // had rounded off; the other sides follow clockwise.
    const PointF corners[] = {PointF(120, 0), PointF(120, 80), PointF(0, 80), PointF(0, 0)};
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const LineF& side = parts.getPrimitives()[i].fittedLine;
        EXPECT_NEAR(side.getEndPoint().x, corners[i].x, 1e-3);
        EXPECT_NEAR(side.getEndPoint().y, corners[i].y, 1e-3);
        // (i + 1) % 4 wraps the last side round to the first, since the parts are closed, and
        // compare checks that the sides meet at one point.
        const LineF& nextSide = parts.getPrimitives()[(i + 1) % 4].fittedLine;
        EXPECT_TRUE(side.getEndPoint().compare(nextSide.getStartPoint()));
    }
}

TEST(ProcessorRoundAnglesRemover, TheChordFactorBoundsTheRoundingArc)
{
    // Sides of 10 and corner chords of 9·√2 ≈ 12.7: within 1.5 × 10, beyond 0.9 × 10.
    EntryFixture strict(roundedRectangle(28, 28, 9));
    EXPECT_FALSE(ProcessorRoundAnglesRemover(0.9f, PI).processEntry(strict.entry, strict.context, 0));
    // A refused corner leaves the parts as they were built, with 8 primitives.
    EXPECT_EQ(strict.entry.parts.getPrimitiveCount(), 8u);
    EntryFixture loose(roundedRectangle(28, 28, 9));
    EXPECT_TRUE(ProcessorRoundAnglesRemover(1.5f, PI).processEntry(loose.entry, loose.context, 0));
    EXPECT_EQ(loose.entry.parts.getPrimitiveCount(), 4u);
}

TEST(ProcessorRoundAnglesRemover, OpenPartsKeepTheirEndsAndLinesWithoutArcsStay)
{
    PartsBuilder b(PointF(0, 0));
    // The arc around (100, 10) turns a quarter from (100, 0) to (110, 10), between a horizontal
    // and a vertical line. Removing it leaves the 2 lines.
    b.lineTo(100, 0).arcAround(100, 10, HALF_PI).lineTo(110, 100);
    EntryFixture f(b.build(false));
    EXPECT_TRUE(ProcessorRoundAnglesRemover(1.5f, PI).processEntry(f.entry, f.context, 0));
    EXPECT_EQ(f.entry.parts.getPrimitiveCount(), 2u);
    EntryFixture polyline(polylineParts({PointF(0, 0), PointF(100, 0), PointF(100, 100)}));
    // With no arcs there is nothing to remove, so no change is reported.
    EXPECT_FALSE(ProcessorRoundAnglesRemover(1.5f, PI).processEntry(polyline.entry, polyline.context, 0));
}

TEST(ProcessorObtuseAngleMerger, MergesTheFlattestTurnOfClosedPartsOnly)
{
    // The turn at (30, 1) is about 3.8° (1 over 30 each way) and is the flattest, so merging it
    // leaves 3 sides.
    const PointFVector triangle = {PointF(0, 0), PointF(30, 1), PointF(60, 0), PointF(30, 52), PointF(0, 0)};
    EntryFixture closed(polylineParts(triangle, true));
    ProcessorObtuseAngleMerger merger(0.5759587f, true);
    EXPECT_TRUE(merger.processEntry(closed.entry, closed.context, 0));
    EXPECT_EQ(closed.entry.parts.getPrimitiveCount(), 3u);
    // A triangle's turns are all sharper than 33°.
    EXPECT_FALSE(merger.processEntry(closed.entry, closed.context, 1));
    EXPECT_FLOAT_EQ(merger.changePenalty(), 0.055f);
    EXPECT_TRUE(merger.repeatWhileChanged());

    // The same points left open are not merged, and a single straight piece has no turn to merge.
    EntryFixture open(polylineParts(triangle, false));
    EXPECT_FALSE(merger.processEntry(open.entry, open.context, 0));
    EntryFixture straight(polylineParts({PointF(0, 0), PointF(100, 1)}, false));
    EXPECT_FALSE(merger.processEntry(straight.entry, straight.context, 0));
}

TEST(ProcessorObtuseAngleMerger, RecognizedEntriesWaitForTheSecondPassOrAreLeftAlone)
{
    const PointFVector triangle = {PointF(0, 0), PointF(30, 1), PointF(60, 0), PointF(30, 52), PointF(0, 0)};
    for (ShapeType recognized : {Triangle, Polygon}) {
        SCOPED_TRACE(recognized);
        // A Triangle result blocks both the merger built with true on pass 0 and the one built
        // with false on pass 1; a Polygon result blocks neither.
        const bool blocks = recognized != Polygon;
        EntryFixture late(polylineParts(triangle, true));
        late.recognizeAs(recognized);
        ProcessorObtuseAngleMerger continuing(0.5759587f, true), stopping(0.7504916f, false);
        EXPECT_EQ(continuing.processEntry(late.entry, late.context, 0), !blocks);
        EntryFixture left(polylineParts(triangle, true));
        left.recognizeAs(recognized);
        EXPECT_EQ(stopping.processEntry(left.entry, left.context, 1), !blocks);
        EntryFixture second(polylineParts(triangle, true));
        second.recognizeAs(recognized);
        // On pass 1 the merger built with true merges whatever shape was recognized.
        EXPECT_TRUE(continuing.processEntry(second.entry, second.context, 1));
    }
}

TEST(ProcessorArcSplitter, SplitsTheMostCurvedArcOrRetiresTheEntry)
{
    PartsBuilder b(PointF(0, 0));
    // Both arcs have centre (0, 50) and radius 50. With deviation = tan(sweep / 4) / 2, π/4 bulges
    // about 0.10 of its chord and 3π/8 about 0.152, so the second arc is the one split.
    b.arcAround(0, 50, PI / 4, 12).arcAround(0, 50, HALF_PI * 1.5, 12);
    // The first arc's sweep is recorded before the split, to show that the split leaves that arc
    // untouched.
    const float keptSweep = b.build().getPrimitives()[0].getSweep();
    EntryFixture f(b.build());
    EXPECT_TRUE(ProcessorArcSplitter().processEntry(f.entry, f.context, 0));
    EXPECT_TRUE(f.entry.active);
    // Splitting one arc into two halves gives 3 primitives.
    ASSERT_EQ(f.entry.parts.getPrimitiveCount(), 3u);
    EXPECT_FLOAT_EQ(f.entry.parts.getPrimitives()[0].getSweep(), keptSweep);

    EntryFixture recognized(b.build());
    // Once the entry is recognized it is retired instead: no change is reported, it becomes
    // inactive and both arcs are kept.
    recognized.recognizeAs(Line);
    EXPECT_FALSE(ProcessorArcSplitter().processEntry(recognized.entry, recognized.context, 0));
    EXPECT_FALSE(recognized.entry.active);
    EXPECT_EQ(recognized.entry.parts.getPrimitiveCount(), 2u);

    // Parts without an arc have nothing to split, so this entry is retired as well.
    EntryFixture lines(polylineParts({PointF(0, 0), PointF(100, 0), PointF(100, 100)}));
    EXPECT_FALSE(ProcessorArcSplitter().processEntry(lines.entry, lines.context, 0));
    EXPECT_FALSE(lines.entry.active);
}

TEST(ProcessorSmallSegmentsRemover, TinyPiecesAndKinksGo)
{
    ProcessorSmallSegmentsRemover remover(0.02f, 0.3f);
    // The pieces are 100, 1, 100 and 101, 302 in all. The limit is min(0.02·302, 0.3·302/4) ≈
    // 6.04, so the piece of 1 goes, which leaves 3.
    EntryFixture tiny(polylineParts({PointF(0, 0), PointF(100, 0), PointF(101, 0), PointF(101, 100), PointF(0, 100)}));
    EXPECT_TRUE(remover.processEntry(tiny.entry, tiny.context, 0));
    EXPECT_EQ(tiny.entry.parts.getPrimitiveCount(), 3u);

    // A step of 15 between sides of 100: not tiny against the figure, but a kink.
    EntryFixture kink(polylineParts({PointF(0, 0), PointF(100, 0), PointF(100, 15), PointF(200, 15), PointF(200, 115)}));
    // The step of 15 is under 25.6 and is 0.15 of each side of 100, so it is removed as a kink.
    EXPECT_TRUE(remover.processEntry(kink.entry, kink.context, 0));
    EXPECT_EQ(kink.entry.parts.getPrimitiveCount(), 3u);
    // At a low density 15 units are a long way (0.16 inch at 50 is 8 units).
    EntryFixture lowDensity(
        polylineParts({PointF(0, 0), PointF(100, 0), PointF(100, 15), PointF(200, 15), PointF(200, 115)}), 50);
    EXPECT_FALSE(remover.processEntry(lowDensity.entry, lowDensity.context, 0));

    // A single piece is kept, however short it is.
    EntryFixture single(polylineParts({PointF(0, 0), PointF(0.5f, 0)}));
    EXPECT_FALSE(remover.processEntry(single.entry, single.context, 0));
    EXPECT_EQ(single.entry.parts.getPrimitiveCount(), 1u);
}

TEST(ProcessorSmallestSegmentRemover, DropsTheShortestPieceAndJoinsItsNeighbours)
{
    ProcessorSmallestSegmentRemover remover(0.1f);
    // The pieces are 100, about 8 and 100. The 8 is under 0.1 of about 208, so it goes and the two
    // long pieces join into 1.
    EntryFixture gap(polylineParts({PointF(0, 0), PointF(100, 0), PointF(108, 0.5f), PointF(208, 0.5f)}));
    EXPECT_TRUE(remover.processEntry(gap.entry, gap.context, 0));
    EXPECT_EQ(gap.entry.parts.getPrimitiveCount(), 1u);

    // Two pieces of 100 are each over 0.1 of 200, so none goes.
    EntryFixture even(polylineParts({PointF(0, 0), PointF(100, 0), PointF(100, 100)}));
    EXPECT_FALSE(remover.processEntry(even.entry, even.context, 0));
    EXPECT_EQ(even.entry.parts.getPrimitiveCount(), 2u);

    // A lone piece is kept, even at 0.001 long.
    EntryFixture single(polylineParts({PointF(0, 0), PointF(0, 0.001f)}));
    EXPECT_FALSE(remover.processEntry(single.entry, single.context, 0));
    EXPECT_EQ(single.entry.parts.getPrimitiveCount(), 1u);
}

TEST(ProcessorSmallestSegmentRemover, InClosedPartsTheNeighboursAroundTheRemovedPieceMeet)
{
    // A square whose closing side ends in a short stub at the start.
    const ShapePartsInfo parts = polylineParts(
        {PointF(0, 0), PointF(100, 0), PointF(100, 100), PointF(0, 100), PointF(0, 6), PointF(0, 0)}, true);
    EntryFixture f(parts);
    // The stub of 6 from (0, 6) to (0, 0) is removed, so the closing side meets the first side and
    // 4 sides are left; the return value is not checked.
    ProcessorSmallestSegmentRemover(0.1f).processEntry(f.entry, f.context, 0);
    EXPECT_EQ(f.entry.parts.getPrimitiveCount(), 4u);
}

TEST(ProcessorDuplicatesCleaner, HooksAndDoublingsAtTheEndsGo)
{
    ProcessorDuplicatesCleaner cleaner(0.05235988f);
    // The hook back to (190, 5) is about 11.2 long, under both 16 (0.08 of 200) and 25.6. It goes,
    // and the 200 piece remains.
    EntryFixture hook(polylineParts({PointF(0, 0), PointF(200, 0), PointF(190, 5)}));
    EXPECT_TRUE(cleaner.processEntry(hook.entry, hook.context, 0));
    ASSERT_EQ(hook.entry.parts.getPrimitiveCount(), 1u);
    EXPECT_NEAR(hook.entry.parts.getPrimitives()[0].chord.getLength(), 200, 1e-3);

    // A hook at the start and a tail drawn back along the main line.
    EntryFixture both(polylineParts({PointF(5, 8), PointF(0, 0), PointF(200, 0), PointF(150, 2)}));
    EXPECT_TRUE(cleaner.processEntry(both.entry, both.context, 0));
    ASSERT_EQ(both.entry.parts.getPrimitiveCount(), 1u);
    EXPECT_NEAR(both.entry.parts.getPrimitives()[0].chord.getLength(), 200, 1e-3);

    // A square turn of 150 is neither a hook nor a doubling.
    EntryFixture corner(polylineParts({PointF(0, 0), PointF(200, 0), PointF(200, 150)}));
    EXPECT_FALSE(cleaner.processEntry(corner.entry, corner.context, 0));
    EXPECT_EQ(corner.entry.parts.getPrimitiveCount(), 2u);
}

TEST(ProcessorParallelLinesMerger, NeighboursWithinTenDegreesBecomeOneLine)
{
    ProcessorParallelLinesMerger merger(0.17453292f, 0.2f);
    // A rise of 3 over 100, about 1.7°, merges the first two pieces; the vertical piece stays,
    // which leaves 2.
    EntryFixture straight(polylineParts({PointF(0, 0), PointF(100, 0), PointF(200, 3), PointF(200, 100)}));
    EXPECT_TRUE(merger.processEntry(straight.entry, straight.context, 0));
    EXPECT_EQ(straight.entry.parts.getPrimitiveCount(), 2u);

    // A rise of 30 over 100 is about 16.7°, beyond ten degrees.
    EntryFixture bent(polylineParts({PointF(0, 0), PointF(100, 0), PointF(200, 30)}));
    EXPECT_FALSE(merger.processEntry(bent.entry, bent.context, 0));
    EXPECT_EQ(bent.entry.parts.getPrimitiveCount(), 2u);
}

TEST(ProcessorDescriptions, NameTheProcessorAndItsParameters)
{
    // 0.05235988 is printed to six significant digits, and rfind at position 0 checks only the
    // prefix.
    EXPECT_EQ(ProcessorDuplicatesCleaner(0.05235988f).getDescription(), "ProcessorDuplicatesCleaner (0.0523599)");
    EXPECT_EQ(ProcessorArcSplitter().getDescription(), "ProcessorArcSplitter ()");
    EXPECT_EQ(ProcessorSmallestSegmentRemover(0.1f).getDescription().rfind("ProcessorSmallestSegmentRemover (", 0), 0u);
}
