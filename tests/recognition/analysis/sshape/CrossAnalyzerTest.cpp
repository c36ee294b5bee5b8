/*
 * Tests the cross analyzer on a translated twelve-corner cross. The cross is drawn forward,
 * backward and from its next corner, and each time its corners must come back as drawn. A cross
 * with one longer arm must come back with equal sides. A saw-toothed twelve-corner ring, whose
 * concave corners are only two apart, must be refused.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "PolygonFigures.h"
#include "recognition/analysis/sshape/CrossAnalyzer.h"

using Vek::PointF;
using Vek::PointFVector;
using namespace Vek::Recognition;
using namespace Vek::Recognition::SShape;
using namespace Vek::Recognition::Testing;

namespace {

TEST(CrossAnalyzer, AllSidesATwelfthOfThePerimeterInEitherWinding)
{
    const SingleVertexAnalyzerPtr cross = makeCrossAnalyzer();
    const PointFVector exact = Vek::Testing::translated(Vek::Testing::crossCorners(60), PointF(200, 200));
    PointFVector backwards(exact.rbegin(), exact.rend());
    PointFVector fromOuter(exact);
    // This makes the outline start one corner later, so the first drawn corner is a different kind
    // of corner.
    std::rotate(fromOuter.begin(), fromOuter.begin() + 1, fromOuter.end());
    for (const PointFVector& drawn : {exact, backwards, fromOuter}) {
        const ShapeInfo info = candidateOf(*cross, drawn);
        ASSERT_EQ(info.getShapeType(), Cross);
        EXPECT_LT(cyclicDistance(info.getRecognizedPoints(), drawn), 0.01f);
    }
    // Arms of different lengths come back with equal sides, fitted about the centroid.
    PointFVector longArm = exact;
    // Raising corners 1 and 2 by 30 lengthens one arm only.
    longArm[1].y -= 30;
    longArm[2].y -= 30;
    const ShapeInfo info = candidateOf(*cross, longArm);
    ASSERT_EQ(info.getShapeType(), Cross);
    const PointFVector ideal = info.getRecognizedPoints();
    for (size_t i = 0; i < 12; ++i)
        EXPECT_NEAR(ideal[i].distanceTo(ideal[(i + 1) % 12]), 65, 1e-3) << i;
}

TEST(CrossAnalyzer, InnerCornersMustBeThreeApart)
{
    const SingleVertexAnalyzerPtr cross = makeCrossAnalyzer();
    // Twelve corners of a saw-toothed ring have six concave corners.
    PointFVector ring;
    for (int k = 0; k < 12; ++k) {
        // The step is 30°, so twelve steps make one full turn. Alternating radii of 100 and 70
        // make every other corner concave.
        const float a = 0.52359878f * float(k);
        const float r = k % 2 ? 70.0f : 100.0f;
        ring.push_back(PointF(r * std::cos(a), r * std::sin(a)));
    }
    EXPECT_FALSE(candidateOf(*cross, ring).isValid());
}

} // namespace
