/*
 * Test helpers shared by the properties tests. They compare point lists and rectangles within a
 * tolerance and check that coordinates are finite. The comparisons return a gtest AssertionResult,
 * so EXPECT_TRUE prints which element differed.
 */
#ifndef VEK_TESTS_PROPERTIES_PROPERTIESTESTSUPPORT_H
#define VEK_TESTS_PROPERTIES_PROPERTIESTESTSUPPORT_H

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "geometry/Line.h"
#include "geometry/Point.h"
#include "geometry/Rect.h"

namespace PropertiesTest {

using Vek::PointF;
using Vek::PointFVector;
using Vek::RectF;

// Compares in order, element by element: the same points in a different order or winding fail. A
// size mismatch is reported before any point is examined.
inline ::testing::AssertionResult pointsNear(const PointFVector& actual, const PointFVector& expected, float tolerance)
{
    if (actual.size() != expected.size())
        return ::testing::AssertionFailure() << "size " << actual.size() << " != " << expected.size();
    for (size_t i = 0; i < actual.size(); ++i) {
        // Written as a negated <= so that a NaN coordinate, which fails every comparison, counts
        // as a mismatch; with tolerance 0 only exact values pass.
        if (!(std::fabs(actual[i].x - expected[i].x) <= tolerance) ||
            !(std::fabs(actual[i].y - expected[i].y) <= tolerance))
            return ::testing::AssertionFailure() << "point " << i << " is (" << actual[i].x << ", " << actual[i].y
                                                 << "), expected (" << expected[i].x << ", " << expected[i].y << ")";
    }
    return ::testing::AssertionSuccess();
}

// All four edges must lie within tolerance; the message prints both rectangles in full, left, top,
// right, bottom.
inline ::testing::AssertionResult rectNear(const RectF& actual, const RectF& expected, float tolerance)
{
    const float d[4] = {actual.left - expected.left, actual.top - expected.top, actual.right - expected.right,
                        actual.bottom - expected.bottom};
    for (float v : d) {
        // The negated form again makes a NaN difference fail.
        if (!(std::fabs(v) <= tolerance))
            return ::testing::AssertionFailure() << "rect (" << actual.left << ", " << actual.top << ", " << actual.right
                                                 << ", " << actual.bottom << "), expected (" << expected.left << ", "
                                                 << expected.top << ", " << expected.right << ", " << expected.bottom
                                                 << ")";
    }
    return ::testing::AssertionSuccess();
}

// Returns true for an empty list; any NaN or infinite coordinate gives false.
inline bool allFinite(const PointFVector& points)
{
    for (const PointF& p : points) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y))
            return false;
    }
    return true;
}

} // namespace PropertiesTest

#endif
