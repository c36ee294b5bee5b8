#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "PolygonFigures.h"
#include "recognition/analysis/sshape/ChevronAnalyzers.h"

using Vek::PointF;
using Vek::PointFVector;
using namespace Vek::Recognition;
using namespace Vek::Recognition::SShape;
using namespace Vek::Recognition::Testing;

namespace {

TEST(ChevronAnalyzers, SixCornersSquaredUpAndFiveCompletedByTheMissingShoulder)
{
    EXPECT_FALSE(makeChevronAnalyzer(4));
    EXPECT_FALSE(makeChevronAnalyzer(7));
    const PointFVector six = manyCornerPolygon("chevron6", 100);
    const ShapeInfo sixInfo = candidateOf(*makeChevronAnalyzer(6), six);
    ASSERT_EQ(sixInfo.getShapeType(), Chevron);
    // The notch and the head are balanced against each other, so corners move a little.
    EXPECT_LT(cyclicDistance(sixInfo.getRecognizedPoints(), six), 6.0f);

    // The same chevron with one shoulder left out: the shoulder comes back.
    const ShapeInfo fiveInfo = candidateOf(*makeChevronAnalyzer(5), manyCornerPolygon("chevron5", 100));
    ASSERT_EQ(fiveInfo.getShapeType(), Chevron);
    EXPECT_LT(cyclicDistance(fiveInfo.getRecognizedPoints(), sixInfo.getRecognizedPoints()), 1e-3f);
}

TEST(ChevronAnalyzers, RefusedWithoutOneNotchOrWithItsSidesUnbalanced)
{
    EXPECT_FALSE(candidateOf(*makeChevronAnalyzer(6), Vek::Testing::regularPolygonCorners(6, 100)).isValid());
    PointFVector lopsided = manyCornerPolygon("chevron6", 100);
    lopsided[0] = PointF(-90, -50);  // the notch nearly on one end
    EXPECT_FALSE(candidateOf(*makeChevronAnalyzer(6), lopsided).isValid());
}

} // namespace
