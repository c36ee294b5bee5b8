#include <gtest/gtest.h>

#include "ProcessorFixtures.h"
#include "recognition/preprocessing/ProcessorObtuseAngleMerger.h"

using Vek::PointF;
using Vek::PointFVector;
using namespace Vek::Recognition;
using Vek::Recognition::Preprocessing::ProcessorObtuseAngleMerger;
using Vek::Recognition::Testing::EntryFixture;
using Vek::Recognition::Testing::polylineParts;

TEST(ProcessorObtuseAngleMerger, MergesTheFlattestTurnOfClosedPartsOnly)
{
    const PointFVector triangle = {PointF(0, 0), PointF(30, 1), PointF(60, 0), PointF(30, 52), PointF(0, 0)};
    EntryFixture closed(polylineParts(triangle, true));
    ProcessorObtuseAngleMerger merger(0.5759587f, true);
    EXPECT_TRUE(merger.processEntry(closed.entry, closed.context, 0));
    EXPECT_EQ(closed.entry.parts.getPrimitiveCount(), 3u);
    // A triangle's turns are all sharper than 33°.
    EXPECT_FALSE(merger.processEntry(closed.entry, closed.context, 1));
    EXPECT_FLOAT_EQ(merger.changePenalty(), 0.055f);
    EXPECT_TRUE(merger.repeatWhileChanged());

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
        EXPECT_TRUE(continuing.processEntry(second.entry, second.context, 1));
    }
}
