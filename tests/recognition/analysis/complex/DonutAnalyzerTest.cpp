/*
 * Tests the analyzer that joins two ring components into a Donut of eight points: an outer square
 * of the larger ring's half-size, then an inner square of the smaller one's, both about the
 * midpoint of the two rings' centres. Local helpers build those expected squares, and a chord that
 * carries arc properties so its sweep can be tested. Cases cover how far the centres may drift
 * apart, the checks each ring type must pass (the ellipse axis ratio, the chord sweep and chord
 * length), nesting, degenerate input, and the fixed key and type sets.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ComplexComponents.h"
#include "recognition/analysis/complex/DonutAnalyzer.h"
#include "recognition/properties/PropertiesRegistry.h"
#include "support/GeometryMatchers.h"

using Vek::PointF;
using Vek::PointFVector;
using namespace Vek::Recognition;
using namespace Vek::Recognition::ShapeAnalysis;
using namespace Vek::Recognition::Testing;
using Vek::Testing::PointsNear;

namespace {

const PointF CENTRE(50, 50);

// Corners run (−r, −r), (r, −r), (r, r), (−r, r) about c. The donut's expected points are built in
// the same order.
PointFVector squareAbout(const PointF& c, float r)
{
    return {PointF(c.x - r, c.y - r), PointF(c.x + r, c.y - r), PointF(c.x + r, c.y + r), PointF(c.x - r, c.y + r)};
}

// The outer square's four points come first, then the hole's four.
PointFVector donutPoints(const PointF& c, float outer, float inner)
{
    PointFVector p = squareAbout(c, outer);
    const PointFVector hole = squareAbout(c, inner);
    p.insert(p.end(), hole.begin(), hole.end());
    return p;
}

// A chord has no properties of its own; one carrying the points of an arc from angle 0
// through its middle to `sweep` (radius r) stands for one that had.
ShapeInfo chordWithPoints(const PointF& c, float r, double sweep)
{
    // A point on the circle of radius r about c at angle t, in radians.
    const auto at = [&](double t) { return PointF(float(c.x + r * std::cos(t)), float(c.y + r * std::sin(t))); };
    // The chord has no recognized points of its own. Its properties are taken from an arc whose
    // points are its start, its middle, its end and the centre.
    ShapeInfo chord(Chord, PointFVector(), 1.0f);
    chord.setProperties(makeProperties(Arc, {at(0), at(sweep / 2), at(sweep), c}));
    return chord;
}

TEST(DonutAnalyzer, TwoConcentricCirclesGiveTwoSquaresAboutTheirCentre)
{
    DonutAnalyzer analyzer;
    // In either order the larger circle becomes the outer square.
    for (const ShapeInfoVector& rings : {ShapeInfoVector{circle(CENTRE, 10), circle(CENTRE, 5)},
                                         ShapeInfoVector{circle(CENTRE, 5), circle(CENTRE, 10)}}) {
        const ShapeInfoVector result = analyzer.analyze(rings);
        ASSERT_EQ(result.size(), 1u);
        EXPECT_EQ(result[0].getShapeType(), Donut);
        EXPECT_FLOAT_EQ(result[0].getRelevance(), 1.0f);
        EXPECT_THAT(result[0].getRecognizedPoints(), PointsNear(donutPoints(CENTRE, 10, 5), 0.05f));
    }
}

struct OffsetCase {
    PointF offset;
    bool accepted;
};

TEST(DonutAnalyzer, InnerRingMayBeOffByFifteenHundredthsOfTheOuterGirth)
{
    // Outer width + height 40: the centres may be 6 apart. The inner ring is small enough
    // to stay inside the outer one either way.
    const OffsetCase cases[] = {
        {PointF(5.9f, 0), true}, {PointF(6.1f, 0), false}, {PointF(0, -5.9f), true}, {PointF(4.3f, 4.3f), false}};
    for (const OffsetCase& c : cases) {
        DonutAnalyzer analyzer;
        // With an outer width plus height of 40, the limit is 0.15 × 40 = 6. (4.3, 4.3) is refused
        // although each axis stays under 6, because the distance is √(4.3² + 4.3²) ≈ 6.08.
        const ShapeInfoVector result = analyzer.analyze({circle(CENTRE, 10), circle(CENTRE + c.offset, 3)});
        ASSERT_EQ(result.size(), c.accepted ? 1u : 0u) << c.offset.x << ", " << c.offset.y;
        if (c.accepted) {
            // Both circles about the midpoint of the two centres.
            EXPECT_THAT(result[0].getRecognizedPoints(), PointsNear(donutPoints(CENTRE + c.offset * 0.5f, 10, 3), 0.05f));
        }
    }
}

struct RingCase {
    std::string name;
    ShapeInfo ring;
    bool accepted;
};

TEST(DonutAnalyzer, RingTestsByComponentType)
{
    // Ellipse corners (−a, −b), (−a, b), (a, b), (a, −b): P0→P1 is 2b long, P1→P2 2a.
    const RingCase cases[] = {
        {"ellipse 1.72 times as long as wide", ellipse(CENTRE, 17.2f, 10), true},
        {"ellipse 1.74 times as long as wide (beyond √3)", ellipse(CENTRE, 17.4f, 10), false},
        {"flat ellipse the other way round", ellipse(CENTRE, 4, 30), true},
        {"ellipse with P0 on P1", shape(Ellipse, {CENTRE, CENTRE, PointF(80, 80), PointF(80, 50)}), false},
        {"ellipse of two points", shape(Ellipse, {CENTRE, PointF(80, 80)}), false},
        {"chord without points", shape(Chord, {PointF(0, 0), PointF(20, 0), PointF(10, 10)}), false},
        {"chord over 260°", chordWithPoints(CENTRE, 12, 4.5378561), true},
        {"chord over 240°", chordWithPoints(CENTRE, 12, 4.1887902), false},
        {"chord over 340° (its chord too short)", chordWithPoints(CENTRE, 12, 5.9341195), false},
        {"circle, untested", circle(CENTRE, 12), true},
    };
    // Each ring is tested inside a circle of radius 40 with the same centre, so only the ring's
    // own test can refuse it.
    for (const RingCase& c : cases) {
        DonutAnalyzer analyzer;
        // For ellipses the cases bound a over b at √3 ≈ 1.732 from above only: 4 over 30 passes.
        // For the 340° chord, the ends are 2 × 12 × sin 10° ≈ 4.2 apart, against 2 × 12 × sin 50°
        // ≈ 18.4 at 260°.
        EXPECT_EQ(analyzer.analyze({circle(CENTRE, 40), c.ring}).size(), c.accepted ? 1u : 0u) << c.name;
    }
}

TEST(DonutAnalyzer, RefusesRingsThatAreNotNested)
{
    DonutAnalyzer analyzer;
    // The first inner circle spans x 57 to 67, past the outer edge at 60, and its centre is 12 > 6
    // away. The second pair does not overlap at all.
    EXPECT_TRUE(analyzer.analyze({circle(CENTRE, 10), circle(CENTRE + PointF(12, 0), 5)}).empty());
    EXPECT_TRUE(analyzer.analyze({circle(CENTRE, 10), circle(CENTRE + PointF(40, 0), 10)}).empty());
}

TEST(DonutAnalyzer, DegenerateComponentsGiveNothing)
{
    const struct {
        std::string name;
        ShapeInfoVector components;
    } cases[] = {
        {"no components", {}},
        {"one ring", {circle(CENTRE, 10)}},
        {"three rings", {circle(CENTRE, 10), circle(CENTRE, 5), circle(CENTRE, 2)}},
        {"a hole of no size", {circle(CENTRE, 10), shape(Circle, {CENTRE, CENTRE, CENTRE, CENTRE})}},
        {"NaN ring", {circle(CENTRE, 10), circle(PointF(NaN, 50), 5)}},
        {"unknown ring", {circle(CENTRE, 10), ShapeInfo()}},
    };
    for (const auto& c : cases) {
        DonutAnalyzer analyzer;
        EXPECT_TRUE(analyzer.analyze(c.components).empty()) << c.name;
    }
}

TEST(DonutAnalyzer, CombinationsAndNeededTypes)
{
    DonutAnalyzer analyzer;
    // There are six keys, one for each unordered pair of the three types. The order within a pair
    // does not matter.
    const CombinationKeySet expected = {
        combinationKey(ShapeTypeVector{Circle, Circle}), combinationKey(ShapeTypeVector{Ellipse, Ellipse}),
        combinationKey(ShapeTypeVector{Ellipse, Circle}), combinationKey(ShapeTypeVector{Ellipse, Chord}),
        combinationKey(ShapeTypeVector{Circle, Chord}),   combinationKey(ShapeTypeVector{Chord, Chord})};
    EXPECT_EQ(analyzer.combinations(), expected);
    EXPECT_EQ(analyzer.neededTypes(), (ShapeTypeSet{Circle, Ellipse, Chord}));
    // The types are the geometry's business.
    EXPECT_TRUE(analyzer.matchesCombination({shape(Rect, box(0, 0, 1, 1)), shape(Line, {PointF(), PointF(1, 1)})}));
}

} // namespace
