#ifndef VEK_TESTS_SUPPORT_GEOMETRYMATCHERS_H
#define VEK_TESTS_SUPPORT_GEOMETRYMATCHERS_H

// gMock matchers and printers for the geometry types, so that a failed check shows
// the values involved instead of "false".

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "geometry/Line.h"
#include "geometry/Point.h"
#include "geometry/Rect.h"
#include "geometry/ShapeInfo.h"

namespace Vek {

template <typename T>
void PrintTo(const Point<T>& p, std::ostream* os)
{
    *os << "(" << p.x << ", " << p.y << ")";
}

template <typename T>
void PrintTo(const Line<T>& l, std::ostream* os)
{
    *os << "line ";
    PrintTo(l.getStartPoint(), os);
    *os << " -> ";
    PrintTo(l.getEndPoint(), os);
}

template <typename T>
void PrintTo(const Rect<T>& r, std::ostream* os)
{
    *os << "rect [" << r.left << ", " << r.top << " .. " << r.right << ", " << r.bottom << "]";
}

namespace Recognition {

// Type, relevance and ideal points: what tells two recognized shapes apart.
inline void PrintTo(const ShapeInfo& info, std::ostream* os)
{
    const std::string type = info.shapeTypeToString();
    *os << (type.empty() ? "(no properties)" : type) << " relevance " << info.getRelevance() << " points {";
    const PointFVector points = info.getRecognizedPoints();
    for (size_t i = 0; i < points.size(); ++i) {
        *os << (i ? ", " : "");
        PrintTo(points[i], os);
    }
    *os << "}";
}

} // namespace Recognition

namespace Testing {

// Equal by the value's own fuzzy compare(), whatever tolerance that type gives it; a
// failure shows both values instead of "false".
MATCHER_P(FuzzyEquals, expected,
          std::string(negation ? "does not fuzzily equal " : "fuzzily equals ") + ::testing::PrintToString(expected))
{
    return arg.compare(expected);
}

// Both coordinates within `tolerance` of the expected point.
MATCHER_P2(PointNear, expected, tolerance,
           std::string(negation ? "is not" : "is") + " within " + ::testing::PrintToString(tolerance) + " of " +
               ::testing::PrintToString(expected))
{
    const double dx = std::fabs(double(arg.x) - double(expected.x));
    const double dy = std::fabs(double(arg.y) - double(expected.y));
    if (!(dx <= tolerance && dy <= tolerance)) {
        *result_listener << "off by (" << dx << ", " << dy << ")";
        return false;
    }
    return true;
}

// Both ends within `tolerance` of the expected line's ends, in the same order.
MATCHER_P2(LineNear, expected, tolerance,
           std::string(negation ? "is not" : "is") + " within " + ::testing::PrintToString(tolerance) + " of " +
               ::testing::PrintToString(expected))
{
    const auto near = [&](const auto& a, const auto& b) {
        return std::fabs(double(a.x) - double(b.x)) <= tolerance && std::fabs(double(a.y) - double(b.y)) <= tolerance;
    };
    if (!near(arg.getStartPoint(), expected.getStartPoint())) {
        *result_listener << "start differs";
        return false;
    }
    if (!near(arg.getEndPoint(), expected.getEndPoint())) {
        *result_listener << "end differs";
        return false;
    }
    return true;
}

// Every side within `tolerance` of the expected rectangle's.
MATCHER_P2(RectNear, expected, tolerance,
           std::string(negation ? "is not" : "is") + " within " + ::testing::PrintToString(tolerance) + " of " +
               ::testing::PrintToString(expected))
{
    const double d[4] = {std::fabs(double(arg.left) - expected.left), std::fabs(double(arg.top) - expected.top),
                         std::fabs(double(arg.right) - expected.right),
                         std::fabs(double(arg.bottom) - expected.bottom)};
    for (double v : d) {
        if (!(v <= tolerance)) {
            *result_listener << "sides off by " << d[0] << ", " << d[1] << ", " << d[2] << ", " << d[3];
            return false;
        }
    }
    return true;
}

// Same number of points, each within `tolerance` of its expected counterpart.
MATCHER_P2(PointsNear, expected, tolerance,
           std::string(negation ? "are not" : "are") + " within " + ::testing::PrintToString(tolerance) + " of " +
               ::testing::PrintToString(expected))
{
    if (arg.size() != expected.size()) {
        *result_listener << arg.size() << " points, expected " << expected.size();
        return false;
    }
    for (size_t i = 0; i < arg.size(); ++i) {
        const double dx = std::fabs(double(arg[i].x) - double(expected[i].x));
        const double dy = std::fabs(double(arg[i].y) - double(expected[i].y));
        if (!(dx <= tolerance && dy <= tolerance)) {
            *result_listener << "point " << i << " off by (" << dx << ", " << dy << ")";
            return false;
        }
    }
    return true;
}

// Every point has finite coordinates.
MATCHER(AllPointsFinite, std::string(negation ? "has" : "has no") + " non-finite point")
{
    for (size_t i = 0; i < arg.size(); ++i) {
        if (!std::isfinite(arg[i].x) || !std::isfinite(arg[i].y)) {
            *result_listener << "point " << i << " is not finite";
            return false;
        }
    }
    return true;
}

} // namespace Testing
} // namespace Vek

#endif
