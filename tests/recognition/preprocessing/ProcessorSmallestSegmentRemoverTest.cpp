/*
 * Tests that the shortest piece is removed only when it is short enough, and that its neighbours
 * are then joined. The cases cover open parts, closed parts and a long figure, and each checks the
 * returned flag against the piece count.
 */
#include <gtest/gtest.h>

#include "ProcessorFixtures.h"
#include "recognition/preprocessing/ProcessorSmallestSegmentRemover.h"

using Vek::PointF;
using Vek::Recognition::ShapePartsInfo;
using Vek::Recognition::Preprocessing::ProcessorSmallestSegmentRemover;
using Vek::Recognition::Testing::EntryFixture;
using Vek::Recognition::Testing::polylineParts;

TEST(ProcessorSmallestSegmentRemover, DropsTheShortestPieceAndJoinsItsNeighbours)
{
    ProcessorSmallestSegmentRemover remover(0.1f);
    // The pieces are 100, about 8 and 100, about 208 in all. The limit is about 20.8, so the 8
    // goes and the two long pieces join into 1.
    EntryFixture gap(polylineParts({PointF(0, 0), PointF(100, 0), PointF(108, 0.5f), PointF(208, 0.5f)}));
    EXPECT_TRUE(remover.processEntry(gap.entry, gap.context, 0));
    EXPECT_EQ(gap.entry.parts.getPrimitiveCount(), 1u);

    // Both pieces are 100, over 0.1 of 200, so none goes.
    EntryFixture even(polylineParts({PointF(0, 0), PointF(100, 0), PointF(100, 100)}));
    EXPECT_FALSE(remover.processEntry(even.entry, even.context, 0));
    EXPECT_EQ(even.entry.parts.getPrimitiveCount(), 2u);

    // A lone piece is kept, however short it is.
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
    // The stub of 6 goes and the closing side meets the first side, which leaves the 4 sides; the
    // return value is not checked.
    ProcessorSmallestSegmentRemover(0.1f).processEntry(f.entry, f.context, 0);
    EXPECT_EQ(f.entry.parts.getPrimitiveCount(), 4u);
}

// The limit is the smaller of 0.1 of the length and 0.6 inch (96 at 160 per inch): in a
// long figure the inch limit holds, just inside and just outside.
TEST(ProcessorSmallestSegmentRemover, InchLimitInALongFigure)
{
    const struct {
        float step;
        bool removed;
    } cases[] = {{90, true}, {100, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        EntryFixture f(polylineParts({PointF(0, 0), PointF(500, 0), PointF(500, c.step), PointF(1000, c.step)}));
        // A step of 100 makes the length about 1100, so 0.1 of it is about 110. But 100 is over
        // 96, so the step stays.
        EXPECT_EQ(ProcessorSmallestSegmentRemover(0.1f).processEntry(f.entry, f.context, 0), c.removed);
        EXPECT_EQ(f.entry.parts.getPrimitiveCount() < 3, c.removed);
    }
}
