#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "geometry/RecognitionContext.h"
#include "recognition/algorithms/ShapePartsInfo.h"
#include "recognition/analysis/sshape/VertexAnalyzer.h"
#include "recognition/analysis/sshape/VertexCountAnalyzer.h"
#include "recognition/analysis/sshape/VertexFinding.h"
#include "support/FigureGenerator.h"
#include "support/GeometryMatchers.h"

using Vek::LineF;
using Vek::PointF;
using Vek::PointFVector;
using Vek::RecognitionAlgorithms::Primitive;
using Vek::RecognitionAlgorithms::PrimitiveVector;
using Vek::RecognitionAlgorithms::ShapePartsInfo;
using namespace Vek::Recognition;
using namespace Vek::Recognition::SShape;
using Vek::Testing::PointNear;

namespace {

// Straight primitives along the closed or open polyline through the corners, sampled every unit.
ShapePartsInfo polygonParts(const PointFVector& corners, bool closed)
{
    PointFVector points;
    std::vector<size_t> cornerIndex;
    const size_t sides = closed ? corners.size() : corners.size() - 1;
    for (size_t i = 0; i < sides; ++i) {
        const PointF a = corners[i], b = corners[(i + 1) % corners.size()];
        cornerIndex.push_back(points.size());
        // A side at infinity gets one sample (its length as an int would be undefined).
        const int n = Vek::Testing::stepCount(std::floor(a.distanceTo(b)), 1);
        for (int k = 0; k < n; ++k)
            points.push_back(a + (b - a) * (float(k) / float(n)));
    }
    cornerIndex.push_back(points.size());
    points.push_back(closed ? corners.front() : corners.back());
    PrimitiveVector primitives;
    for (size_t i = 0; i + 1 < cornerIndex.size(); ++i) {
        const size_t f = cornerIndex[i], l = cornerIndex[i + 1];
        primitives.push_back(Primitive::makeLine(f, l, points, LineF(points[f], points[l])));
    }
    return ShapePartsInfo(primitives, points, 0, closed);
}

PointFVector cornersOf(const LineF& a, const LineF& b, float gap)
{
    PointFVector out;
    cornerBetween(a, b, gap, out);
    return out;
}

TEST(CornerBetween, MeetingPointMidpointOrBothEnds)
{
    // Chords that meet at a shared point.
    PointFVector c = cornersOf(LineF(PointF(0, 0), PointF(10, 0)), LineF(PointF(10, 0), PointF(10, 10)), 2);
    ASSERT_EQ(c.size(), 1u);
    EXPECT_NEAR(c[0].x, 10, 1e-5);

    // Lines that cross a little beyond both ends, within the gap.
    c = cornersOf(LineF(PointF(0, 0), PointF(9, 0)), LineF(PointF(10, 1), PointF(10, 10)), 2);
    ASSERT_EQ(c.size(), 1u);
    EXPECT_THAT(c[0], PointNear(PointF(10, 0), 1e-5));

    // Lines that meet far beyond both ends: the middle of the gap between the chords.
    c = cornersOf(LineF(PointF(0, 0), PointF(10, 0)), LineF(PointF(12, 1), PointF(30, 2)), 2);
    ASSERT_EQ(c.size(), 1u);
    EXPECT_THAT(c[0], PointNear(PointF(11, 0.5f), 1e-5));

    // With no gap limit the crossing counts wherever it is.
    c = cornersOf(LineF(PointF(0, 0), PointF(10, 0)), LineF(PointF(12, 1), PointF(30, 2)), 0);
    ASSERT_EQ(c.size(), 1u);
    EXPECT_NEAR(c[0].x, -6, 1e-3);

    // Parallel chords: the midpoint.
    c = cornersOf(LineF(PointF(0, 0), PointF(10, 0)), LineF(PointF(10, 4), PointF(0, 4)), 2);
    ASSERT_EQ(c.size(), 1u);
    EXPECT_NEAR(c[0].y, 2, 1e-5);

    // The crossing lies behind both chords (nearer A's start and B's end): both ends are corners.
    c = cornersOf(LineF(PointF(0, 0), PointF(10, 0)), LineF(PointF(12, 5), PointF(2, 1)), 0);
    ASSERT_EQ(c.size(), 2u);
    EXPECT_EQ(c[0].x, 10);
    EXPECT_EQ(c[1].x, 12);
}

TEST(FindVertices, ClosedAndOpenFiguresAndTheirLimits)
{
    const PointFVector square = {PointF(0, 0), PointF(100, 0), PointF(100, 100), PointF(0, 100)};
    const ShapePartsInfo closed = polygonParts(square, true);
    PointFVector v = findVertices(closed.getPrimitives(), true, 20, 0.2f, 0.26f);
    ASSERT_EQ(v.size(), 4u);
    EXPECT_NEAR(v[0].x, 100, 1e-4);  // corner between the first and the second side
    EXPECT_NEAR(v[3].y, 0, 1e-4);    // corner between the last and the first side

    const ShapePartsInfo open = polygonParts(square, false);
    v = findVertices(open.getPrimitives(), false, 20, 0.2f, 0.26f);
    ASSERT_EQ(v.size(), 4u);
    EXPECT_EQ(v.front().x, 0);
    EXPECT_EQ(v.back().y, 100);

    // Two primitives never make a closed polygon; no primitives make nothing.
    PrimitiveVector two(closed.getPrimitives().begin(), closed.getPrimitives().begin() + 2);
    EXPECT_TRUE(findVertices(two, true, 20, 0.2f, 0.26f).empty());
    EXPECT_TRUE(findVertices(PrimitiveVector(), false, 20, 0.2f, 0.26f).empty());

    // A primitive without line or arc bends "infinitely": refused.
    PrimitiveVector bare = closed.getPrimitives();
    bare[1] = Primitive(bare[1].first, bare[1].last, closed.getPoints());
    EXPECT_TRUE(findVertices(bare, true, 20, 0.2f, 0.26f).empty());
}

TEST(DeviationLimits, GrowWithThePrimitiveCount)
{
    const struct {
        size_t n;
        float single, total;
    } rows[] = {{0, 0.14f, 0.14f}, {2, 0.14f, 0.14f}, {3, 0.16f, 0.26f}, {4, 0.2f, 0.26f}, {5, 0.2f, 0.28f},
                {6, 0.26f, 0.5f},  {8, 0.26f, 0.5f},  {9, 0.29f, 0.54f}, {11, 0.29f, 0.54f}, {12, 0.33f, 0.72f},
                {40, 0.33f, 0.72f}};
    for (const auto& r : rows) {
        const DeviationLimits l = deviationLimits(r.n);
        EXPECT_FLOAT_EQ(l.single, r.single) << r.n;
        EXPECT_FLOAT_EQ(l.total, r.total) << r.n;
    }
}

bool has(const RecognitionItemPtr& item, ShapeType t)
{
    if (!item)
        return false;
    for (const ShapeInfo& info : item->shapeInfos) {
        if (info.getShapeType() == t)
            return true;
    }
    return false;
}

TEST(VertexAnalyzer, RefusesOpenFiguresSmallSidesAndUnregisteredCounts)
{
    VertexAnalyzer analyzer;
    const RecognitionContext context(160);
    const PointFVector rect = {PointF(0, 0), PointF(200, 0), PointF(200, 100), PointF(0, 100)};
    EXPECT_TRUE(has(analyzer.analyze(polygonParts(rect, true), context), Rect));
    EXPECT_FALSE(analyzer.analyze(polygonParts(rect, false), context));

    // Nine corners: counted, but no analyzer is registered for them.
    PointFVector nine;
    for (int i = 0; i < 9; ++i)
        nine.push_back(PointF(100 * std::cos(0.6981317f * i), 100 * std::sin(0.6981317f * i)));
    EXPECT_FALSE(analyzer.analyze(polygonParts(nine, true), context));
    PointFVector eleven;
    for (int i = 0; i < 11; ++i)
        eleven.push_back(PointF(100 * std::cos(0.5711987f * i), 100 * std::sin(0.5711987f * i)));
    EXPECT_FALSE(analyzer.analyze(polygonParts(eleven, true), context));

    // With PPI 0 the smallest side is 3.2 units (0.02 inch at 160).
    const RecognitionContext noDensity(0);
    const PointFVector tiny = {PointF(0, 0), PointF(3, 0), PointF(3, 3), PointF(0, 3)};
    const PointFVector small = {PointF(0, 0), PointF(3.5f, 0), PointF(3.5f, 3.5f), PointF(0, 3.5f)};
    EXPECT_FALSE(analyzer.analyze(polygonParts(tiny, true), noDensity));
    EXPECT_TRUE(has(analyzer.analyze(polygonParts(small, true), noDensity), Square));

    // Corners at infinity or NaN never reach a grade.
    const float inf = std::numeric_limits<float>::infinity();
    const PointFVector broken = {PointF(0, 0), PointF(inf, 0), PointF(200, 100), PointF(0, 100)};
    EXPECT_FALSE(analyzer.analyze(polygonParts(broken, true), context));
}

TEST(VertexCountRegistry, OnlyTheKnownCountsHaveAnAnalyzer)
{
    for (size_t n : {3u, 4u, 5u, 6u, 7u, 8u, 10u, 12u})
        EXPECT_TRUE(makeVertexCountAnalyzer(n)) << n;
    for (size_t n : {0u, 1u, 2u, 9u, 11u, 13u, 100u})
        EXPECT_FALSE(makeVertexCountAnalyzer(n)) << n;
    // Five convex corners with two about square at the base: a pentagon.
    SShapeContext five({PointF(0, 0), PointF(10, 0), PointF(12, 8), PointF(5, 12), PointF(-2, 8)}, 1, 160, nullptr);
    const RecognitionItemPtr item = makeVertexCountAnalyzer(5)->run(five, RecognitionContext(160));
    ASSERT_TRUE(item);
    ASSERT_EQ(item->shapeInfos.size(), 1u);
    EXPECT_EQ(item->shapeInfos[0].getShapeType(), Pentagon);
}

} // namespace
