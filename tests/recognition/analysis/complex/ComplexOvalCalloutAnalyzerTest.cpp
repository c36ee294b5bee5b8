/*
 * Tests ComplexOvalCalloutAnalyzer. It pairs a circle or ellipse body with a single tail component
 * and yields an OvalCallout_Fusion whose points are ovalCalloutPoints of the ellipse corners and
 * the drawn tip. A table of geometric cases shows which tails are accepted. Degenerate inputs must
 * give nothing. The combination keys and needed types must match the pairs it handles.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "ComplexComponents.h"
#include "recognition/analysis/complex/ComplexOvalCalloutAnalyzer.h"
#include "recognition/analysis/complex/OvalCalloutGeometry.h"
#include "support/GeometryMatchers.h"

using Vek::PointF;
using Vek::PointFVector;
using namespace Vek::Recognition;
using namespace Vek::Recognition::ShapeAnalysis;
using namespace Vek::Recognition::Testing;
using Vek::Testing::PointsNear;

namespace {

// Ellipse about (300, 200) with half-axes 100 along x and 60 along y; grown by half it
// reaches y = 290 below the centre.
// (A function: a ShapeInfo made before main might not find its properties yet.)
const PointF C(300, 200);
ShapeInfo body() { return ellipse(C, 100, 60); }

// Each call uses a fresh analyzer, so no state carries over between cases.
ShapeInfoVector analyze(const ShapeInfoVector& components)
{
    ComplexOvalCalloutAnalyzer analyzer;
    return analyzer.analyze(components);
}

TEST(ComplexOvalCalloutAnalyzer, EllipseAndTailGiveTheCalloutThroughTheDrawnTip)
{
    // The base sits at y = 255, inside the grown ellipse, and the tip at y = 330 lies outside the
    // body.
    const ShapeInfo tail = angleTail(PointF(285, 255), PointF(310, 330), PointF(315, 255));
    const PointFVector expected = ovalCalloutPoints(ellipseCorners(C, 100, 60), PointF(310, 330));
    ASSERT_EQ(expected.size(), 7u);
    // Both component orders must give the same single shape with relevance exactly 1.
    for (const ShapeInfoVector& components : {ShapeInfoVector{body(), tail}, ShapeInfoVector{tail, body()}}) {
        const ShapeInfoVector result = analyze(components);
        ASSERT_EQ(result.size(), 1u);
        EXPECT_EQ(result[0].getShapeType(), OvalCallout_Fusion);
        EXPECT_FLOAT_EQ(result[0].getRelevance(), 1.0f);
        EXPECT_THAT(result[0].getRecognizedPoints(), PointsNear(expected, 1e-3f));
    }
    // A circle body and a triangle tail (tip listed first) as well.
    const ShapeInfo triangle = shape(Triangle, {PointF(300, 330), PointF(290, 255), PointF(310, 255)});
    // A circle of radius 60 is accepted as a body too, with the tip listed first in the triangle.
    EXPECT_EQ(analyze({circle(C, 60), triangle}).size(), 1u);
}

struct RuleCase {
    std::string name;
    ShapeInfo tail;
    bool accepted;
};

TEST(ComplexOvalCalloutAnalyzer, GeometricRules)
{
    // Growing the body by half gives half-axes of 150 and 90, so the base at y = 288 lies inside
    // and at y = 292 outside. In the next pair the base ends sit 50 to each side and 5 below or
    // above the centre: 2·atan(5/50) ≈ 11.4°, which makes 180 − 11.4 ≈ 169° or 180 + 11.4 ≈ 191°.
    // The width pair is 374.5 − 225.5 = 149 against 151. The tip pair is 389 − 240 = 149 against
    // 151.
    const RuleCase cases[] = {
        {"tip inside the ellipse", angleTail(PointF(285, 200), PointF(300, 250), PointF(315, 200)), false},
        {"base inside the grown ellipse", angleTail(PointF(290, 288), PointF(300, 340), PointF(310, 288)), true},
        {"base outside the grown ellipse", angleTail(PointF(290, 292), PointF(300, 340), PointF(310, 292)), false},
        {"base spanning 169° seen from the centre", angleTail(PointF(250, 205), PointF(300, 270), PointF(350, 205)),
         true},
        {"base spanning 191°, the tip back over the centre",
         angleTail(PointF(250, 195), PointF(300, 270), PointF(350, 195)), false},
        {"base 149 wide", angleTail(PointF(225.5f, 240), PointF(300, 300), PointF(374.5f, 240)), true},
        {"base 151 wide", angleTail(PointF(224.5f, 240), PointF(300, 300), PointF(375.5f, 240)), false},
        {"tip 149 off the base", angleTail(PointF(290, 240), PointF(300, 389), PointF(310, 240)), true},
        {"tip 151 off the base", angleTail(PointF(290, 240), PointF(300, 391), PointF(310, 240)), false},
        // The base's midpoint is 0.889 inside (squared 0.790); the tip must be at least
        // 0.790 / 12.7 off in squared value: 67.07 below the centre.
        {"tip standing out", angleTail(PointF(280, 220), PointF(300, 267.6f), PointF(320, 220)), true},
        {"tip hardly off the ellipse", angleTail(PointF(280, 220), PointF(300, 266.5f), PointF(320, 220)), false},
    };
    // An accepted tail gives exactly one shape, and a rejected one gives none.
    for (const RuleCase& c : cases)
        EXPECT_EQ(analyze({body(), c.tail}).size(), c.accepted ? 1u : 0u) << c.name;
}

TEST(ComplexOvalCalloutAnalyzer, DegenerateComponentsGiveNothing)
{
    const ShapeInfo tail = angleTail(PointF(285, 255), PointF(310, 330), PointF(315, 255));
    const struct {
        std::string name;
        ShapeInfoVector components;
    } cases[] = {
        {"nothing", {}},
        {"ellipse alone", {body()}},
        {"rectangle body", {shape(Rect, box(200, 140, 400, 260)), tail}},
        {"three components", {body(), tail, tail}},
        {"ellipse without height", {shape(Ellipse, ellipseCorners(C, 100, 0)), tail}},
        {"ellipse of one point", {shape(Ellipse, ellipseCorners(C, 0, 0)), tail}},
        {"collinear tail", {body(), angleTail(PointF(300, 255), PointF(300, 330), PointF(300, 280))}},
        {"tail of one point", {body(), angleTail(PointF(300, 330), PointF(300, 330), PointF(300, 330))}},
        {"NaN ellipse", {circle(PointF(NaN, 200), 60), tail}},
        {"NaN tail", {body(), angleTail(PointF(285, 255), PointF(310, NaN), PointF(315, 255))}},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(analyze(c.components).empty()) << c.name;
    ComplexOvalCalloutAnalyzer analyzer;
    // makeShape called directly on a zero-height ellipse also returns an invalid ShapeInfo, not
    // only analyze.
    EXPECT_FALSE(analyzer.makeShape({shape(Ellipse, ellipseCorners(C, 100, 0)), tail}).isValid());
}

TEST(ComplexOvalCalloutAnalyzer, CombinationsPairCircleOrEllipseWithOneTail)
{
    ComplexOvalCalloutAnalyzer analyzer;
    const CombinationKeySet& keys = analyzer.combinations();
    EXPECT_EQ(keys.count(combinationKey(ShapeTypeVector{Circle, Angle})), 1u);
    EXPECT_EQ(keys.count(combinationKey(ShapeTypeVector{Ellipse, Triangle_Equilateral})), 1u);
    EXPECT_EQ(keys.count(combinationKey(ShapeTypeVector{Ellipse, Tick})), 1u);
    EXPECT_EQ(keys.count(combinationKey(ShapeTypeVector{Rect, Angle})), 0u);
    EXPECT_EQ(keys.count(combinationKey(ShapeTypeVector{Ellipse, Ellipse})), 0u);
    // 2 bodies × 8 tail types (Angle, five triangle types, Tick, Arc) = 16 keys.
    EXPECT_EQ(keys.size(), 16u);
    EXPECT_EQ(analyzer.neededTypes(),
              (ShapeTypeSet{Circle, Ellipse, Angle, Triangle, Triangle_Equilateral, Triangle_Isosceles,
                            Triangle_RightAngled, Triangle_RightAngled_Isosceles, Tick, Arc}));
}

} // namespace
