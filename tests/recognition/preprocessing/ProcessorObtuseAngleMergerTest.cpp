#include <gtest/gtest.h>

#include <cmath>

#include "ProcessorFixtures.h"
#include "recognition/preprocessing/ProcessorObtuseAngleMerger.h"

using Vek::PointF;
using Vek::PointFVector;
using namespace Vek::Recognition;
using Vek::Recognition::Preprocessing::ProcessorObtuseAngleMerger;
using Vek::Recognition::Testing::EntryFixture;
using Vek::Recognition::Testing::PartsBuilder;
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

namespace {

// An arc from the builder's current point to (x, y0) on the same horizontal line, its
// bulge (sagitta) `deviation` times its chord.
void arcAlong(PartsBuilder& b, float x0, float x1, float y0, double deviation)
{
    const double sweep = 4 * std::atan(2 * deviation);
    const double chord = double(x1) - x0;
    const double radius = chord / (2 * std::sin(sweep / 2));
    b.arcAround(float((x0 + x1) / 2.0), float(y0 + radius * std::cos(sweep / 2)), sweep, 12);
}

} // namespace

// The deviation limits just inside and just outside (a line and an arc: 0.18 each; two
// arcs: 0.21 each and 0.3 together, each clause failing alone), and the closing turn
// that only counts with more than three pieces.
TEST(ProcessorObtuseAngleMerger, DeviationLimitsAndTheClosingTurn)
{
    const struct {
        const char* name;
        double first;   // deviation of the first piece, negative for a line
        double second;  // deviation of the second piece
        bool merged;
    } cases[] = {
        {"line and arc of 0.17", -1, 0.17, true},  {"line and arc of 0.19", -1, 0.19, false},
        {"arcs of 0.2 and 0.09", 0.2, 0.09, true}, {"arcs of 0.2 and 0.11: sum over 0.3", 0.2, 0.11, false},
        {"arcs of 0.22 and 0.02", 0.22, 0.02, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Two pieces along y = 0 whose chords run straight on, closed by two sharp sides.
        PartsBuilder b(PointF(0, 0));
        if (c.first < 0)
            b.lineTo(100, 0);
        else
            arcAlong(b, 0, 100, 0, c.first);
        arcAlong(b, 100, 200, 0, c.second);
        b.lineTo(100, 150).lineTo(0, 0);
        EntryFixture f(b.build(true));
        ProcessorObtuseAngleMerger merger(0.5759587f, true);
        EXPECT_EQ(merger.processEntry(f.entry, f.context, 0), c.merged);
        EXPECT_EQ(f.entry.parts.getPrimitiveCount(), c.merged ? 3u : 4u);
    }
    // Three pieces whose only flat turn is where the figure closes stay as they are.
    EntryFixture three(polylineParts({PointF(0, 0), PointF(100, 2), PointF(-100, 0), PointF(0, 0)}, true));
    EXPECT_FALSE(ProcessorObtuseAngleMerger(0.5759587f, true).processEntry(three.entry, three.context, 0));
    EXPECT_EQ(three.entry.parts.getPrimitiveCount(), 3u);
}
