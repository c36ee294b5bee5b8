/*
 * Checks the piece-refinement helpers one at a time on sampled figures. It covers the step count
 * and farthest-point search, the hairpin test on pairs of chords, and the single corner split with
 * its depth, arm and angle rules. It also covers the passes that split hidden corners or the
 * longest straight piece, and the bridging of index gaps between neighbouring pieces. Each test
 * builds its pieces directly over a point list, so each helper is checked on its own rather than
 * through simplifyPolyline.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "recognition/algorithms/PieceGeometry.h"
#include "recognition/algorithms/PieceRefinement.h"
#include "support/FigureGenerator.h"
#include "support/GeometryMatchers.h"

using Vek::LineF;
using Vek::PointF;
using Vek::PointFVector;
using namespace Vek::RecognitionAlgorithms;
using Vek::Testing::sampledPolyline;
using Vek::Testing::FuzzyEquals;

namespace {

// Builds a piece over points[first..last] whose chord joins its two end points. The indexes are
// not checked, so both must lie inside the list.
PolylinePiece pieceOver(const PointFVector& points, size_t first, size_t last)
{
    return PolylinePiece(first, last, LineF(points[first], points[last]));
}

// The hidden-corner settings with a given minimum arm.
CornerSplitSettings hiddenCorner(float minArm)
{
    // Only the sixth value, the minimum arm, varies from call to call. The fourth is the same 155°
    // angle that angleOnly155 uses. CornerTest overrides depthRatio or maxAngle on copies of this.
    return {0.13f, 0.05f, 0.12f, 2.7052603f, 0.0045f, minArm, true, true, false};
}

} // namespace

TEST(SimplifyRefinement, PieceStepsAndFarthestPoint)
{
    // pieceSteps counts index steps from first to last, wrapping modulo the point count. From 8 to
    // 2 in 10 points it walks 8, 9, 0, 1, 2, which is 4 steps. Equal indexes and a count of zero
    // both give 0.
    EXPECT_EQ(pieceSteps(2, 7, 10), 5u);
    EXPECT_EQ(pieceSteps(8, 2, 10), 4u);
    EXPECT_EQ(pieceSteps(3, 3, 10), 0u);
    EXPECT_EQ(pieceSteps(1, 2, 0), 0u);

    const PointFVector points = {PointF(0, 0), PointF(5, 1), PointF(6, 3), PointF(10, 0), PointF(5, -4)};
    const LineF base(points[0], points[3]);
    // The base lies on the x axis from (0,0) to (10,0), so the visited points 0, 1 and 2 lie 0, 1
    // and 3 away, and index 2 wins.
    EXPECT_EQ(farthestFromLine(points, 0, 3, base), 2u);
    // Cyclic walk 3 … 1 visits 3, 4, 0; the last index is excluded.
    EXPECT_EQ(farthestFromLine(points, 3, 1, base), 4u);
    // Collinear points and an invalid line give the first index.
    const PointFVector straight = {PointF(0, 0), PointF(1, 0), PointF(2, 0)};
    // With every distance zero no later point beats the first, so ties resolve to the start index.
    EXPECT_EQ(farthestFromLine(straight, 0, 2, LineF(straight[0], straight[2])), 0u);
    // A zero-length line measures every point at distance 0, as the next check confirms, so the
    // search again returns its first index, here 1.
    EXPECT_EQ(farthestFromLine(points, 1, 4, LineF(PointF(1, 1), PointF(1, 1))), 1u);
    EXPECT_EQ(distanceToLine(LineF(PointF(1, 1), PointF(1, 1)), PointF(5, 5)), 0.0f);
}

TEST(SimplifyRefinement, Hairpins)
{
    struct Case {
        const char* name;
        LineF a, b;
        bool hairpin;
    };
    // Each pair is checked in both orders, so formHairpin must give the same verdict either way.
    // The reverse chord from 120 to 60 overlaps the base only over 60..100 and is rejected. The
    // reversed chord turned 0.26 rad away is rejected too.
    const Case cases[] = {
        {"back along", LineF(PointF(0, 0), PointF(100, 0)), LineF(PointF(90, 5), PointF(10, 5)), true},
        {"short one inside", LineF(PointF(0, 0), PointF(100, 0)), LineF(PointF(60, 3), PointF(40, 3)), true},
        {"same way", LineF(PointF(0, 0), PointF(100, 0)), LineF(PointF(10, 5), PointF(90, 5)), false},
        {"little overlap", LineF(PointF(0, 0), PointF(100, 0)), LineF(PointF(120, 5), PointF(60, 5)), false},
        {"opposite but 15° apart", LineF(PointF(0, 0), PointF(100, 0)),
         LineF(PointF(90, 0), PointF(90 - 80 * std::cos(0.26f), 80 * std::sin(0.26f))), false},
        {"zero length", LineF(PointF(0, 0), PointF(100, 0)), LineF(PointF(5, 5), PointF(5, 5)), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(formHairpin(c.a, c.b), c.hairpin) << c.name;
        EXPECT_EQ(formHairpin(c.b, c.a), c.hairpin) << c.name;
    }
}

// An L-shaped piece: deep corners split without further tests, shallower ones only
// when the corner tests agree.
TEST(SimplifyRefinement, CornerTest)
{
    // sampledPolyline puts a point every 5 units, so each 100-unit arm spans 20 indexes and the
    // piece runs 0..40. The corner (100,0) lies 100/√2 ≈ 70.7 from the chord (0,0)–(100,100),
    // which is 0.707 of a bounds size of 100.
    const PointFVector lShape = sampledPolyline({PointF(0, 0), PointF(100, 0), PointF(100, 100)}, 5);  // corner at 20
    // The same figure inside larger bounds: its corner depth (70.7) falls between
    // 0.05 and 0.13 of the bounds size 1000.
    PointFVector lInLargeBounds = lShape;
    // The extra point gets index 41, outside the piece 0..40; the bounds size is passed separately
    // as 1000 in the cases.
    lInLargeBounds.push_back(PointF(1000, 0));
    // 160°, apex 21
    const PointFVector obtuse = sampledPolyline({PointF(0, 0), PointF(100, 17.6f), PointF(200, 0)}, 5);
    PointFVector obtuseInLargeBounds = obtuse;
    // The apex (100,17.6) lies 17.6 from the chord, about 0.059 of the size 300 these cases pass.
    // Each side rises by atan(0.176) ≈ 10°, which gives the 160° angle.
    obtuseInLargeBounds.push_back(PointF(0, 300));

    // Everything but the angle passes easily.
    const CornerSplitSettings angleOnly155 = {0.13f, 0.05f, 0, 2.7052603f, 1, 0, false, false, false};
    CornerSplitSettings angleOnly165 = angleOnly155;
    angleOnly165.maxAngle = 2.8797933f;
    // A depth ratio of 10 cannot be met, so a case that still splits with it shows the split came
    // from the deep-corner path alone.
    CornerSplitSettings impossibleDepth = hiddenCorner(10);
    impossibleDepth.depthRatio = 10;

    struct Case {
        std::string name;
        const PointFVector* points;
        size_t first, last;
        CornerSplitSettings settings;
        float size;
        bool splits;
        size_t corner;
    };
    // Depth fractions for the L are 70.7/100 ≈ 0.71 (deep), 70.7/1000 ≈ 0.071 (middle) and
    // 70.7/1500 ≈ 0.047 (below 0.05). Its 100-unit arms fall short of a minimum arm of 150.
    const Case cases[] = {
        {"deep corner", &lShape, 0, 40, hiddenCorner(10), 100, true, 20},
        {"deep corner skips the further tests", &lShape, 0, 40, impossibleDepth, 100, true, 20},
        {"arm shorter than the minimum", &lShape, 0, 40, hiddenCorner(150), 100, false, 0},
        {"middle depth, sharp corner", &lInLargeBounds, 0, 40, hiddenCorner(10), 1000, true, 20},
        {"middle depth, depth test fails", &lInLargeBounds, 0, 40, impossibleDepth, 1000, false, 0},
        {"too shallow for the bounds", &lShape, 0, 40, hiddenCorner(10), 1500, false, 0},
        {"160° corner against 155°", &obtuseInLargeBounds, 0, 42, angleOnly155, 300, false, 0},
        {"160° corner against 165°", &obtuseInLargeBounds, 0, 42, angleOnly165, 300, true, 21},
        {"three steps only", &lShape, 18, 21, hiddenCorner(0), 100, false, 0},
        {"straight run", &lShape, 0, 20, hiddenCorner(0), 100, false, 0},
        {"no bounds", &lShape, 0, 40, hiddenCorner(10), 0, false, 0},
        {"index out of range", &lShape, 0, 99, hiddenCorner(10), 100, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PointFVector& points = *c.points;
        // The chord end is clamped to the last point so the out-of-range case can build its piece
        // without reading past the vector. splitAtCorner still receives the unclamped index 99.
        PolylinePiece piece(c.first, c.last, LineF(points[c.first], points[std::min(c.last, points.size() - 1)]));
        PolylinePiece before, after;
        // ASSERT ends the case on a wrong verdict, so before and after are inspected only when a
        // split was both expected and made.
        ASSERT_EQ(splitAtCorner(points, piece, c.settings, c.size, before, after), c.splits);
        if (!c.splits)
            continue;
        // Both halves share the corner index, and their chords meet exactly at that point.
        EXPECT_EQ(before.first, c.first);
        EXPECT_EQ(before.last, c.corner);
        EXPECT_EQ(after.first, c.corner);
        EXPECT_EQ(after.last, c.last);
        EXPECT_THAT(before.chord.getEndPoint(), FuzzyEquals(points[c.corner]));
        EXPECT_THAT(after.chord.getStartPoint(), FuzzyEquals(points[c.corner]));
    }
}

TEST(SimplifyRefinement, HiddenCornersSplitAnLShapedPiece)
{
    const PointFVector lShape = sampledPolyline({PointF(0, 0), PointF(100, 0), PointF(100, 100)}, 5);
    PolylinePieceVector pieces = {pieceOver(lShape, 0, 40)};
    // The L piece 0..40 splits at its corner 20 into two pieces sharing that index. The piece
    // 0..20 has no point off its chord and stays whole.
    splitHiddenCorners(lShape, pieces, 10, 100);
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[0].last, 20u);
    EXPECT_EQ(pieces[1].first, 20u);

    // A straight piece stays.
    PolylinePieceVector straight = {pieceOver(lShape, 0, 20)};
    splitHiddenCorners(lShape, straight, 10, 100);
    EXPECT_EQ(straight.size(), 1u);
}

TEST(SimplifyRefinement, LongestPieceSplitNeedsThreeOrFourPieces)
{
    const PointFVector points = sampledPolyline(
        {PointF(0, -60), PointF(0, 0), PointF(100, 20), PointF(200, 0), PointF(200, -60), PointF(260, -60),
         PointF(260, 0)},
        5);
    // Corners at 12, 54, 66, 78; the second piece hides a bend at 33.
    PolylinePieceVector three = {pieceOver(points, 0, 12), pieceOver(points, 12, 54), pieceOver(points, 54, 66)};
    // Of three pieces the middle one, 12..54, is the longest; its hidden bend at 33 splits it, and
    // the later pieces move up one place.
    EXPECT_TRUE(splitLongestStraightPiece(points, three, 10, 260));
    ASSERT_EQ(three.size(), 4u);
    EXPECT_EQ(three[1].last, 33u);
    EXPECT_EQ(three[2].first, 33u);

    PolylinePieceVector five = {pieceOver(points, 0, 12), pieceOver(points, 12, 54), pieceOver(points, 54, 66),
                                pieceOver(points, 66, 78), pieceOver(points, 78, 90)};
    // A list of five pieces is refused and keeps its size, and so are two pieces and an empty
    // list.
    EXPECT_FALSE(splitLongestStraightPiece(points, five, 10, 260));
    EXPECT_EQ(five.size(), 5u);
    PolylinePieceVector two = {pieceOver(points, 0, 12), pieceOver(points, 12, 54)};
    EXPECT_FALSE(splitLongestStraightPiece(points, two, 10, 260));
    PolylinePieceVector none;
    EXPECT_FALSE(splitLongestStraightPiece(points, none, 10, 260));
}

TEST(SimplifyRefinement, BridgingGaps)
{
    // Corners at 20 (L) and, for the step, at 20 and 34.
    const PointFVector lShape = sampledPolyline({PointF(0, 0), PointF(100, 0), PointF(100, 100)}, 5);
    const PointFVector step = sampledPolyline({PointF(0, 0), PointF(100, 0), PointF(150, 50), PointF(250, 50)}, 5);
    const PointFVector dense = sampledPolyline({PointF(0, 0), PointF(200, 0)}, 1);

    struct Case {
        std::string name;
        const PointFVector* points;
        PolylinePieceVector pieces;
        bool closed;
        std::vector<std::pair<size_t, size_t>> expected;
    };
    // In the step figure the gap 20..35 spans 15 steps. The L gap 10..13 is three steps, and the
    // dense gap 100..105, sampled every unit, is only 5 units long.
    const Case cases[] = {
        // The chords, extended, cross near their ends: the first piece runs on to the second.
        {"crossing near the ends", &lShape, {pieceOver(lShape, 0, 16), pieceOver(lShape, 24, 40)}, false,
         {{0, 24}, {24, 40}}},
        // A long straight gap becomes a piece of its own.
        {"long straight gap", &step, {pieceOver(step, 0, 20), pieceOver(step, 35, 55)}, false,
         {{0, 20}, {20, 35}, {35, 55}}},
        // Short gaps, in index or in length, are absorbed by the earlier piece.
        {"gap of three steps", &lShape, {pieceOver(lShape, 0, 10), pieceOver(lShape, 13, 20)}, false,
         {{0, 13}, {13, 20}}},
        {"short gap", &dense, {pieceOver(dense, 0, 100), pieceOver(dense, 105, 200)}, false, {{0, 105}, {105, 200}}},
        {"touching pieces", &lShape, {pieceOver(lShape, 0, 20), pieceOver(lShape, 20, 40)}, false,
         {{0, 20}, {20, 40}}},
        // On a closed stroke the gap from the last piece back to the first is appended.
        {"closing gap", &step, {pieceOver(step, 0, 20), pieceOver(step, 20, 34), pieceOver(step, 34, 50)}, true,
         {{0, 20}, {20, 34}, {34, 50}, {50, 0}}},
        {"closing gap of an open stroke", &step,
         {pieceOver(step, 0, 20), pieceOver(step, 20, 34), pieceOver(step, 34, 50)}, false,
         {{0, 20}, {20, 34}, {34, 50}}},
        {"single piece", &lShape, {pieceOver(lShape, 3, 30)}, true, {{3, 30}}},
        {"no pieces", &lShape, {}, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PolylinePieceVector pieces = c.pieces;
        // bridgeGaps edits the vector in place. Per the cases, it either extends the earlier piece
        // to the next start or inserts a gap piece. On a closed stroke it can also append a piece
        // that wraps from the last end back to index 0.
        bridgeGaps(*c.points, pieces, 10, c.closed);
        ASSERT_EQ(pieces.size(), c.expected.size());
        for (size_t i = 0; i < pieces.size(); ++i) {
            EXPECT_EQ(pieces[i].first, c.expected[i].first) << i;
            EXPECT_EQ(pieces[i].last, c.expected[i].second) << i;
        }
        // Extended pieces keep their start and end where the next piece starts.
        for (size_t i = 0; i + 1 < pieces.size(); ++i)
            EXPECT_THAT(pieces[i].chord.getEndPoint(), FuzzyEquals(pieces[i + 1].chord.getStartPoint())) << i;
    }
}
