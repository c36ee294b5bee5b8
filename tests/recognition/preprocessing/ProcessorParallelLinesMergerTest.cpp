/*
 * Tests that neighbouring lines within 0.17453292 radians (ten degrees) of each other are merged
 * into one line, and that sharper bends are left as they are.
 */
#include <gtest/gtest.h>

#include "ProcessorFixtures.h"
#include "recognition/preprocessing/ProcessorParallelLinesMerger.h"

using Vek::PointF;
using Vek::Recognition::Preprocessing::ProcessorParallelLinesMerger;
using Vek::Recognition::Testing::EntryFixture;
using Vek::Recognition::Testing::polylineParts;

TEST(ProcessorParallelLinesMerger, NeighboursWithinTenDegreesBecomeOneLine)
{
    ProcessorParallelLinesMerger merger(0.17453292f, 0.2f);
    // A rise of 3 over 100 is about 1.7°, so those two pieces merge; the vertical piece stays,
    // which leaves 2.
    EntryFixture straight(polylineParts({PointF(0, 0), PointF(100, 0), PointF(200, 3), PointF(200, 100)}));
    EXPECT_TRUE(merger.processEntry(straight.entry, straight.context, 0));
    EXPECT_EQ(straight.entry.parts.getPrimitiveCount(), 2u);

    // A rise of 30 over 100 is about 16.7°, which is beyond the limit.
    EntryFixture bent(polylineParts({PointF(0, 0), PointF(100, 0), PointF(200, 30)}));
    EXPECT_FALSE(merger.processEntry(bent.entry, bent.context, 0));
    EXPECT_EQ(bent.entry.parts.getPrimitiveCount(), 2u);
}
