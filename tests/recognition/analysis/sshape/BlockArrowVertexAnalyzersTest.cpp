/*
 * Tests the block-arrow analyzers by handing them exact outlines from the figure helpers, drawn in
 * both windings and from every corner, and checking the shape type and that the recognized corners
 * match the drawn ones under cyclicDistance. Each test also checks one outline that must be
 * refused or must not change type: a head no wider than the body, a head barely wider than the
 * body, and crossing sides.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "PolygonFigures.h"
#include "recognition/analysis/sshape/BlockArrowVertexAnalyzers.h"

using Vek::PointF;
using Vek::PointFVector;
using namespace Vek::Recognition;
using namespace Vek::Recognition::SShape;
using namespace Vek::Recognition::Testing;

namespace {

// The outline drawn either way round and from any corner.
std::vector<PointFVector> everyStart(const PointFVector& corners)
{
    // For n corners this returns 2n lists: the n starting corners of the drawn order, then the n
    // starting corners of the reversed order.
    std::vector<PointFVector> out;
    for (bool backwards : {false, true}) {
        PointFVector v = corners;
        // Reversing flips the winding, so every analyzer is also tested on outlines drawn the
        // other way round.
        if (backwards)
            std::reverse(v.begin(), v.end());
        for (size_t k = 0; k < v.size(); ++k) {
            out.push_back(v);
            // Shifting left by one makes the next copy start one corner later.
            std::rotate(v.begin(), v.begin() + 1, v.end());
        }
    }
    return out;
}

TEST(OneSidedArrowAnalyzer, SevenCornersFromAnyStartComeBackAsDrawn)
{
    const SingleVertexAnalyzerPtr arrow = makeOneSidedArrowAnalyzer();
    for (const PointFVector& drawn : everyStart(Vek::Testing::blockArrowCorners(200, 50, 110, 60))) {
        const ShapeInfo info = candidateOf(*arrow, drawn);
        ASSERT_EQ(info.getShapeType(), LeftArrow);
        // A bound of 0.01 means the corners come back essentially unmoved, whichever corner the
        // outline started from.
        EXPECT_LT(cyclicDistance(info.getRecognizedPoints(), drawn), 0.01f);
    }
    // A head no wider than the body is no head.
    EXPECT_FALSE(candidateOf(*arrow, Vek::Testing::blockArrowCorners(200, 50, 50, 60)).isValid());
}

TEST(NotchArrowAnalyzer, EightCornersAreANotchArrowNeverAChevron)
{
    const SingleVertexAnalyzerPtr arrow = makeNotchArrowAnalyzer();
    for (const PointFVector& drawn : everyStart(Vek::Testing::blockArrowCorners(200, 50, 110, 60, 30))) {
        const ShapeInfo info = candidateOf(*arrow, drawn);
        ASSERT_EQ(info.getShapeType(), NotchArrow);
        // All eight corners are kept, so the notch is part of the recognized outline.
        EXPECT_EQ(info.getRecognizedPoints().size(), 8u);
    }
    // A head barely wider than the body would be a chevron where chevrons are allowed.
    const ShapeInfo narrow = candidateOf(*arrow, Vek::Testing::blockArrowCorners(200, 80, 90, 60, 30));
    // This outline may be refused. If it is accepted, it must be a notch arrow.
    if (narrow.isValid()) {
        EXPECT_EQ(narrow.getShapeType(), NotchArrow);
    }
}

TEST(TwoSidedArrowAnalyzer, TenCornersFromAnyStartComeBackAsDrawn)
{
    const SingleVertexAnalyzerPtr arrow = makeTwoSidedArrowAnalyzer();
    for (const PointFVector& drawn : everyStart(Vek::Testing::doubleBlockArrowCorners(240, 50, 110, 50))) {
        const ShapeInfo info = candidateOf(*arrow, drawn);
        ASSERT_EQ(info.getShapeType(), LeftRightArrow);
        EXPECT_LT(cyclicDistance(info.getRecognizedPoints(), drawn), 0.01f);
    }
    // Two sides crossing each other refuse the outline.
    PointFVector crossed = Vek::Testing::doubleBlockArrowCorners(240, 50, 110, 50);
    // Swapping corners 2 and 3 makes two sides of the outline cross.
    std::swap(crossed[2], crossed[3]);
    EXPECT_FALSE(candidateOf(*arrow, crossed).isValid());
}

} // namespace
