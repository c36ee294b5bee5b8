#include <gtest/gtest.h>

#include <vector>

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

// Each limit just inside and just outside, and the kink rule with one of its clauses
// failing: at 160 per inch a kink is at most 25.6 long and 0.18 of each side; a tiny
// piece is at most min(0.02·L, 0.3·L/n).
TEST(ProcessorSmallSegmentsRemover, KinkAndTinyLimits)
{
    const struct {
        const char* name;
        std::vector<PointF> corners;
        size_t kept;
    } cases[] = {
        {"step of 0.17 of its sides goes", {{0, 0}, {100, 0}, {100, 17}, {200, 17}, {200, 117}}, 3},
        {"step of 0.19 of its sides stays", {{0, 0}, {100, 0}, {100, 19}, {200, 19}, {200, 119}}, 4},
        {"step short beside the side before only", {{0, 0}, {100, 0}, {100, 15}, {150, 15}, {150, 115}}, 4},
        {"step short beside the side after only", {{0, 0}, {50, 0}, {50, 15}, {150, 15}, {150, 115}}, 4},
        {"step just under 0.16 inch goes", {{0, 0}, {200, 0}, {200, 25}, {400, 25}, {400, 225}}, 3},
        {"step just over 0.16 inch stays", {{0, 0}, {200, 0}, {200, 26.5f}, {400, 26.5f}, {400, 226.5f}}, 4},
        {"step before the last side goes", {{0, 0}, {100, 0}, {100, 15}, {200, 15}}, 2},
        {"last piece just under 0.02 of the length goes", {{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 94}}, 3},
        {"last piece over 0.02 of the length, under 0.3 of the mean, stays",
         {{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 90}}, 4},
    };
    ProcessorSmallSegmentsRemover remover(0.02f, 0.3f);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EntryFixture f(polylineParts(c.corners));
        const size_t before = f.entry.parts.getPrimitiveCount();
        EXPECT_EQ(remover.processEntry(f.entry, f.context, 0), c.kept < before);
        EXPECT_EQ(f.entry.parts.getPrimitiveCount(), c.kept);
    }
}
