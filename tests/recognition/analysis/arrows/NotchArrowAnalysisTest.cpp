#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "recognition/analysis/arrows/NotchArrowAnalysis.h"
#include "support/GeometryMatchers.h"

using Vek::LineF;
using Vek::PointF;
using Vek::PointFVector;
using Vek::Testing::AllPointsFinite;
using Vek::Testing::PointNear;
using Vek::Testing::PointsNear;
using namespace Vek::Recognition;
using namespace Vek::Recognition::SmartLines::ArrowAnalyzers;

namespace {

// A notched arrow pointing along +x: the body runs from x = 0 to 200 between the
// shafts y = −20 and y = 20 (body width 40), the notch is 30 deep.
struct NotchFigure {
    LineF s0 = LineF(PointF(0, -20), PointF(200, -20));
    LineF s1 = LineF(PointF(0, 20), PointF(200, 20));
    ArrowHead head = ArrowHead(PointF(200, -50), PointF(260, 0), PointF(200, 50));
    ArrowHead notch = ArrowHead(PointF(0, -20), PointF(30, 0), PointF(0, 20));
};

ShapeInfo analyze(const NotchFigure& f, bool allowChevron)
{
    return analyzeNotchArrow(NotchArrowParameters(), f.s0, f.s1, f.head, f.notch, allowChevron);
}

TEST(NotchArrowAnalysis, IdealNotchArrowStartsAtTheTip)
{
    const ShapeInfo info = analyze(NotchFigure(), true);
    EXPECT_EQ(info.getShapeType(), NotchArrow);
    EXPECT_FLOAT_EQ(info.getRelevance(), 0.6f);
    const PointFVector expected{PointF(260, 0), PointF(200, -50), PointF(200, -20), PointF(0, -20),
                                PointF(30, 0),  PointF(0, 20),    PointF(200, 20),  PointF(200, 50)};
    EXPECT_THAT(info.getRecognizedPoints(), PointsNear(expected, 1e-3));
}

TEST(NotchArrowAnalysis, ChevronByTheStripAroundTheShafts)
{
    // The strip has half-width (40 / 0.3) / 7 = 19.05: barbs just inside make a chevron
    // (when allowed), barbs just outside a notched arrow.
    struct Case {
        float overhang;
        bool allowChevron;
        ShapeType expected;
        size_t corners;
    };
    const Case cases[] = {
        {10.0f, true, Chevron, 6},
        {19.0f, true, Chevron, 6},
        {19.1f, true, NotchArrow, 8},
        {30.0f, true, NotchArrow, 8},
        {10.0f, false, NotchArrow, 8},  // the eight-corner analyzer never asks for a chevron
    };
    for (const Case& c : cases) {
        NotchFigure f;
        f.head = ArrowHead(PointF(200, -20 - c.overhang), PointF(260, 0), PointF(200, 20 + c.overhang));
        const ShapeInfo info = analyze(f, c.allowChevron);
        EXPECT_EQ(info.getShapeType(), c.expected) << c.overhang << " " << c.allowChevron;
        EXPECT_EQ(info.getRecognizedPoints().size(), c.corners) << c.overhang;
    }
}

TEST(NotchArrowAnalysis, ChevronBeginsWithTheDrawnNotch)
{
    NotchFigure f;
    f.head = ArrowHead(PointF(200, -30), PointF(260, 0), PointF(200, 30));
    const ShapeInfo info = analyze(f, true);
    ASSERT_EQ(info.getShapeType(), Chevron);
    EXPECT_FLOAT_EQ(info.getRelevance(), 0.6f);
    const PointFVector expected{PointF(30, 0),   PointF(0, 20),   PointF(200, 20),
                                PointF(260, 0), PointF(200, -20), PointF(0, -20)};
    EXPECT_THAT(info.getRecognizedPoints(), PointsNear(expected, 1e-3));
}

TEST(NotchArrowAnalysis, ShallowNotchKeepsTheTailCornersBehindIt)
{
    // A notch 10 deep: the tail corners move to 20 behind the notch.
    NotchFigure f;
    f.notch = ArrowHead(PointF(0, -20), PointF(10, 0), PointF(0, 20));
    const PointFVector points = analyze(f, true).getRecognizedPoints();
    ASSERT_EQ(points.size(), 8u);
    EXPECT_THAT(points[3], PointNear(PointF(-10, -20), 1e-3));
    EXPECT_THAT(points[5], PointNear(PointF(-10, 20), 1e-3));
}

TEST(NotchArrowAnalysis, BodyAndHeadKeepTheirSmallestWidths)
{
    // A body 4 wide and a head no wider: half-widths 8 and 8 + 8.
    NotchFigure f;
    f.s0 = LineF(PointF(0, -2), PointF(200, -2));
    f.s1 = LineF(PointF(0, 2), PointF(200, 2));
    f.head = ArrowHead(PointF(200, -60), PointF(260, 0), PointF(200, 60));
    f.notch = ArrowHead(PointF(0, -2), PointF(30, 0), PointF(0, 2));
    const PointFVector wide = analyze(f, false).getRecognizedPoints();
    ASSERT_EQ(wide.size(), 8u);
    EXPECT_NEAR(std::fabs(wide[2].y), 8.0f, 1e-4);   // junction on the body side
    EXPECT_NEAR(std::fabs(wide[1].y), 60.0f, 1e-4);  // the drawn head is wider than 16

    f.head = ArrowHead(PointF(200, -3), PointF(260, 0), PointF(200, 3));
    const PointFVector narrow = analyze(f, false).getRecognizedPoints();
    ASSERT_EQ(narrow.size(), 8u);
    EXPECT_NEAR(std::fabs(narrow[1].y), 16.0f, 1e-4);
}

TEST(NotchArrowAnalysis, SmallDrawingsNeverGetANegativeHeadLength)
{
    // Tip and notch 5 apart: the head length min(16, 5 − 8) would be negative; it stops
    // at 0, so the barbs stay level with the tip instead of passing it.
    NotchFigure f;
    f.s0 = LineF(PointF(0, -1), PointF(6, -1));
    f.s1 = LineF(PointF(0, 1), PointF(6, 1));
    f.head = ArrowHead(PointF(4, -3), PointF(6, 0), PointF(4, 3));
    f.notch = ArrowHead(PointF(0, -1), PointF(1, 0), PointF(0, 1));
    const PointFVector points = analyze(f, false).getRecognizedPoints();
    ASSERT_EQ(points.size(), 8u);
    EXPECT_THAT(points, AllPointsFinite());
    EXPECT_FLOAT_EQ(points[1].x, 6.0f);  // barb level with the tip
    EXPECT_FLOAT_EQ(points[7].x, 6.0f);
}

TEST(NotchArrowAnalysis, TipAndNotchOnOnePlaceFollowTheShafts)
{
    NotchFigure f;
    f.notch = ArrowHead(PointF(0, -20), PointF(260, 0), PointF(0, 20));
    const ShapeInfo info = analyze(f, false);
    EXPECT_EQ(info.getShapeType(), NotchArrow);
    const PointFVector points = info.getRecognizedPoints();
    ASSERT_EQ(points.size(), 8u);
    EXPECT_THAT(points, AllPointsFinite());
    EXPECT_NEAR(points[2].y, points[3].y, 1e-3);  // the body side runs along the shafts
}

TEST(MirrorCompletion, HalvesOfFiveAndFourPoints)
{
    const PointFVector five{PointF(0, 0), PointF(1, 2), PointF(3, 2), PointF(5, 1), PointF(6, 0)};
    EXPECT_THAT(completeByMirror(five),
                PointsNear(PointFVector{PointF(0, 0), PointF(1, 2), PointF(3, 2), PointF(5, 1), PointF(6, 0),
                                        PointF(5, -1), PointF(3, -2), PointF(1, -2)},
                           1e-5));
    const PointFVector four{PointF(0, 0), PointF(0, 1), PointF(2, 1), PointF(2, 0)};
    EXPECT_THAT(completeByMirror(four), PointsNear(PointFVector{PointF(0, 0), PointF(0, 1), PointF(2, 1),
                                                                PointF(2, 0), PointF(2, -1), PointF(0, -1)},
                                                   1e-5));
}

TEST(MirrorCompletion, DegenerateHalves)
{
    // First and last point equal: the reflection goes through the first point.
    const PointFVector loop{PointF(1, 1), PointF(2, 3), PointF(1, 1)};
    EXPECT_THAT(completeByMirror(loop), PointsNear(PointFVector{PointF(1, 1), PointF(2, 3), PointF(1, 1), PointF(0, -1)}, 1e-5));
    const PointFVector two{PointF(1, 1), PointF(2, 3)};
    EXPECT_THAT(completeByMirror(two), PointsNear(two, 0));
    EXPECT_TRUE(completeByMirror(PointFVector()).empty());
}

} // namespace
