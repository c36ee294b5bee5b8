#include <gtest/gtest.h>

#include "ProcessorFixtures.h"
#include "recognition/preprocessing/ProcessorDuplicatesCleaner.h"

using Vek::PointF;
using Vek::Recognition::Preprocessing::ProcessorDuplicatesCleaner;
using Vek::Recognition::Testing::EntryFixture;
using Vek::Recognition::Testing::polylineParts;

TEST(ProcessorDuplicatesCleaner, HooksAndDoublingsAtTheEndsGo)
{
    ProcessorDuplicatesCleaner cleaner(0.05235988f);
    EntryFixture hook(polylineParts({PointF(0, 0), PointF(200, 0), PointF(190, 5)}));
    EXPECT_TRUE(cleaner.processEntry(hook.entry, hook.context, 0));
    ASSERT_EQ(hook.entry.parts.getPrimitiveCount(), 1u);
    EXPECT_NEAR(hook.entry.parts.getPrimitives()[0].chord.getLength(), 200, 1e-3);

    // A hook at the start and a tail drawn back along the main line.
    EntryFixture both(polylineParts({PointF(5, 8), PointF(0, 0), PointF(200, 0), PointF(150, 2)}));
    EXPECT_TRUE(cleaner.processEntry(both.entry, both.context, 0));
    ASSERT_EQ(both.entry.parts.getPrimitiveCount(), 1u);
    EXPECT_NEAR(both.entry.parts.getPrimitives()[0].chord.getLength(), 200, 1e-3);

    EntryFixture corner(polylineParts({PointF(0, 0), PointF(200, 0), PointF(200, 150)}));
    EXPECT_FALSE(cleaner.processEntry(corner.entry, corner.context, 0));
    EXPECT_EQ(corner.entry.parts.getPrimitiveCount(), 2u);
}
