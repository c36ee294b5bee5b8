#include <gtest/gtest.h>

#include "ProcessorFixtures.h"
#include "geometry/Constants.h"
#include "recognition/preprocessing/ProcessorRoundAnglesRemover.h"
#include "support/GeometryMatchers.h"

using Vek::HALF_PI;
using Vek::LineF;
using Vek::PI_F;
using Vek::PointF;
using namespace Vek::Recognition;
using namespace Vek::Recognition::Preprocessing;
using namespace Vek::Recognition::Testing;
using Vek::Testing::FuzzyEquals;
using Vek::Testing::PointNear;

namespace {

// A w × h rectangle whose corners are quarter circles of radius r, drawn clockwise
// (in screen coordinates) from the top side.
ShapePartsInfo roundedRectangle(float w, float h, float r)
{
    PartsBuilder b(PointF(r, 0));
    b.lineTo(w - r, 0).arcAround(w - r, r, HALF_PI);
    b.lineTo(w, h - r).arcAround(w - r, h - r, HALF_PI);
    b.lineTo(r, h).arcAround(r, h - r, HALF_PI);
    b.lineTo(0, r).arcAround(r, r, HALF_PI);
    return b.build(true);
}

size_t lineCount(const ShapePartsInfo& parts)
{
    size_t n = 0;
    for (const Primitive& p : parts.getPrimitives())
        n += p.hasLine() ? 1 : 0;
    return n;
}

} // namespace

TEST(ProcessorRoundAnglesRemover, RoundedCornersBecomeTheCornersOfTheirSides)
{
    EntryFixture f(roundedRectangle(120, 80, 10));
    ASSERT_EQ(f.entry.parts.getPrimitiveCount(), 8u);
    EXPECT_TRUE(ProcessorRoundAnglesRemover(1.5f, PI_F).processEntry(f.entry, f.context, 0));
    const ShapePartsInfo& parts = f.entry.parts;
    ASSERT_EQ(parts.getPrimitiveCount(), 4u);
    EXPECT_EQ(lineCount(parts), 4u);
    const PointF corners[] = {PointF(120, 0), PointF(120, 80), PointF(0, 80), PointF(0, 0)};
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const LineF& side = parts.getPrimitives()[i].fittedLine;
        EXPECT_THAT(side.getEndPoint(), PointNear(corners[i], 1e-3));
        const LineF& nextSide = parts.getPrimitives()[(i + 1) % 4].fittedLine;
        EXPECT_THAT(side.getEndPoint(), FuzzyEquals(nextSide.getStartPoint()));
    }
}

TEST(ProcessorRoundAnglesRemover, TheChordFactorBoundsTheRoundingArc)
{
    // Sides of 10 and corner chords of 9·√2 ≈ 12.7: within 1.5 × 10, beyond 0.9 × 10.
    EntryFixture strict(roundedRectangle(28, 28, 9));
    EXPECT_FALSE(ProcessorRoundAnglesRemover(0.9f, PI_F).processEntry(strict.entry, strict.context, 0));
    EXPECT_EQ(strict.entry.parts.getPrimitiveCount(), 8u);
    EntryFixture loose(roundedRectangle(28, 28, 9));
    EXPECT_TRUE(ProcessorRoundAnglesRemover(1.5f, PI_F).processEntry(loose.entry, loose.context, 0));
    EXPECT_EQ(loose.entry.parts.getPrimitiveCount(), 4u);
}

TEST(ProcessorRoundAnglesRemover, OpenPartsKeepTheirEndsAndLinesWithoutArcsStay)
{
    PartsBuilder b(PointF(0, 0));
    b.lineTo(100, 0).arcAround(100, 10, HALF_PI).lineTo(110, 100);
    EntryFixture f(b.build(false));
    EXPECT_TRUE(ProcessorRoundAnglesRemover(1.5f, PI_F).processEntry(f.entry, f.context, 0));
    EXPECT_EQ(f.entry.parts.getPrimitiveCount(), 2u);
    EntryFixture polyline(polylineParts({PointF(0, 0), PointF(100, 0), PointF(100, 100)}));
    EXPECT_FALSE(ProcessorRoundAnglesRemover(1.5f, PI_F).processEntry(polyline.entry, polyline.context, 0));
}

namespace {

// The corner of a line from (0, 0) to (100, 0), an arc around `centre` by `sweep` and a
// line from the arc's end through X = (x, 0) on to `beyond` times as far.
ShapePartsInfo cornerThrough(PointF centre, double sweep, float x, float beyond)
{
    PartsBuilder b(PointF(0, 0));
    b.lineTo(100, 0).arcAround(centre.x, centre.y, sweep, 12);
    const PointF end = b.build().getPoints().back();
    const PointF far = end + (PointF(x, 0) - end) * beyond;
    b.lineTo(far.x, far.y);
    return b.build(false);
}

} // namespace

// Each condition of the rule failing alone: the arc's angle just under and over the
// limit, X on a line segment, and X within the mean length of one line end only.
TEST(ProcessorRoundAnglesRemover, EachConditionAtItsLimit)
{
    const struct {
        const char* name;
        ShapePartsInfo parts;
        float maxArcAngle;
        bool restored;
    } cases[] = {
        {"quarter arc under a limit of 1.1 quarters", roundedRectangle(120, 80, 10), 1.1f * HALF_PI, true},
        {"quarter arc over a limit of 0.9 quarters", roundedRectangle(120, 80, 10), 0.9f * HALF_PI, false},
        // An arc hooking back over the first line, the second line crossing it at (80, 0).
        {"X on the first line", cornerThrough(PointF(100, 10), -0.9 * PI_F, 80, 1.5f), PI_F, false},
        // X = (140, 0) lies 40 from the first line's end but 60 from the second's start,
        // over their mean length of 55.
        {"X beyond the mean from one line", cornerThrough(PointF(90, 50), HALF_PI, 140, -1.0f / 6), PI_F, false},
        {"X within the mean from both lines", cornerThrough(PointF(90, 50), HALF_PI, 140, -1.0f), PI_F, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EntryFixture f(c.parts);
        const size_t before = f.entry.parts.getPrimitiveCount();
        EXPECT_EQ(ProcessorRoundAnglesRemover(1.5f, c.maxArcAngle).processEntry(f.entry, f.context, 0), c.restored);
        EXPECT_EQ(f.entry.parts.getPrimitiveCount() < before, c.restored);
    }
}
