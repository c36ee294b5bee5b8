#include <gtest/gtest.h>

#include "ProcessorFixtures.h"
#include "recognition/preprocessing/ProcessorSmallSegmentsRemover.h"

using Vek::PointF;
using Vek::Recognition::Preprocessing::ProcessorSmallSegmentsRemover;
using Vek::Recognition::Testing::EntryFixture;
using Vek::Recognition::Testing::polylineParts;

TEST(ProcessorSmallSegmentsRemover, TinyPiecesAndKinksGo)
{
    ProcessorSmallSegmentsRemover remover(0.02f, 0.3f);
    EntryFixture tiny(polylineParts({PointF(0, 0), PointF(100, 0), PointF(101, 0), PointF(101, 100), PointF(0, 100)}));
    EXPECT_TRUE(remover.processEntry(tiny.entry, tiny.context, 0));
    EXPECT_EQ(tiny.entry.parts.getPrimitiveCount(), 3u);

    // A step of 15 between sides of 100: not tiny against the figure, but a kink.
    EntryFixture kink(polylineParts({PointF(0, 0), PointF(100, 0), PointF(100, 15), PointF(200, 15), PointF(200, 115)}));
    EXPECT_TRUE(remover.processEntry(kink.entry, kink.context, 0));
    EXPECT_EQ(kink.entry.parts.getPrimitiveCount(), 3u);
    // At a low density 15 units are a long way (0.16 inch at 50 is 8 units).
    EntryFixture lowDensity(
        polylineParts({PointF(0, 0), PointF(100, 0), PointF(100, 15), PointF(200, 15), PointF(200, 115)}), 50);
    EXPECT_FALSE(remover.processEntry(lowDensity.entry, lowDensity.context, 0));

    EntryFixture single(polylineParts({PointF(0, 0), PointF(0.5f, 0)}));
    EXPECT_FALSE(remover.processEntry(single.entry, single.context, 0));
    EXPECT_EQ(single.entry.parts.getPrimitiveCount(), 1u);
}
