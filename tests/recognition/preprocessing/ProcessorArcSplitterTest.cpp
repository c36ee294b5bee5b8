#include <gtest/gtest.h>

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
