#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "ProcessorFixtures.h"
#include "geometry/Constants.h"
#include "recognition/preprocessing/ProcessorArcSplitter.h"

using Vek::HALF_PI;
using Vek::PI_F;
using Vek::PointF;
using Vek::Recognition::Line;
using Vek::Recognition::Preprocessing::ProcessorArcSplitter;
using Vek::Recognition::Testing::EntryFixture;
using Vek::Recognition::Testing::PartsBuilder;
using Vek::Recognition::Testing::polylineParts;

TEST(ProcessorArcSplitter, SplitsTheMostCurvedArcOrRetiresTheEntry)
{
    PartsBuilder b(PointF(0, 0));
    b.arcAround(0, 50, PI_F / 4, 12).arcAround(0, 50, HALF_PI * 1.5, 12);
    const float keptSweep = b.build().getPrimitives()[0].getSweep();
    EntryFixture f(b.build());
    EXPECT_TRUE(ProcessorArcSplitter().processEntry(f.entry, f.context, 0));
    EXPECT_TRUE(f.entry.active);
    ASSERT_EQ(f.entry.parts.getPrimitiveCount(), 3u);
    EXPECT_FLOAT_EQ(f.entry.parts.getPrimitives()[0].getSweep(), keptSweep);

    EntryFixture recognized(b.build());
    recognized.recognizeAs(Line);
    EXPECT_FALSE(ProcessorArcSplitter().processEntry(recognized.entry, recognized.context, 0));
    EXPECT_FALSE(recognized.entry.active);
    EXPECT_EQ(recognized.entry.parts.getPrimitiveCount(), 2u);

    EntryFixture lines(polylineParts({PointF(0, 0), PointF(100, 0), PointF(100, 100)}));
    EXPECT_FALSE(ProcessorArcSplitter().processEntry(lines.entry, lines.context, 0));
    EXPECT_FALSE(lines.entry.active);
}

// Arcs flatter than the 0.15 straightness test are never split, and of two arcs the one
// bulging most over its chord is: each just inside and just outside, both orders.
TEST(ProcessorArcSplitter, StraightnessLimitAndTheMostCurvedArc)
{
    // The sweep of an arc whose bulge over its chord is `deviation` times the chord.
    const auto sweepOf = [](double deviation) { return 4 * std::atan(2 * deviation); };
    const struct {
        const char* name;
        std::vector<double> deviations;
        int split;  // index of the arc split, -1 for none
    } cases[] = {
        {"0.17 is curved enough", {0.17}, 0},
        {"0.13 is too flat", {0.13}, -1},
        {"0.2 then 0.3: the second", {0.2, 0.3}, 1},
        {"0.3 then 0.2: the first", {0.3, 0.2}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PartsBuilder b(PointF(0, 0));
        for (double deviation : c.deviations) {
            const PointF from = b.build().getPoints().back();
            b.arcAround(from.x, from.y + 50, sweepOf(deviation), 12);
        }
        const Vek::Recognition::ShapePartsInfo parts = b.build();
        EntryFixture f(parts);
        EXPECT_EQ(ProcessorArcSplitter().processEntry(f.entry, f.context, 0), c.split >= 0);
        EXPECT_EQ(f.entry.active, c.split >= 0);
        const auto& after = f.entry.parts.getPrimitives();
        ASSERT_EQ(after.size(), parts.getPrimitiveCount() + (c.split >= 0 ? 1 : 0));
        if (c.split >= 0) {
            // The split arc's halves each sweep half of it; the other arc is untouched.
            const size_t s = size_t(c.split);
            EXPECT_NEAR(after[s].getSweep(), parts.getPrimitives()[s].getSweep() / 2, 1e-3);
        }
    }
}
