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

// A hook is shorter than 0.16 inch (25.6 at 160 per inch) and than 0.08 of the main
// piece: each limit just inside and just outside, with the other one holding.
TEST(ProcessorDuplicatesCleaner, HookLimits)
{
    const struct {
        const char* name;
        float main;
        float hook;
        bool removed;
    } cases[] = {
        {"0.075 of the main piece goes", 200, 15, true},
        {"0.085 of the main piece stays", 200, 17, false},
        {"just under 0.16 inch goes", 400, 25, true},
        {"just over 0.16 inch stays", 400, 27, false},
    };
    ProcessorDuplicatesCleaner cleaner(0.05235988f);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The hook turns off square, so it never runs along the main piece.
        EntryFixture f(polylineParts({PointF(0, 0), PointF(c.main, 0), PointF(c.main, c.hook)}));
        EXPECT_EQ(cleaner.processEntry(f.entry, f.context, 0), c.removed);
        EXPECT_EQ(f.entry.parts.getPrimitiveCount(), c.removed ? 1u : 2u);
    }
}
