#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "PolygonFigures.h"
#include "recognition/analysis/sshape/RectCalloutAnalyzers.h"
#include "support/GeometryMatchers.h"

using Vek::PointF;
using Vek::PointFVector;
using namespace Vek::Recognition;
using namespace Vek::Recognition::SShape;
using namespace Vek::Recognition::Testing;
using Vek::Testing::PointsNear;

namespace {

TEST(RectangularCalloutAnalyzer, SevenCornersPutTheTailBaseAtTheThirdsOfItsSide)
{
    EXPECT_FALSE(makeRectangularCalloutAnalyzer(5));
    const ShapeInfo info = candidateOf(*makeRectangularCalloutAnalyzer(7), manyCornerPolygon("rectCallout", 100));
    ASSERT_EQ(info.getShapeType(), RectCallout);
    // Rotated so that the tail is corners 4, 5, 6; the tip stays where it was drawn.
    const PointFVector expected = {PointF(-100, 60),    PointF(-100, -60), PointF(100, -60), PointF(100, 60),
                                   PointF(100.0f / 3, 60), PointF(-20, 120),  PointF(-100.0f / 3, 60)};
    EXPECT_THAT(info.getRecognizedPoints(), PointsNear(expected, 1e-3f));
}

TEST(RectangularCalloutAnalyzer, SevenCornersNeedATailLongEnoughAndPointingOut)
{
    const SingleVertexAnalyzerPtr callout = makeRectangularCalloutAnalyzer(7);
    PointFVector shortTail = manyCornerPolygon("rectCallout", 100);
    shortTail[4] = PointF(-20, 70);  // 10 units out: under 0.118 inch at 160 points per inch
    EXPECT_FALSE(candidateOf(*callout, shortTail).isValid());
    // The same tail is long enough at a quarter of the density.
    EXPECT_TRUE(candidateOf(*callout, shortTail, 40).isValid());
}

// A 200 × 120 box whose tail leaves its bottom-left corner sideways and comes back onto
// its left side: the notch is its one concave corner.
const PointFVector CORNER_TAIL = {PointF(-100, -60), PointF(100, -60), PointF(100, 60),
                                  PointF(-100, 60),  PointF(-160, 40),  PointF(-100, 0)};

TEST(RectangularCalloutAnalyzer, SixCornersWithTheTailAtACornerStayAsDrawn)
{
    const ShapeInfo info = candidateOf(*makeRectangularCalloutAnalyzer(6), CORNER_TAIL);
    ASSERT_EQ(info.getShapeType(), RectCallout);
    EXPECT_LT(cyclicDistance(info.getRecognizedPoints(), CORNER_TAIL), 1e-4f);
    // Drawn from the other end, the box is found after the further rotation.
    PointFVector backwards(CORNER_TAIL.rbegin(), CORNER_TAIL.rend());
    EXPECT_EQ(candidateOf(*makeRectangularCalloutAnalyzer(6), backwards).getShapeType(), RectCallout);
}

TEST(RectangularCalloutAnalyzer, SixCornersWithoutABoxFallBackToFiveCornersAndGetNothing)
{
    // One concave corner but no three square ones: the notch is dropped and the
    // five-corner analyzers asked, none of which makes a RectCallout.
    for (const char* name : {"chevron6", "lShape"})
        EXPECT_FALSE(candidateOf(*makeRectangularCalloutAnalyzer(6), manyCornerPolygon(name, 100)).isValid()) << name;
    PointFVector skewed = CORNER_TAIL;
    skewed[1] = PointF(170, -60);  // about 27° off square
    EXPECT_FALSE(candidateOf(*makeRectangularCalloutAnalyzer(6), skewed).isValid());
}

} // namespace
