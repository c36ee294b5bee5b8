/*
 * Tests the box-building helpers of the complex callout analysis. turnedBox boxes points along
 * axes turned by a given angle. rectCalloutBody maps a recognized body ShapeInfo to the four box
 * corners, choosing the method by shape type. isRectCalloutBodyType decides which types count as
 * bodies. In the tables an empty expected list means a refusal, which PointsNear only matches
 * against an empty result.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ComplexComponents.h"
#include "geometry/ShapePropertiesBase.h"
#include "recognition/analysis/complex/CalloutBody.h"
#include "support/GeometryMatchers.h"

using Vek::PointF;
using Vek::PointFVector;
using namespace Vek::Recognition;
using namespace Vek::Recognition::ShapeAnalysis;
using namespace Vek::Recognition::Testing;
using Vek::Testing::PointsNear;

namespace {

// points is taken by value, so the caller's vector is left unchanged and the copy is turned about
// the origin.
PointFVector turned(PointFVector points, double angle)
{
    ShapePropertiesBase::rotatePoints(points, PointF(), angle);
    return points;
}

TEST(TurnedBox, AtAngleZeroIsTheAxisBoxFromItsTopLeftCorner)
{
    // For (1, 2), (5, 1) and (4, 6) the extents are x from 1 to 5 and y from 1 to 6, so the result
    // is box(1, 1, 5, 6), starting at its top-left corner.
    EXPECT_THAT(turnedBox({PointF(1, 2), PointF(5, 1), PointF(4, 6)}, 0.0f),
                PointsNear(box(1, 1, 5, 6), 1e-5f));
}

TEST(TurnedBox, BoxesThePointsAlongTheTurnedAxes)
{
    // A square standing on a corner is its own box at 45°, corner for corner.
    const PointFVector diamond = {PointF(0, -10), PointF(10, 0), PointF(0, 10), PointF(-10, 0)};
    // 0.7853982 is π/4.
    EXPECT_THAT(turnedBox(diamond, 0.7853982f), PointsNear(diamond, 1e-4f));
    // Any box turned by an angle comes back as itself at that angle.
    const PointFVector tilted = turned(box(100, 40, 180, 90), 0.5);
    EXPECT_THAT(turnedBox(tilted, 0.5f), PointsNear(tilted, 1e-3f));
}

TEST(TurnedBox, RefusesWhatItCannotBox)
{
    // An empty input, a NaN coordinate and a NaN angle each give an empty result.
    EXPECT_TRUE(turnedBox({}, 0.0f).empty());
    EXPECT_TRUE(turnedBox({PointF(0, 0), PointF(NaN, 1)}, 0.0f).empty());
    EXPECT_TRUE(turnedBox({PointF(0, 0), PointF(1, 1)}, NaN).empty());
}

struct BodyCase {
    std::string name;
    ShapeInfo body;
    PointFVector expected;  // empty: refused
};

TEST(RectCalloutBody, CornersByBodyType)
{
    const PointFVector rect = box(0, 0, 100, 60);
    const PointFVector diamond = {PointF(50, 0), PointF(100, 50), PointF(50, 100), PointF(0, 50)};
    // The longer side P0→P1 runs along +x: the box is turned by acos(−1) = π, so its
    // corners start at the far (right, bottom) corner.
    const PointFVector parallelogram = {PointF(0, 0), PointF(100, 0), PointF(120, 50), PointF(20, 50)};
    const PointFVector trapezium = {PointF(0, 0), PointF(100, 0), PointF(80, 40), PointF(20, 40)};
    const double tilt = 0.4;
    // Right-angled trapezium: parallel sides P0→P3 and P1→P2; the shorter is stretched.
    const PointFVector longFirst = {PointF(0, 0), PointF(0, 50), PointF(60, 50), PointF(100, 0)};
    const PointFVector longSecond = {PointF(0, 0), PointF(0, 50), PointF(100, 50), PointF(60, 0)};
    const PointFVector squared = {PointF(0, 0), PointF(0, 50), PointF(100, 50), PointF(100, 0)};

    // The isosceles-trapezium rows pass their tilt as the third ShapeInfo argument. The expected
    // box turns with it, so that angle is the one used. In longFirst the parallel sides are P0→P3
    // (100) and P1→P2 (60). Stretching the shorter one to 100 moves P2 to (100, 50). In longSecond
    // P0→P3 is the short side, so P3 moves to (100, 0). Both end as the same box. When a parallel
    // side shrinks to a point, the input is refused.
    const BodyCase cases[] = {
        {"rect as it is", shape(Rect, rect), rect},
        {"square as it is", shape(Square, box(0, 0, 60, 60)), box(0, 0, 60, 60)},
        {"diamond turned by 45°", shape(Diamond, diamond), diamond},
        {"parallelogram boxed along its longer side", shape(Parallelogram, parallelogram),
         {PointF(120, 50), PointF(0, 50), PointF(0, 0), PointF(120, 0)}},
        {"isosceles trapezium boxed at its own angle", ShapeInfo(Isosceles_Trapezium, trapezium, 0.0f, 1.0f),
         box(0, 0, 100, 40)},
        {"tilted isosceles trapezium", ShapeInfo(Isosceles_Trapezium, turned(trapezium, tilt), float(tilt), 1.0f),
         turned(box(0, 0, 100, 40), tilt)},
        {"right-angled trapezium, P1P2 stretched", shape(RightAngled_Trapezium, longFirst), squared},
        {"right-angled trapezium, P0P3 stretched", shape(RightAngled_Trapezium, longSecond), squared},
        {"right-angled trapezium with P3 on P0", shape(RightAngled_Trapezium, {PointF(0, 0), PointF(0, 50),
                                                                               PointF(60, 50), PointF(0, 0)}),
         {}},
        {"right-angled trapezium with P2 on P1", shape(RightAngled_Trapezium, {PointF(0, 0), PointF(0, 50),
                                                                               PointF(0, 50), PointF(100, 0)}),
         {}},
        {"delay: no properties, no points", shape(FlowchartDelay, rect), {}},
        {"rect of three points", shape(Rect, {PointF(0, 0), PointF(1, 0), PointF(1, 1)}), {}},
        {"rect with a NaN corner", shape(Rect, {PointF(0, 0), PointF(NaN, 0), PointF(1, 1), PointF(0, 1)}), {}},
        {"circle is no body", circle(PointF(50, 50), 20), {}},
    };
    // Corners are compared within 1e-3 and in order, so the corner the box starts from matters.
    for (const BodyCase& c : cases)
        EXPECT_THAT(rectCalloutBody(c.body), PointsNear(c.expected, 1e-3f)) << c.name;
}

TEST(RectCalloutBody, BodyTypes)
{
    // FlowchartDelay counts as a body type even though rectCalloutBody refuses a delay that has no
    // properties.
    for (ShapeType t : {Rect, Square, RightAngled_Trapezium, Diamond, Parallelogram, Isosceles_Trapezium, FlowchartDelay})
        EXPECT_TRUE(isRectCalloutBodyType(t)) << ShapeInfo::nameByType(t);
    for (ShapeType t : {Circle, Ellipse, Trapezium, Triangle, Angle, Unknown})
        EXPECT_FALSE(isRectCalloutBodyType(t)) << ShapeInfo::nameByType(t);
}

} // namespace
