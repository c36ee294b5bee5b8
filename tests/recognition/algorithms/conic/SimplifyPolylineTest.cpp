#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <string>

#include "recognition/algorithms/PolylineSimplification.h"
#include "support/FigureGenerator.h"
#include "support/GeometryMatchers.h"

using Vek::PointF;
using Vek::PointFVector;
using Vek::RecognitionAlgorithms::PolylinePiece;
using Vek::RecognitionAlgorithms::PolylinePieceVector;
using Vek::RecognitionAlgorithms::SimplifySettings;
using Vek::RecognitionAlgorithms::simplifyPolyline;
using Vek::PI_F;
using Vek::Testing::arcPoints;
using Vek::Testing::sampledPolyline;
using Vek::Testing::FuzzyEquals;

namespace {

// The tick analyzer's settings.
const SimplifySettings TICK = {0.57595867f, 10.0f, false};

// A piece as the tests expect it: index range and whether it fits as a line / an arc.
struct ExpectedPiece {
    size_t first;
    size_t last;
    bool line;
    bool arc;
};

PointFVector concat(PointFVector a, const PointFVector& b)
{
    a.insert(a.end(), b.begin() + 1, b.end());
    return a;
}

} // namespace

TEST(SimplifyPolyline, KnownCornersAndArcs)
{
    struct Case {
        std::string name;
        PointFVector points;
        bool closed;
        bool skipRefinement;
        std::vector<ExpectedPiece> pieces;
    };
    const PointFVector rectangle =
        sampledPolyline({PointF(0, 0), PointF(100, 0), PointF(100, 60), PointF(0, 60), PointF(0, 0)}, 5);
    const PointFVector oneBend =
        sampledPolyline({PointF(0, -60), PointF(0, 0), PointF(100, 20), PointF(200, 0), PointF(200, -60)}, 5);
    const PointFVector twoBends = sampledPolyline(
        {PointF(0, -60), PointF(0, 0), PointF(100, 20), PointF(200, 0), PointF(182, -95), PointF(200, -190)}, 5);
    const Case cases[] = {
        {"straight line", sampledPolyline({PointF(0, 0), PointF(100, 30)}, 5), false, false, {{0, 21, true, false}}},
        {"L shape", sampledPolyline({PointF(0, 0), PointF(100, 0), PointF(100, 80)}, 5), false, false,
         {{0, 20, true, false}, {20, 36, true, false}}},
        {"Z shape", sampledPolyline({PointF(0, 0), PointF(100, 0), PointF(0, 80), PointF(100, 80)}, 5), false, false,
         {{0, 20, true, false}, {20, 46, true, false}, {46, 66, true, false}}},
        {"tick", sampledPolyline({PointF(0, 50), PointF(30, 80), PointF(100, 0)}, 5), false, false,
         {{0, 9, true, false}, {9, 31, true, false}}},
        {"closed rectangle", rectangle, true, false,
         {{0, 20, true, false}, {20, 32, true, false}, {32, 52, true, false}, {52, 64, true, false}}},
        // Turning less than the join angle the bend stays inside one straight piece.
        {"obtuse bend", sampledPolyline({PointF(0, 0), PointF(100, 12), PointF(200, 0)}, 5), false, false,
         {{0, 42, true, false}}},
        // Each third of a half circle is an arc, not a line.
        {"half circle", arcPoints<float>(PointF(0, 0), 100, 0, PI_F, 41), false, false,
         {{0, 14, false, true}, {14, 28, false, true}, {28, 40, false, true}}},
        {"line then arc",
         concat(sampledPolyline({PointF(-100, 0), PointF(0, 0)}, 5), arcPoints<float>(PointF(0, 50), 50, -PI_F / 2, 0, 21)),
         false, false, {{0, 28, true, false}, {28, 40, false, true}}},
        // The longest straight piece hides a corner of 157°: split once; with a second
        // hidden bend in the new longest piece, split twice.
        {"longest piece split once", oneBend, false, false,
         {{0, 12, true, false}, {12, 33, true, false}, {33, 54, true, false}, {54, 66, true, false}}},
        {"refinement skipped", oneBend, false, true, {{0, 12, true, false}, {12, 54, true, false}, {54, 66, true, false}}},
        {"longest piece split twice", twoBends, false, false,
         {{0, 12, true, false},
          {12, 33, true, false},
          {33, 54, true, false},
          {54, 74, true, false},
          {74, 94, true, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool closed = c.closed;
        SimplifySettings settings = TICK;
        settings.skipRefinement = c.skipRefinement;
        const PolylinePieceVector pieces = simplifyPolyline(c.points, settings, closed, 0.25f, false);
        EXPECT_EQ(closed, c.closed);
        ASSERT_EQ(pieces.size(), c.pieces.size());
        for (size_t i = 0; i < pieces.size(); ++i) {
            const PolylinePiece& p = pieces[i];
            EXPECT_EQ(p.first, c.pieces[i].first) << i;
            EXPECT_EQ(p.last, c.pieces[i].last) << i;
            EXPECT_THAT(p.chord.getStartPoint(), FuzzyEquals(c.points[p.first])) << i;
            EXPECT_THAT(p.chord.getEndPoint(), FuzzyEquals(c.points[p.last])) << i;
            EXPECT_EQ(p.hasLine(), c.pieces[i].line) << i;
            EXPECT_EQ(p.hasArc(), c.pieces[i].arc) << i;
            // The strict fit is only made when the tolerant one succeeded.
            if (!p.hasLine()) {
                EXPECT_FALSE(p.strictLine.isValid()) << i;
            }
            EXPECT_FLOAT_EQ(p.lineReport.chordSquared, p.chord.getSquareLength()) << i;
        }
    }
}

// A short hook at the end of an open stroke is dropped by the length filters.
TEST(SimplifyPolyline, ShortEndHookIsDropped)
{
    const PointFVector points = sampledPolyline({PointF(0, 0), PointF(100, 0), PointF(100, 80), PointF(88, 80)}, 2);
    bool closed = false;
    const PolylinePieceVector pieces = simplifyPolyline(points, TICK, closed, 0.25f, false);
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[0].first, 0u);
    EXPECT_EQ(pieces[1].first, 50u);
    EXPECT_EQ(pieces[1].last, 90u);
}

// The clean-up pass joins pieces that keep their direction and can close a stroke
// whose ends meet in line.
TEST(SimplifyPolyline, CleanUpClosesAStrokeWhoseEndsLineUp)
{
    // A square that starts in the middle of its bottom edge and ends where it started.
    const PointFVector points = sampledPolyline(
        {PointF(50, 0), PointF(100, 0), PointF(100, 100), PointF(0, 100), PointF(0, 0), PointF(45, 0)}, 5);
    bool closed = false;
    const PolylinePieceVector plain = simplifyPolyline(points, TICK, closed, 0.25f, false);
    EXPECT_FALSE(closed);
    EXPECT_EQ(plain.size(), 5u);
    const PolylinePieceVector cleaned = simplifyPolyline(points, TICK, closed, 0.25f, true);
    EXPECT_TRUE(closed);
    ASSERT_EQ(cleaned.size(), 4u);
    // The joined bottom edge wraps past the end of the points.
    EXPECT_GT(cleaned.back().first, cleaned.back().last);
}

// Degenerate input yields no pieces or pieces with invalid fits, never NaN chords or a crash.
TEST(SimplifyPolyline, DegenerateInput)
{
    struct Case {
        std::string name;
        PointFVector points;
        SimplifySettings settings;
        float tolerance;
        bool closed;
        bool expectEmpty;
    };
    const PointFVector same(10, PointF(3, 4));
    PointFVector withNan = sampledPolyline({PointF(0, 0), PointF(100, 0)}, 5);
    withNan[3].y = NAN;
    PointFVector withInfinite = sampledPolyline({PointF(0, 0), PointF(100, 0)}, 5);
    withInfinite[3] = PointF(INFINITY, 0);
    PointFVector withMarker = sampledPolyline({PointF(0, 0), PointF(100, 50)}, 5);
    withMarker[3] = PointF::infinitePoint();
    const PointFVector lShape = sampledPolyline({PointF(0, 0), PointF(100, 0), PointF(100, 80)}, 5);
    const Case cases[] = {
        {"empty", PointFVector(), TICK, 0.25f, false, true},
        {"single point", PointFVector{PointF(1, 1)}, TICK, 0.25f, false, true},
        {"two equal points", PointFVector{PointF(1, 1), PointF(1, 1)}, TICK, 0.25f, false, true},
        {"all points equal", same, TICK, 0.25f, false, true},
        {"all points equal, closed", same, TICK, 0.25f, true, true},
        {"all points equal, no minimum length", same, {0.5f, 0, false}, 0.25f, false, false},
        {"NaN point", withNan, TICK, 0.25f, false, true},
        {"infinite point", withInfinite, TICK, 0.25f, true, true},
        {"missing-point marker", withMarker, TICK, 0.25f, false, false},
        {"NaN tolerance", lShape, TICK, NAN, false, false},
        {"NaN angle", lShape, {NAN, 10, false}, 0.25f, false, false},
        {"huge tolerance", lShape, TICK, 1e30f, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool closed = c.closed;
        const PolylinePieceVector pieces = simplifyPolyline(c.points, c.settings, closed, c.tolerance, false);
        if (c.expectEmpty) {
            EXPECT_TRUE(pieces.empty());
            continue;
        }
        for (const PolylinePiece& p : pieces) {
            EXPECT_LT(p.first, c.points.size());
            EXPECT_LT(p.last, c.points.size());
            EXPECT_FALSE(std::isnan(p.chord.getStartPoint().x));
            EXPECT_FALSE(std::isnan(p.chord.getEndPoint().y));
        }
    }
}
