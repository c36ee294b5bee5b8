#include <gtest/gtest.h>

#include "recognition/analysis/arrows/HeadFitsBody.h"

using Vek::LineF;
using Vek::PointF;
using namespace Vek::Recognition::SmartLines::ArrowAnalyzers;

namespace {

// A body 20 wide along +x, its head's tip at (260, 0).
const LineF S0(PointF(0, -10), PointF(200, -10));
const LineF S1(PointF(0, 10), PointF(200, 10));

ArrowHead headWithBarbs(float y1, float y2) { return ArrowHead(PointF(200, y1), PointF(260, 0), PointF(200, y2)); }

TEST(HeadFitsBody, HeadBarbsBeyondTheSidesAndOutOfTheWidenedBand)
{
    // With factor 1.3 the band reaches 13 from the axis; the strips 100 from the sides.
    const struct {
        float y1, y2;
        float tolerance;
        bool fits;
        const char* why;
    } cases[] = {
        {-40, 40, 100, true, "a wide head"},
        {40, -40, 100, true, "barbs in either order"},
        {-8, 8, 100, false, "barbs inside the body"},
        {-40, -30, 100, false, "both barbs on one side"},
        {-12, 12, 100, false, "both barbs inside the band"},
        {-12, 14, 100, true, "one barb out of the band"},
        {-40, 40, 29, false, "barbs 30 from the sides, strip 29"},
        {-40, 40, 31, true, "barbs 30 from the sides, strip 31"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(headFitsBody(S0, S1, headWithBarbs(c.y1, c.y2), c.tolerance, true, 1.3f), c.fits) << c.why;
}

TEST(HeadFitsBody, NotchBarbsOnTheSides)
{
    const ArrowHead notch(PointF(0, -10), PointF(30, 0), PointF(0, 10));
    EXPECT_TRUE(headFitsBody(S0, S1, notch, 5, false, 0.15f));
    EXPECT_TRUE(headFitsBody(S0, S1, ArrowHead(notch.barb2, notch.tip, notch.barb1), 5, false, 0.15f));
    // A barb inside the body belongs to the far side by the side rule, so it must lie
    // within that side's strip (16 away here); far barbs never fit.
    const ArrowHead inside(PointF(0, -6), PointF(30, 0), PointF(0, 6));
    EXPECT_FALSE(headFitsBody(S0, S1, inside, 5, false, 0.15f));
    EXPECT_TRUE(headFitsBody(S0, S1, inside, 17, false, 0.15f));
    EXPECT_FALSE(headFitsBody(S0, S1, ArrowHead(PointF(0, -200), PointF(30, 0), PointF(0, 200)), 100, false, 0.15f));
}

TEST(HeadFitsBody, TipOnASideDecidesByTheDistancesAlone)
{
    // A tip within 1.0 of s0's line passes when a barb leans over to s1.
    EXPECT_TRUE(headFitsBody(S0, S1, ArrowHead(PointF(200, 10), PointF(260, -10.5f), PointF(200, -60)), 100, true, 1.3f));
    EXPECT_FALSE(
        headFitsBody(S0, S1, ArrowHead(PointF(200, -40), PointF(260, -10.5f), PointF(200, -60)), 100, true, 1.3f));
    // Likewise for s1's line.
    EXPECT_TRUE(headFitsBody(S0, S1, ArrowHead(PointF(200, 40), PointF(260, 10.5f), PointF(200, -30)), 100, true, 1.3f));
    EXPECT_FALSE(headFitsBody(S0, S1, ArrowHead(PointF(200, 40), PointF(260, 9.5f), PointF(200, 60)), 100, true, 1.3f));
}

} // namespace
