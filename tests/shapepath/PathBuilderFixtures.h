#ifndef VEK_TESTS_SHAPEPATH_PATHBUILDERFIXTURES_H
#define VEK_TESTS_SHAPEPATH_PATHBUILDERFIXTURES_H

#include <cmath>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "shapepath/ShapePath.h"
#include "shapepath/ShapePathBuilder.h"

namespace Vek {
namespace Testing {

inline std::string describe(const Recognition::PathSegmentVector& segments)
{
    std::string text;
    for (const Recognition::PathSegment& s : segments) {
        char line[160];
        std::snprintf(line, sizeof line, "\n  %d: %.3f %.3f %.3f %.3f %.3f %.3f", s.type, s.x, s.y, s.x1, s.y1, s.x2,
                      s.y2);
        text += line;
    }
    return text;
}

// Same command types and every number within `tolerance`; says the first difference.
inline ::testing::AssertionResult segmentsNear(const Recognition::PathSegmentVector& actual,
                                               const Recognition::PathSegmentVector& expected, float tolerance)
{
    bool same = actual.size() == expected.size();
    for (size_t i = 0; same && i < actual.size(); ++i) {
        const Recognition::PathSegment& a = actual[i];
        const Recognition::PathSegment& e = expected[i];
        same = a.type == e.type;
        const float av[] = {a.x, a.y, a.x1, a.y1, a.x2, a.y2}, ev[] = {e.x, e.y, e.x1, e.y1, e.x2, e.y2};
        for (int k = 0; same && k < 6; ++k)
            same = std::fabs(av[k] - ev[k]) <= tolerance;
    }
    if (same)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "segments" << describe(actual) << "\nexpected" << describe(expected);
}

// The mean of the builder's quad round the points as it normalizes them: the point a
// turned copy must be turned about to give the same commands.
inline PointF quadCentre(const Recognition::ShapePathBuilder& builder, PointFVector points)
{
    builder.normalizePoints(points);
    PointF sum;
    for (const PointF& p : builder.boundingQuad(points))
        sum += p;
    return sum / 4.0f;
}

// The builder on `points` and on a copy turned by `turn` radians about its quad's centre:
// the same commands, and the turn added to the angle.
inline void expectTurnedCopyAlike(const Recognition::ShapePathBuilder& builder, const PointFVector& points,
                                  float turn, float tolerance = 0.02f)
{
    const Recognition::ShapePath canonical = builder.build(points, 1);
    ASSERT_FALSE(canonical.getPathSegments().empty());
    PointFVector turnedPoints;
    const PointF pivot = quadCentre(builder, points);
    const double c = std::cos(double(turn)), s = std::sin(double(turn));
    for (const PointF& p : points) {
        const double dx = double(p.x) - pivot.x, dy = double(p.y) - pivot.y;
        turnedPoints.push_back(PointF(float(pivot.x + dx * c - dy * s), float(pivot.y + dx * s + dy * c)));
    }
    const Recognition::ShapePath turned = builder.build(turnedPoints, 1);
    const double expected = std::fmod(canonical.getAngleOfShape() + turn * 57.29577951308232 + 360.0, 360.0);
    EXPECT_NEAR(turned.getAngleOfShape(), expected, 0.01);
    EXPECT_TRUE(segmentsNear(turned.getPathSegments(), canonical.getPathSegments(), tolerance));
}

} // namespace Testing
} // namespace Vek

#endif
