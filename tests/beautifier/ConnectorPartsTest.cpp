/*
 * Checks the parts stage of connector recognition: the segmentation parameters derived from a
 * screen density, which strokes yield a parts list, the removal of retraced line segments, and how
 * per-stroke lists are joined or concatenated. Noisy strokes come from pen() with its fixed seed,
 * so every polyline is the same on each run. Hand-built lists come from segmentsParts, with two
 * points per segment, so a row's point count is twice its segment count.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <string>

#include "ConnectorFixtures.h"
#include "beautifier/ConnectorParts.h"
#include "beautifier/ConnectorRecognizer.h"

using namespace Vek;
using namespace Vek::Recognition;
using namespace Vek::Recognition::Connectors;
using namespace Vek::Testing;
using RecognitionAlgorithms::SegmentationOptions;
using Vek::Testing::PointNear;
using Vek::Testing::PointsNear;
using ::testing::ElementsAre;

namespace {

// NaN and the infinities stand for densities that must fall back to 160, and for a corrupt sample
// in a stroke.
const float kNaN = std::numeric_limits<float>::quiet_NaN();
const float kInf = std::numeric_limits<float>::infinity();

// Each scaled parameter is a fixed factor times the effective density. At 96 the resample step is
// 0.04 × 96 = 3.84 and the minimum primitive length is 0.05 × 96 = 4.8.
TEST(ConnectorPartsTest, SegmentationOptionsScaleWithTheEffectiveDensity)
{
    struct Row {
        float ppi;
        float effective;
    };
    // Fuzzy zero ends at 5·FLT_EPSILON: 4·FLT_EPSILON counts as 160, 6·FLT_EPSILON is used.
    const Row rows[] = {{160, 160}, {96, 96},   {0, 160},   {4 * FLT_EPSILON, 160}, {6 * FLT_EPSILON, 6 * FLT_EPSILON},
                        {kNaN, 160}, {kInf, 160}, {-kInf, 160}, {-96, 160}, {1e30f, 1e30f}};
    // Zero, tiny, negative and non-finite densities all expect 160. The row with 1e30 expects 1e30
    // back, so large densities are not clamped.
    for (const Row& row : rows) {
        const SegmentationOptions o = connectorSegmentationOptions(row.ppi);
        const float p = row.effective;
        // Each row's density is attached to any failure in this loop, because all rows share one
        // test.
        SCOPED_TRACE("ppi " + std::to_string(row.ppi));
        EXPECT_FLOAT_EQ(o.ppi, p);
        EXPECT_FLOAT_EQ(o.params.cornerAngle, 1.7453293f);
        EXPECT_FLOAT_EQ(o.params.cornerGroupDistance, 0.0175f * p);
        EXPECT_FLOAT_EQ(o.params.minSampleSpacing, 0.01f);
        EXPECT_FLOAT_EQ(o.params.resampleStep, 0.04f * p);
        EXPECT_FLOAT_EQ(o.params.directionJump, 0.65f);
        EXPECT_FLOAT_EQ(o.params.lineMergeCos, 0.3f);
        EXPECT_FLOAT_EQ(o.params.arcMergeCos, 0.7f);
        EXPECT_FLOAT_EQ(o.params.minPrimitiveLength, 0.05f * p);
        EXPECT_FLOAT_EQ(o.params.comparableRatio, 0.1f);
        // The last three keep their defaults.
        EXPECT_FLOAT_EQ(o.params.hiddenCornerChordFactor, 1.0f);
        EXPECT_FLOAT_EQ(o.params.hiddenCornerDepth, 0.082f);
        EXPECT_FLOAT_EQ(o.params.hiddenCornerHalvesRatio, 0.52f);
        // The end hook limit scales with the density, but its ratio is a plain fraction and does
        // not.
        EXPECT_FLOAT_EQ(o.endHook.limit, 0.09f * p);
        EXPECT_FLOAT_EQ(o.endHook.ratio, 0.2f);
        EXPECT_FALSE(o.smoothJitter);
        EXPECT_TRUE(o.allowArcs);
    }
}

TEST(ConnectorPartsTest, StrokesWithoutPrimitivesGiveNoPartsList)
{
    // A single NaN coordinate at sample 10 is expected to drop the whole of stroke 4.
    PointFVector withNaN = pen().polyline({PointF(0, 50), PointF(200, 50)}, false);
    withNaN[10].y = kNaN;
    // Strokes 0 to 2 are empty, a lone point and thirty copies of one point, and none of them
    // yields a primitive. The straight stroke 3 should give one primitive and the L-shaped stroke
    // 5 two.
    const VectorPointFVectors strokes = {{},
                                         {PointF(3, 3)},
                                         PointFVector(30, PointF(5, 5)),
                                         pen().polyline({PointF(0, 0), PointF(200, 0)}, false),
                                         withNaN,
                                         pen().polyline({PointF(0, 100), PointF(100, 100), PointF(100, 200)}, false)};
    const ShapePartsInfoVector parts = segmentConnectorStrokes(strokes, 160);
    ASSERT_EQ(parts.size(), 2u);
    // Parts keep the index of the stroke they came from instead of being renumbered, so the second
    // list names stroke 5.
    EXPECT_THAT(parts[0].getStrokeIndexes(), ElementsAre(3u));
    EXPECT_THAT(parts[1].getStrokeIndexes(), ElementsAre(5u));
    EXPECT_EQ(parts[0].getPrimitiveCount(), 1u);
    EXPECT_EQ(parts[1].getPrimitiveCount(), 2u);
}

// Lines of segment pairs: the first segment is (0,0)–(100,0), the second as given.
struct DuplicateRow {
    std::string name;
    PointFVector ends;  // two points per segment
    size_t kept;        // segments left
    // The chord start points of the surviving segments, in order, show which segment of the pair
    // was removed.
    PointFVector keptStarts;
};

TEST(ConnectorPartsTest, DuplicateSegmentsLoseTheShorterOne)
{
    const float c10 = std::cos(0.1745f), s10 = std::sin(0.1745f);
    const float c12 = std::cos(0.2094f), s12 = std::sin(0.2094f);
    // In the longer retrace the first segment is 60 long and the second 100, so the first goes and
    // (100, 0) is the start that remains.
    const DuplicateRow rows[] = {
        // Drawn back over itself exactly: one midpoint for both, the later goes.
        {"exact retrace", {PointF(0, 0), PointF(100, 0), PointF(100, 0), PointF(0, 0)}, 1, {PointF(0, 0)}},
        {"shorter retrace", {PointF(0, 0), PointF(100, 0), PointF(100, 0), PointF(40, 0)}, 1, {PointF(0, 0)}},
        {"longer retrace", {PointF(40, 0), PointF(100, 0), PointF(100, 0), PointF(0, 0)}, 1, {PointF(100, 0)}},
        // Mean length over midpoint distance (100 + L)/(100 − L): 2.51 for L = 43, 2.39 for L = 41.
        {"ratio just above 2.45", {PointF(0, 0), PointF(100, 0), PointF(100, 0), PointF(57, 0)}, 1, {PointF(0, 0)}},
        {"ratio just below 2.45",
         {PointF(0, 0), PointF(100, 0), PointF(100, 0), PointF(59, 0)},
         2,
         {PointF(0, 0), PointF(100, 0)}},
        // Directions within about 10.9° (cosine 0.982): 10° is inside, 12° outside.
        {"back at 10°",
         {PointF(0, 0), PointF(100, 0), PointF(100, 0), PointF(100 - 90 * c10, 90 * s10)},
         1,
         {PointF(0, 0)}},
        {"back at 12°",
         {PointF(0, 0), PointF(100, 0), PointF(100, 0), PointF(100 - 90 * c12, 90 * s12)},
         2,
         {PointF(0, 0), PointF(100, 0)}},
        {"collinear continuation",
         {PointF(0, 0), PointF(100, 0), PointF(100, 0), PointF(200, 0)},
         2,
         {PointF(0, 0), PointF(100, 0)}},
        // The last and the first segment are neighbours too.
        {"pair across the wrap",
         {PointF(0, 0), PointF(100, 0), PointF(100, 0), PointF(100, 80), PointF(90, 3), PointF(5, 3)},
         2,
         {PointF(0, 0), PointF(100, 0)}},
        {"single segment", {PointF(0, 0), PointF(100, 0)}, 1, {PointF(0, 0)}},
    };
    for (const DuplicateRow& row : rows) {
        ShapePartsInfo parts = segmentsParts(row.ends);
        const bool removed = removeDuplicateSegments(parts);
        // The return value must be true exactly when segments were removed; row.ends.size() / 2 is
        // the number of segments the row supplied.
        EXPECT_EQ(removed, parts.getPrimitiveCount() < row.ends.size() / 2) << row.name;
        ASSERT_EQ(parts.getPrimitiveCount(), row.kept) << row.name;
        PointFVector starts;
        for (const Primitive& p : parts.getPrimitives())
            starts.push_back(p.chord.getStartPoint());
        EXPECT_THAT(starts, PointsNear(row.keptStarts, 1e-3)) << row.name;
    }
}

TEST(ConnectorPartsTest, ArcsAreNeverTakenForDuplicates)
{
    PrimitiveVector prims;
    PointFVector points;
    // Both arcs trace the same upper half circle, once from (0, 0) to (100, 0) and once back. As
    // line segments this would be an exact retrace, yet neither arc may be removed.
    appendArc(prims, points, PointF(50, 0), 50, 3.1416f, -3.1416f);
    appendArc(prims, points, PointF(50, 0), 50, 0.0f, 3.1416f);
    // This guards that the fit really produced arcs, so the test cannot pass on line primitives by
    // accident.
    ASSERT_TRUE(prims[0].hasArc() && prims[1].hasArc());
    ShapePartsInfo parts(prims, points, 0, false);
    EXPECT_FALSE(removeDuplicateSegments(parts));
    EXPECT_EQ(parts.getPrimitiveCount(), 2u);
}

TEST(ConnectorPartsTest, StrokesMeetingEndToEndJoinIntoOneOpenChain)
{
    Vek::Testing::FigureGenerator g = pen();
    // The second stroke starts about 3.6 units from the end of the first, before noise, so they
    // should join. The third stroke lies 400 units away and stays a list of its own.
    const ShapePartsInfoVector parts =
        segmentConnectorStrokes({g.polyline({PointF(0, 0), PointF(200, 0)}, false),
                                 g.polyline({PointF(203, 2), PointF(203, 150)}, false),
                                 g.polyline({PointF(0, 400), PointF(200, 400)}, false)},
                                160);
    const ShapePartsInfoVector joined = joinConnectorParts(parts, 160);
    ASSERT_EQ(joined.size(), 2u);
    // The joined list names its strokes in order, and each keeps its single primitive.
    EXPECT_THAT(joined[0].getStrokeIndexes(), ElementsAre(0u, 1u));
    EXPECT_EQ(joined[0].getPrimitiveCount(), 2u);
    EXPECT_FALSE(joined[0].isClosed());
    EXPECT_THAT(joined[1].getStrokeIndexes(), ElementsAre(2u));
}

// Open chains only means no self-closing and no cycle search, but the greedy pairing
// still links the two halves of a box at both their meeting points: a closed list.
TEST(ConnectorPartsTest, GreedyPairingCanStillCloseTwoHalvesOfABox)
{
    Vek::Testing::FigureGenerator g = pen();
    // The halves meet twice, near (200, 120) and near (0, 0). Both ends of each half therefore
    // pair with the other half.
    const VectorPointFVectors halves = {
        g.polyline({PointF(0, 0), PointF(200, 0), PointF(200, 120)}, false),
        g.polyline({PointF(202, 123), PointF(2, 122), PointF(1, 3)}, false)};
    const ShapePartsInfoVector joined = joinConnectorParts(segmentConnectorStrokes(halves, 160), 160);
    ASSERT_EQ(joined.size(), 1u);
    EXPECT_TRUE(joined[0].isClosed());
    EXPECT_THAT(joined[0].getStrokeIndexes(), ElementsAre(0u, 1u));

    // The core does not care whether its lists are closed.
    const ConnectorRecognitionResultVector r = ConnectorRecognizer().recognize(halves, 160);
    expectSoundResults(r, 2, "two halves of a box");
}

TEST(ConnectorPartsTest, ConcatenationKeepsEveryPrimitiveOnItsPoints)
{
    Vek::Testing::FigureGenerator g = pen();
    const ShapePartsInfoVector parts = segmentConnectorStrokes(
        {g.polyline({PointF(0, 0), PointF(200, 0)}, false), g.polyline({PointF(0, 100), PointF(90, 100), PointF(90, 200)}, false)},
        160);
    // Primitives are renumbered one after another across the lists. Their point indexes must be
    // shifted to match.
    const ShapePartsInfo all = concatenateParts(parts);
    ASSERT_EQ(all.getPrimitiveCount(), 3u);
    EXPECT_THAT(all.getStrokeIndexes(), ElementsAre(0u, 1u));
    size_t k = 0;
    for (const ShapePartsInfo& p : parts) {
        // k counts primitives in the concatenated list while i restarts for each source list. Each
        // pair must cover identical points.
        for (size_t i = 0; i < p.getPrimitiveCount(); ++i, ++k)
            EXPECT_THAT(coveredPoints(all, k), PointsNear(coveredPoints(p, i), 0.0)) << "primitive " << k;
    }
}

} // namespace
