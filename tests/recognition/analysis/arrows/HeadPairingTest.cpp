#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "ArrowFigures.h"
#include "geometry/Constants.h"
#include "recognition/analysis/arrows/HeadPairing.h"
#include "support/GeometryMatchers.h"

using Vek::LineF;
using Vek::LinesFVector;
using Vek::PointF;
using Vek::toRadians;
using Vek::Recognition::Testing::polar;
using Vek::Testing::PointNear;
using namespace Vek::Recognition::SmartLines;

namespace {

const CompositeArrowsParameters PARAMETERS;
const LineF SHAFT(PointF(0, 0), PointF(300, 0));

// The shaft and a V at `tip` whose two barbs leave at ±opening / 2 about `axis` (degrees).
LinesFVector shaftAndV(const PointF& tip, double opening, double axis = 180, double barb = 60)
{
    return {SHAFT, LineF(polar(tip, axis + opening / 2, barb), tip), LineF(tip, polar(tip, axis - opening / 2, barb))};
}

TEST(HeadPairing, AVAtTheShaftsEndIsAHead)
{
    ArrowParts parts;
    ASSERT_TRUE(classifySegments(shaftAndV(PointF(300, 0), 50), PARAMETERS, parts));
    ASSERT_EQ(parts.shafts.size(), 1u);
    ASSERT_EQ(parts.heads.size(), 1u);
    EXPECT_TRUE(parts.leftovers.empty());
    EXPECT_THAT(parts.heads[0].tip, PointNear(PointF(300, 0), 1e-3));
    EXPECT_THAT(parts.heads[0].barb1, PointNear(polar(PointF(300, 0), 205, 60), 1e-3));
}

TEST(HeadPairing, OpeningBetween20And120Degrees)
{
    const struct {
        double opening;
        size_t heads;
    } cases[] = {{19, 0}, {21, 1}, {90, 1}, {119, 1}, {121, 0}};
    for (const auto& c : cases) {
        ArrowParts parts;
        ASSERT_TRUE(classifySegments(shaftAndV(PointF(300, 0), c.opening), PARAMETERS, parts));
        EXPECT_EQ(parts.heads.size(), c.heads) << c.opening;
        EXPECT_EQ(parts.leftovers.size(), 2 - 2 * c.heads) << c.opening;
    }
}

TEST(HeadPairing, BisectorAlongAShaftWithin35Degrees)
{
    const struct {
        double turn;
        size_t heads;
    } cases[] = {{34, 1}, {36, 0}, {-34, 1}, {-36, 0}};
    for (const auto& c : cases) {
        ArrowParts parts;
        ASSERT_TRUE(classifySegments(shaftAndV(PointF(300, 0), 50, 180 + c.turn), PARAMETERS, parts));
        EXPECT_EQ(parts.heads.size(), c.heads) << c.turn;
    }
}

TEST(HeadPairing, BarbsMustMeetNearTheirEnds)
{
    // The far ends lie between 0.7 and 1/0.7 of the segments' lengths from the crossing:
    // barbs moved along themselves, past the tip (negative shifts) or short of it.
    const PointF tip(300, 0);
    const struct {
        double shift;  // along each barb, in shares of its length 60; < 0 runs past the tip
        size_t heads;
    } cases[] = {{-0.29, 1}, {-0.31, 0}, {0.42, 1}, {0.44, 0}};
    for (const auto& c : cases) {
        const PointF s1 = polar(tip, 205, 60 * c.shift);
        const PointF s2 = polar(tip, 155, 60 * c.shift);
        const LinesFVector segments{SHAFT, LineF(s1, polar(s1, 205, 60)), LineF(s2, polar(s2, 155, 60))};
        ArrowParts parts;
        ASSERT_TRUE(classifySegments(segments, PARAMETERS, parts));
        EXPECT_EQ(parts.heads.size(), c.heads) << c.shift;
    }
}

TEST(HeadPairing, ShaftsAreLongAndParallelToTheLongest)
{
    const struct {
        LineF other;
        size_t shafts;
    } cases[] = {
        {LineF(PointF(0, 30), PointF(213, 30)), 2},                    // 0.71 of 300
        {LineF(PointF(0, 30), PointF(207, 30)), 1},                    // 0.69
        {LineF(PointF(0, 30), polar(PointF(0, 30), 14, 250)), 2},
        {LineF(PointF(0, 30), polar(PointF(0, 30), 16, 250)), 1},
    };
    for (const auto& c : cases) {
        ArrowParts parts;
        ASSERT_TRUE(classifySegments({SHAFT, c.other}, PARAMETERS, parts));
        EXPECT_EQ(parts.shafts.size(), c.shafts);
        EXPECT_EQ(parts.leftovers.size(), 2 - c.shafts);
        EXPECT_THAT(parts.shafts[0].getStartPoint(), PointNear(SHAFT.getStartPoint(), 0));  // the longest first
    }
}

TEST(HeadPairing, TipsNearAShaftLineAreChosen)
{
    // The squared distance of the tip from the shaft's line is compared with 0.4 × the
    // mean shaft length (120) as a number: a tip 10.9 off is taken (118.8), 11.0 is not.
    const struct {
        float offset;
        size_t heads;
    } cases[] = {{10.9f, 1}, {11.0f, 0}, {-10.9f, 1}, {0, 1}};
    for (const auto& c : cases) {
        ArrowParts parts;
        ASSERT_TRUE(classifySegments(shaftAndV(PointF(300, c.offset), 50), PARAMETERS, parts));
        EXPECT_EQ(parts.heads.size(), c.heads) << c.offset;
    }
}

TEST(HeadPairing, ASegmentServesOneHead)
{
    // Three barbs at one tip: the best pair wins and the third is left over.
    const PointF tip(300, 0);
    const LinesFVector segments{SHAFT, LineF(polar(tip, 205, 60), tip), LineF(tip, polar(tip, 155, 60)),
                                LineF(tip, polar(tip, 170, 55))};
    ArrowParts parts;
    ASSERT_TRUE(classifySegments(segments, PARAMETERS, parts));
    EXPECT_EQ(parts.heads.size(), 1u);
    EXPECT_EQ(parts.leftovers.size(), 1u);
}

TEST(HeadPairing, NoSegmentOfLengthPointOne)
{
    ArrowParts parts;
    EXPECT_FALSE(classifySegments({}, PARAMETERS, parts));
    EXPECT_FALSE(classifySegments({LineF(PointF(0, 0), PointF(0.09f, 0))}, PARAMETERS, parts));
    EXPECT_TRUE(parts.shafts.empty());
    EXPECT_TRUE(classifySegments({LineF(PointF(0, 0), PointF(0.11f, 0))}, PARAMETERS, parts));
    EXPECT_EQ(parts.shafts.size(), 1u);
    EXPECT_TRUE(parts.heads.empty());
}

} // namespace
