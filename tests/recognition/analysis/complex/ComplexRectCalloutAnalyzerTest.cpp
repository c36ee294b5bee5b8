/*
 * Exercises an analyzer that fuses a four-cornered body and an angle-, triangle-, tick- or
 * arc-typed tail into one seven-point RectCallout_Fusion shape. Each test builds components with
 * the shared helpers (shape, angleTail, box), runs analyze at a chosen density and checks how many
 * shapes come back and their points. The expected points are the body's corners turned so that the
 * side the tail crosses runs from the last corner back to the first, then base points at that
 * side's thirds with the tip between them. The rules probed are a density-scaled tail length
 * floor, a grown body box, the base width and sweep, a tail length ceiling, degenerate input, and
 * the combination keys and needed types.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "ComplexComponents.h"
#include "geometry/ShapePropertiesBase.h"
#include "recognition/analysis/complex/ComplexRectCalloutAnalyzer.h"
#include "support/GeometryMatchers.h"

using Vek::PointF;
using Vek::PointFVector;
using namespace Vek::Recognition;
using namespace Vek::Recognition::ShapeAnalysis;
using namespace Vek::Recognition::Testing;
using Vek::Testing::PointNear;
using Vek::Testing::PointsNear;

namespace {

// The body of most cases: 200 × 120 with its centre at (100, 60).
const PointFVector BODY = box(0, 0, 200, 120);

// A new analyzer for each call, given the density before analysing, so no case inherits another
// case's setting.
ShapeInfoVector analyze(const ShapeInfoVector& components, float ppi = 160)
{
    ComplexRectCalloutAnalyzer analyzer;
    analyzer.setPPI(ppi);
    return analyzer.analyze(components);
}

// The callout's points: the body turned so that the crossed side closes it, then that
// side's points at 2/3 and 1/3, with the tip between them.
PointFVector calloutPoints(const PointFVector& turnedBody, const PointF& tip)
{
    PointFVector p = turnedBody;
    // The first base point lies two thirds of the way from P0 to P3. With P0 (0, 120) and P3 (200,
    // 120) this gives (133.3, 120), which the end of the first test pins down.
    p.push_back(turnedBody[0] * 0.3333f + turnedBody[3] * 0.6667f);
    p.push_back(tip);
    p.push_back(turnedBody[0] * 0.6667f + turnedBody[3] * 0.3333f);
    return p;
}

// The tail's base ends (90, 118) and (115, 121) straddle the bottom side y = 120, and its tip
// (110, 190) lies below the body.
TEST(ComplexRectCalloutAnalyzer, RectangleAndVTailGiveTheCalloutWithItsBaseAtThirdsOfTheCrossedSide)
{
    const ShapeInfo rect = shape(Rect, BODY);
    const ShapeInfo tail = angleTail(PointF(90, 118), PointF(110, 190), PointF(115, 121));
    // The bottom side B2 → B3 is crossed: B3 comes first.
    const PointFVector expected = calloutPoints(
        {PointF(0, 120), PointF(0, 0), PointF(200, 0), PointF(200, 120)}, PointF(110, 190));
    // Both component orders must give the same callout, so the analyzer tells body from tail by
    // type, not by position in the vector.
    for (const ShapeInfoVector& components : {ShapeInfoVector{rect, tail}, ShapeInfoVector{tail, rect}}) {
        const ShapeInfoVector result = analyze(components);
        ASSERT_EQ(result.size(), 1u);
        EXPECT_EQ(result[0].getShapeType(), RectCallout_Fusion);
        EXPECT_FLOAT_EQ(result[0].getRelevance(), 1.0f);
        EXPECT_THAT(result[0].getRecognizedPoints(), PointsNear(expected, 0.01f));
    }
    // These two checks pin the helper's own arithmetic, independent of the analyzer.
    EXPECT_THAT(expected[4], PointNear(PointF(133.33f, 120), 0.02f));
    EXPECT_THAT(expected[6], PointNear(PointF(66.67f, 120), 0.02f));
}

// The bottom side is covered by the first test. Here the tail crosses each of the other three
// sides in turn.
TEST(ComplexRectCalloutAnalyzer, TheCrossedSideClosesTheBodyOnEverySide)
{
    const struct {
        std::string side;
        ShapeInfo tail;
        PointFVector turnedBody;
    } cases[] = {
        {"top", angleTail(PointF(90, 0), PointF(100, -60), PointF(110, 0)), {PointF(200, 0), PointF(200, 120),
                                                                            PointF(0, 120), PointF(0, 0)}},
        {"right", angleTail(PointF(200, 50), PointF(260, 60), PointF(200, 70)), {PointF(200, 120), PointF(0, 120),
                                                                                 PointF(0, 0), PointF(200, 0)}},
        {"left", angleTail(PointF(0, 50), PointF(-60, 60), PointF(0, 70)), box(0, 0, 200, 120)},
    };
    // For "left" the crossed side is B3 → B0, which already closes the box, so the expected
    // corners are the body unturned.
    for (const auto& c : cases) {
        const ShapeInfoVector result = analyze({shape(Rect, BODY), c.tail});
        ASSERT_EQ(result.size(), 1u) << c.side;
        // The tip is the tail's middle recognized point, and the callout keeps it as it is.
        const PointF tip = c.tail.getRecognizedPoints()[1];
        EXPECT_THAT(result[0].getRecognizedPoints(), PointsNear(calloutPoints(c.turnedBody, tip), 0.01f)) << c.side;
    }
}

// One tail tried against the shared body. accepted says whether exactly one callout is expected.
struct RuleCase {
    std::string name;
    ShapeInfo tail;
    bool accepted;
};

TEST(ComplexRectCalloutAnalyzer, GeometricRules)
{
    // At PPI 160 a tail must be 18.88 long. The body grown by 0.24 of its diagonals spans
    // (−48, −28.8) to (248, 148.8). The bottom side is 200 long, the right one 120.
    const RuleCase cases[] = {
        {"tail 19.3 long", angleTail(PointF(90, 120), PointF(100, 139.3f), PointF(110, 120)), true},
        {"tail 18.5 long", angleTail(PointF(90, 120), PointF(100, 138.5f), PointF(110, 120)), false},
        {"tip inside the body", angleTail(PointF(90, 140), PointF(100, 100), PointF(110, 140)), false},
        {"base end inside the grown body", angleTail(PointF(90, 148), PointF(100, 250), PointF(110, 120)), true},
        {"base end outside the grown body", angleTail(PointF(90, 150), PointF(100, 250), PointF(110, 120)), false},
        {"tip pointing away", angleTail(PointF(30, 148), PointF(100, 175), PointF(170, 148)), true},
        {"tip pointing back over the body", angleTail(PointF(30, 148), PointF(100, 121), PointF(170, 148)), false},
        {"base 159 wide on a side of 200", angleTail(PointF(20.5f, 125), PointF(100, 200), PointF(179.5f, 125)), true},
        {"base 161 wide on a side of 200", angleTail(PointF(19.5f, 125), PointF(100, 200), PointF(180.5f, 125)), false},
        {"tail 239 long through a side of 120", angleTail(PointF(205, 50), PointF(444, 60), PointF(205, 70)), true},
        {"tail 241 long through a side of 120", angleTail(PointF(205, 50), PointF(446, 60), PointF(205, 70)), false},
    };
    // The pairs of cases bracket each limit. A tail 19.3 or 18.5 long, measured from the base
    // midpoint (100, 120), brackets 18.88. Widths of 159 and 161 bracket 0.8 × 200 = 160. Lengths
    // of 239 and 241 bracket 2 × 120 = 240.
    for (const RuleCase& c : cases)
        EXPECT_EQ(analyze({shape(Rect, BODY), c.tail}).size(), c.accepted ? 1u : 0u) << c.name;
}

// From (50, 50) the base ends lie at offsets (−65, 1) and (10, 1), at about 179.1° and 5.7°. The
// short way between them is 173.4°, and the span that counts is the other way round, 360 − 173.4 =
// 186.6°.
TEST(ComplexRectCalloutAnalyzer, BaseSweepLimit)
{
    // A square of 100 about (50, 50) and a wide base just below its centre, the tip back
    // above: seen from the centre the base spans 186.6° (accepted) or, 2 lower, 199.3°
    // (beyond 3.45 rad = 197.7°).
    const ShapeInfo body = shape(Square, box(0, 0, 100, 100));
    EXPECT_EQ(analyze({body, angleTail(PointF(-15, 51), PointF(20, -10), PointF(60, 51))}).size(), 1u);
    EXPECT_EQ(analyze({body, angleTail(PointF(-15, 53), PointF(20, -10), PointF(60, 53))}).size(), 0u);
}

TEST(ComplexRectCalloutAnalyzer, TriangleTailIsTurnedSoItsTipLeadsTheWay)
{
    const PointFVector expected =
        calloutPoints({PointF(0, 120), PointF(0, 0), PointF(200, 0), PointF(200, 120)}, PointF(110, 190));
    // The tip (110, 190) is drawn last in one order and first in the other. Both must give the
    // same points, so the tip is found by the analyzer rather than read from the vertex order.
    for (const PointFVector& drawn : {PointFVector{PointF(90, 118), PointF(115, 121), PointF(110, 190)},
                                      PointFVector{PointF(110, 190), PointF(90, 118), PointF(115, 121)}}) {
        const ShapeInfoVector result = analyze({shape(Rect, BODY), shape(Triangle_Isosceles, drawn)});
        ASSERT_EQ(result.size(), 1u);
        EXPECT_THAT(result[0].getRecognizedPoints(), PointsNear(expected, 0.01f));
    }
}

TEST(ComplexRectCalloutAnalyzer, TurnedBoxBodiesReachedByCallingTheAnalyzer)
{
    // These bodies add nothing to a combination key, so the scene never hands them over.
    const ShapeInfo tail = angleTail(PointF(45, 100), PointF(50, 160), PointF(55, 100));
    const PointFVector trapezium = {PointF(0, 0), PointF(100, 0), PointF(80, 100), PointF(20, 100)};
    const struct {
        std::string name;
        ShapeInfo body;
        ShapeInfo tail;
        PointFVector corners;  // the body as the callout's box, before turning
    } cases[] = {
        {"diamond", shape(Diamond, {PointF(50, 0), PointF(100, 50), PointF(50, 100), PointF(0, 50)}), tail,
         {PointF(50, 0), PointF(100, 50), PointF(50, 100), PointF(0, 50)}},
        // Its longer side runs along +x: boxed at π.
        {"parallelogram", shape(Parallelogram, {PointF(0, 0), PointF(100, 0), PointF(120, 60), PointF(20, 60)}),
         angleTail(PointF(45, 60), PointF(50, 120), PointF(55, 60)),
         {PointF(120, 60), PointF(0, 60), PointF(0, 0), PointF(120, 0)}},
        {"isosceles trapezium", ShapeInfo(Isosceles_Trapezium, trapezium, 0.0f, 1.0f), tail, box(0, 0, 100, 100)},
        {"right-angled trapezium",
         shape(RightAngled_Trapezium, {PointF(0, 0), PointF(0, 100), PointF(60, 100), PointF(100, 0)}), tail,
         {PointF(0, 0), PointF(0, 100), PointF(100, 100), PointF(100, 0)}},
    };
    for (const auto& c : cases) {
        ComplexRectCalloutAnalyzer analyzer;
        analyzer.setPPI(160);
        // matchesCombination accepts these bodies even though the key set never yields them.
        EXPECT_TRUE(analyzer.matchesCombination({c.body, c.tail})) << c.name;
        const ShapeInfoVector result = analyzer.analyze({c.body, c.tail});
        ASSERT_EQ(result.size(), 1u) << c.name;
        const PointFVector p = result[0].getRecognizedPoints();
        ASSERT_EQ(p.size(), 7u) << c.name;
        // The corners are the box's, and the tail leaves through the closing side at its thirds.
        for (const PointF& corner : PointFVector(p.begin(), p.begin() + 4)) {
            bool found = false;
            for (const PointF& q : c.corners)
                found = found || corner.distanceTo(q) < 0.01f;
            EXPECT_TRUE(found) << c.name << ": " << corner.x << ", " << corner.y;
        }
        // The first base point must sit at two thirds of the closing side from p[0] to p[3], as in
        // the rectangle cases.
        EXPECT_THAT(p[4], PointNear(p[0] * 0.3333f + p[3] * 0.6667f, 0.01f)) << c.name;
        // A tolerance of zero: the tip is passed through unchanged.
        EXPECT_THAT(p[5], PointNear(c.tail.getRecognizedPoints()[1], 0.0f)) << c.name;
    }
    // A delay body has no properties and so no corners.
    ComplexRectCalloutAnalyzer analyzer;
    EXPECT_TRUE(analyzer.analyze({shape(FlowchartDelay, box(0, 0, 100, 100)), tail}).empty());
}

// The tail runs from base midpoint (100, 120) to tip (100, 130), so it is 10 long. At 160 the
// floor is 0.118 × 160 = 18.88, which rejects it.
TEST(ComplexRectCalloutAnalyzer, TailLengthFloorFollowsTheDensityAsGiven)
{
    // A tail 10 long: below the floor at 160, none at 0 or below; a NaN density refuses.
    const ShapeInfoVector components = {shape(Rect, BODY), angleTail(PointF(95, 120), PointF(100, 130), PointF(105, 120))};
    EXPECT_TRUE(analyze(components, 160).empty());
    // At zero or a negative density the floor no longer bars a short tail.
    EXPECT_EQ(analyze(components, 0).size(), 1u);
    EXPECT_EQ(analyze(components, -5).size(), 1u);
    EXPECT_TRUE(analyze(components, NaN).empty());
}

// Each case gets its own analyzer at density 160, so any refusal comes from the components alone.
TEST(ComplexRectCalloutAnalyzer, DegenerateComponentsGiveNothing)
{
    const ShapeInfo rect = shape(Rect, BODY);
    const ShapeInfo tail = angleTail(PointF(90, 118), PointF(110, 190), PointF(115, 121));
    const struct {
        std::string name;
        ShapeInfoVector components;
    } cases[] = {
        {"nothing", {}},
        {"body alone", {rect}},
        {"tail alone", {tail}},
        {"two bodies", {rect, shape(Square, box(0, 0, 10, 10))}},
        {"two tails", {tail, tail}},
        {"three components", {rect, tail, tail}},
        {"collinear tail", {rect, angleTail(PointF(100, 130), PointF(100, 200), PointF(100, 150))}},
        {"tail of one point", {rect, angleTail(PointF(100, 150), PointF(100, 150), PointF(100, 150))}},
        {"body of one point", {shape(Rect, {PointF(5, 5), PointF(5, 5), PointF(5, 5), PointF(5, 5)}), tail}},
        {"flat body", {shape(Rect, {PointF(0, 60), PointF(200, 60), PointF(200, 60), PointF(0, 60)}), tail}},
        {"NaN body", {shape(Rect, {PointF(0, 0), PointF(200, 0), PointF(200, NaN), PointF(0, 120)}), tail}},
        {"NaN tip", {rect, angleTail(PointF(90, 118), PointF(NaN, 190), PointF(115, 121))}},
        {"huge tip", {rect, angleTail(PointF(90, 118), PointF(110, 3e38f), PointF(115, 121))}},
    };
    for (const auto& c : cases) {
        ComplexRectCalloutAnalyzer analyzer;
        analyzer.setPPI(160);
        EXPECT_TRUE(analyzer.analyze(c.components).empty()) << c.name;
    }
    // makeShape alone does not guess the parts.
    ComplexRectCalloutAnalyzer analyzer;
    // With one body, or two bodies and no tail, makeShape yields an invalid shape instead of a
    // guess.
    EXPECT_FALSE(analyzer.makeShape({rect}).isValid());
    EXPECT_FALSE(analyzer.makeShape({rect, shape(Rect, BODY)}).isValid());
}

// Every expected key is built with combinationKey from the types' codes.
TEST(ComplexRectCalloutAnalyzer, CombinationsPairOneBodyWithOneTail)
{
    ComplexRectCalloutAnalyzer analyzer;
    const CombinationKeySet& keys = analyzer.combinations();
    EXPECT_EQ(keys.count(combinationKey(ShapeTypeVector{Rect, Angle})), 1u);
    EXPECT_EQ(keys.count(combinationKey(ShapeTypeVector{Square, Triangle_RightAngled})), 1u);
    EXPECT_EQ(keys.count(combinationKey(ShapeTypeVector{FlowchartDelay, Arc})), 1u);
    // A body of code 0 leaves the tail's own code.
    EXPECT_EQ(keys.count(shapeTypeCode(Tick)), 1u);
    EXPECT_EQ(keys.count(combinationKey(ShapeTypeVector{Circle, Angle})), 0u);
    EXPECT_EQ(keys.count(combinationKey(ShapeTypeVector{Rect, Line})), 0u);
    // Three coded bodies times eight tails, and the eight tails alone.
    EXPECT_EQ(keys.size(), 32u);
    EXPECT_EQ(analyzer.neededTypes(),
              (ShapeTypeSet{Rect, Square, RightAngled_Trapezium, Diamond, Parallelogram, Isosceles_Trapezium,
                            FlowchartDelay, Angle, Triangle, Triangle_Equilateral, Triangle_Isosceles,
                            Triangle_RightAngled, Triangle_RightAngled_Isosceles, Tick, Arc}));
}

} // namespace
