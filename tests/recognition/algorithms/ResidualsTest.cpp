/*
 * Checks with hand-worked values that each residual sums the distances of the points from the
 * fitted shape: a line, a two-legged corner, a circular arc and a polyline.
 */
#include <gtest/gtest.h>

#include <cfloat>

#include "recognition/algorithms/Residuals.h"

using namespace Vek;
using namespace Vek::RecognitionAlgorithms;

namespace {

TEST(ResidualsTest, LineAngleArcAndPolyline)
{
    const PointFVector p = {PointF(0, 1), PointF(1, -1), PointF(2, 2)};
    // The distances to the x axis are 1, 1 and 2, which sum to 4.
    EXPECT_NEAR(lineResidual(LineF(PointF(0, 0), PointF(5, 0)), p), 4.0f, 1e-5f);
    const Corner corner(PointF(0, 0), PointF(10, 0), PointF(10, 10));
    const PointFVector run = {PointF(0, 0), PointF(5, 1), PointF(9, 3), PointF(10, 10)};
    // (5,1) is 1 from the leg along y = 0, and (9,3) is 1 from the leg along x = 10, nearer than
    // its 3 from the other leg. Both end points lie on the corner.
    EXPECT_NEAR(angleResidual(run, 0, 3, corner), 1.0f + 1.0f, 1e-5f);
    const Recognition::CircularArc arc(PointF(1, 0), PointF(0, 1), PointF(-1, 0));
    const PointFVector ring = {PointF(2, 0), PointF(0, 0.5f), PointF(-1, 0)};
    // The arc lies on the unit circle about the origin, so the points are 1, 0.5 and 0 from it.
    EXPECT_NEAR(arcResidual(arc, ring, 0, 2), 1.5f, 1e-5f);
    const Recognition::CircularArc none(PointF(0, 0), PointF(1, 1), PointF(2, 2));
    // Collinear defining points give no centre, and the residual is FLT_MAX instead of a distance.
    EXPECT_EQ(arcResidual(none, ring, 0, 2), FLT_MAX);
    const PointFVector poly = {PointF(0, 0), PointF(1, 1), PointF(2, 0), PointF(3, 2), PointF(4, 0)};
    // Vertices 0, 2 and 4 give two spans along y = 0; the off-span points (1,1) and (3,2) add 1
    // and 2.
    EXPECT_NEAR(polylineResidual(poly, {0, 2, 4}), 3.0f, 1e-5f);
    // A span whose ends coincide adds nothing here, although (1,1) lies off it.
    EXPECT_NEAR(polylineResidual({PointF(0, 0), PointF(1, 1), PointF(0, 0)}, {0, 2}), 0.0f, 0.0f);
}

} // namespace
