#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "PolygonFigures.h"
#include "recognition/analysis/sshape/StarAnalyzers.h"

using Vek::PointF;
using Vek::PointFVector;
using namespace Vek::Recognition;
using namespace Vek::Recognition::SShape;
using namespace Vek::Recognition::Testing;
using Vek::Testing::translated;

namespace {

PointFVector reversed(PointFVector v)
{
    std::reverse(v.begin(), v.end());
    return v;
}

PointFVector startingAt(PointFVector v, size_t k)
{
    std::rotate(v.begin(), v.begin() + long(k), v.end());
    return v;
}

const PointF ORIGIN(300, 300);

TEST(PentagonStarAnalyzer, TipAnglesMustSumToHalfATurn)
{
    const SingleVertexAnalyzerPtr star = makePentagonStarAnalyzer();
    SShapeContext good(translated(Vek::Testing::pentagramCorners(100), ORIGIN), 1, 160, nullptr);
    EXPECT_TRUE(star->accept(good));
    EXPECT_NEAR(good.mark(0), 3.14159265f, 1e-3);
    EXPECT_EQ(good.getType(), Pentagram);

    // Every tip between 15° and 65°, but they sum to 219°: five lines that do not make a star.
    SShapeContext bad({PointF(140, 70), PointF(70, 200), PointF(20, 60), PointF(80, 70), PointF(60, 80)}, 1, 160,
                      nullptr);
    EXPECT_FALSE(star->accept(bad));
    EXPECT_NEAR(bad.mark(0), 3.82018f, 1e-4);

    // A convex pentagon's corners are far too wide for tips.
    EXPECT_FALSE(candidateOf(*star, Vek::Testing::regularPolygonCorners(5, 100)).isValid());
}

TEST(PentagonStarAnalyzer, IdealTipsFollowTheDrawnOnesInEitherWinding)
{
    const SingleVertexAnalyzerPtr star = makePentagonStarAnalyzer();
    const PointFVector tips = translated(Vek::Testing::pentagramCorners(100), ORIGIN);
    for (const PointFVector& drawn : {tips, reversed(tips), startingAt(tips, 2)}) {
        const ShapeInfo info = candidateOf(*star, drawn);
        ASSERT_EQ(info.getShapeType(), Pentagram);
        EXPECT_LT(cyclicDistance(info.getRecognizedPoints(), drawn), 0.01f);
    }
    // A first tip on the centroid gives the star no direction: no corners, not NaN ones.
    SShapeContext centred({PointF(0, 0), PointF(10, 0), PointF(-10, 0), PointF(0, 10), PointF(0, -10)}, 1, 160,
                          nullptr);
    EXPECT_TRUE(dynamic_cast<Vek::Recognition::SmartLines::IVertexesAdjuster&>(*star).adjustVertexes(centred).empty());
}

TEST(EightStarAnalyzer, FourPointedStarsInEitherWindingAndFromEitherCorner)
{
    const SingleVertexAnalyzerPtr star = makeEightStarAnalyzer();
    const PointFVector outline = translated(Vek::Testing::starOutlineCorners(4, 100, 35), ORIGIN);
    for (const PointFVector& drawn : {outline, reversed(outline), startingAt(outline, 1), startingAt(outline, 3)}) {
        const ShapeInfo info = candidateOf(*star, drawn);
        ASSERT_EQ(info.getShapeType(), Star4);
        EXPECT_LT(cyclicDistance(info.getRecognizedPoints(), drawn), 0.01f);
    }
    // Opposite tips not across the centre: a lopsided outline.
    PointFVector lopsided = outline;
    lopsided[4] = ORIGIN + PointF(80, 20);
    EXPECT_FALSE(candidateOf(*star, lopsided).isValid());
}

TEST(EquilateralStarAnalyzer, FivePointedStarsWithTipsOnEitherParity)
{
    const SingleVertexAnalyzerPtr star = makeEquilateralStarAnalyzer();
    // An inner radius of 0.38 of the outer one: a regular star is a Star5.
    const PointFVector outline = translated(Vek::Testing::starOutlineCorners(5, 100, 38), ORIGIN);
    for (const PointFVector& drawn : {outline, reversed(outline), startingAt(outline, 1), reversed(startingAt(outline, 1))}) {
        const ShapeInfo info = candidateOf(*star, drawn);
        ASSERT_EQ(info.getShapeType(), Star5);
        // Tips land on tips, whichever corner the drawing started at.
        EXPECT_LT(cyclicDistance(info.getRecognizedPoints(), drawn), 0.01f);
    }
    // The sides leaving the tips far longer than those reaching them: points leaning one way.
    PointFVector leaning;
    for (int k = 0; k < 10; ++k) {
        const float a = -1.5707963f + 0.62831853f * float(k) + (k % 2 ? 0.5f : 0.0f);
        const float r = k % 2 ? 45.0f : 100.0f;
        leaning.push_back(ORIGIN + PointF(r * std::cos(a), r * std::sin(a)));
    }
    EXPECT_FALSE(candidateOf(*star, leaning).isValid());
}

} // namespace
