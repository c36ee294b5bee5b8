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
