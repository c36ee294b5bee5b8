/*
 * Tests calloutTail, which turns a tail component into an ordered point list relative to the body
 * centre, and tailSweep, the angle the tail's base spans seen from that centre. Triangle tails are
 * rotated so the point farthest from the centre sits in the middle. Open tails keep their drawn
 * order. Malformed inputs give an empty list.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "ComplexComponents.h"
#include "geometry/Constants.h"
#include "recognition/analysis/complex/CalloutTail.h"
#include "support/GeometryMatchers.h"

using Vek::PointF;
using Vek::PointFVector;
using namespace Vek::Recognition;
using namespace Vek::Recognition::ShapeAnalysis;
using namespace Vek::Recognition::Testing;
using Vek::Testing::PointsNear;

namespace {

// The base ends are about 31.6 from CENTRE and TIP is about 60.2, so TIP is the farthest point.
const PointF CENTRE(0, 0);
const PointF BASE_A(-10, 30);
const PointF BASE_B(10, 30);
const PointF TIP(5, 60);

TEST(CalloutTail, TriangleTurnsItsFarthestPointIntoTheMiddle)
{
    // The first two orders are rotations of one cycle, and the third runs the other way round.
    // That is why either base end may come first.
    const PointFVector drawnOrders[] = {{BASE_A, BASE_B, TIP}, {TIP, BASE_A, BASE_B}, {BASE_A, TIP, BASE_B}};
    for (ShapeType type : {Triangle, Triangle_Equilateral, Triangle_Isosceles, Triangle_RightAngled,
                           Triangle_RightAngled_Isosceles}) {
        for (const PointFVector& drawn : drawnOrders) {
            const PointFVector tail = calloutTail(shape(type, drawn), CENTRE);
            ASSERT_EQ(tail.size(), 3u) << ShapeInfo::nameByType(type);
            EXPECT_THAT(tail[1], Vek::Testing::PointNear(TIP, 1e-5f)) << ShapeInfo::nameByType(type);
            // Turned, not reordered: the cyclic order is kept.
            EXPECT_TRUE((tail[0] == BASE_A && tail[2] == BASE_B) || (tail[0] == BASE_B && tail[2] == BASE_A));
        }
    }
}

TEST(CalloutTail, OpenTailsKeepTheirOrder)
{
    // Even with an end point farther from the body than the middle one.
    const PointFVector far = {PointF(0, 100), PointF(5, 60), PointF(10, 30)};
    // The end at (0, 100) is farther than the middle point, yet Angle and Tick keep the order as
    // drawn.
    EXPECT_THAT(calloutTail(shape(Angle, far), CENTRE), PointsNear(far, 0.0f));
    EXPECT_THAT(calloutTail(shape(Tick, far), CENTRE), PointsNear(far, 0.0f));
    // An arc's fourth point (its centre) is not part of the tail.
    const PointFVector arc = {PointF(-10, 30), PointF(0, 40), PointF(10, 30), PointF(0, 30)};
    EXPECT_THAT(calloutTail(shape(Arc, arc), CENTRE), PointsNear(PointFVector(arc.begin(), arc.begin() + 3), 0.0f));
}

TEST(CalloutTail, RefusesWhatIsNoTail)
{
    EXPECT_TRUE(calloutTail(shape(Rect, box(0, 0, 10, 10)), CENTRE).empty());
    EXPECT_TRUE(calloutTail(shape(Line, {PointF(0, 0), PointF(10, 0)}), CENTRE).empty());
    // A NaN in the tail's points refuses the tail, and so does a NaN centre.
    EXPECT_TRUE(calloutTail(shape(Angle, {PointF(0, 0), PointF(NaN, 5), PointF(10, 0)}), CENTRE).empty());
    EXPECT_TRUE(calloutTail(shape(Angle, {BASE_A, TIP, BASE_B}), PointF(NaN, 0)).empty());
}

struct SweepCase {
    std::string name;
    PointFVector tail;
    float expected;
};

TEST(TailSweep, MeasuredInTheTailsTurnSoTheDrawingOrderDoesNotMatter)
{
    // Each base end lies 10 off the axis at distance 30, so the base spans 2·atan(1/3) ≈ 0.6435
    // rad from the centre. A tip on the centre's side gives 2π minus that. A collinear tip, a
    // zero-width base or only two points each give 2π.
    const float outward = 2 * std::atan(10.0f / 30.0f);
    const SweepCase cases[] = {
        {"tip away from the centre", {BASE_A, TIP, BASE_B}, outward},
        {"the same drawn the other way", {BASE_B, TIP, BASE_A}, outward},
        {"tip back over the centre", {BASE_A, PointF(0, 10), BASE_B}, Vek::TWO_PI_F - outward},
        {"tip on the base line", {BASE_A, PointF(30, 30), BASE_B}, Vek::TWO_PI_F},
        {"base of no width", {BASE_A, TIP, BASE_A}, Vek::TWO_PI_F},
        {"two points", {BASE_A, TIP}, Vek::TWO_PI_F},
    };
    // Compared within 1e-5.
    for (const SweepCase& c : cases)
        EXPECT_NEAR(tailSweep(CENTRE, c.tail), c.expected, 1e-5f) << c.name;
}

} // namespace
