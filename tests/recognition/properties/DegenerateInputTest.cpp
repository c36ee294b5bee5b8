/*
 * Runs every registered shape type through inputs that break ordinary geometry: repeated single
 * points, NaN or infinite coordinates, values near the float range, zero-size and NaN rectangles,
 * and extreme sample counts. registeredTypes collects the types by probing the registry, and
 * checkAnswers applies one shared set of expectations to each ShapeInfo. Those expectations are a
 * finite, non-negative length, finite bounds and angle, and a bounded total of drawn points.
 * Clone, adjustToAxis and setAngle must also run and leave finite bounds. When the input holds
 * non-finite values, a drawn polyline may carry non-finite points only if every one of its points
 * is an unchanged input point.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "geometry/ShapeInfo.h"
#include "recognition/properties/PropertiesRegistry.h"
#include "recognition/properties/SampleCount.h"

#include "PropertiesTestSupport.h"

using Vek::PointF;
using Vek::PointFVector;
using Vek::RectF;
using Vek::VectorPointFVectors;
using namespace Vek::Recognition;
using PropertiesTest::allFinite;

namespace {

const float kNan = std::numeric_limits<float>::quiet_NaN();

std::vector<ShapeType> registeredTypes()
{
    std::vector<ShapeType> types;
    // Probes each ShapeType value from 0 through 108 inclusive; values the registry finds nothing
    // for are skipped, so the list holds only types with a properties class.
    for (int v = 0; v <= 108; ++v) {
        if (PropertiesRegistry::instance().find(static_cast<ShapeType>(v)))
            types.push_back(static_cast<ShapeType>(v));
    }
    return types;
}

bool samePoint(const PointF& a, const PointF& b)
{
    // NaN == NaN is false, so two NaNs are treated as equal here; otherwise an echoed NaN input
    // point would never match itself.
    const auto same = [](float u, float v) { return u == v || (std::isnan(u) && std::isnan(v)); };
    return same(a.x, b.x) && same(a.y, b.y);
}

// A drawing made from NaN input may only hand back input points unchanged.
bool onlyEchoes(const PointFVector& polyline, const PointFVector& input)
{
    // Each polyline point must equal some input point; an empty polyline passes. The nested search
    // is quadratic, which is fine for inputs of at most twelve points.
    for (const PointF& p : polyline) {
        bool found = false;
        for (const PointF& q : input)
            found = found || samePoint(p, q);
        if (!found)
            return false;
    }
    return true;
}

bool finiteRect(const RectF& r)
{
    return std::isfinite(r.left) && std::isfinite(r.top) && std::isfinite(r.right) && std::isfinite(r.bottom);
}

// Taken by value, but a plain ShapeInfo copy shares its properties (see
// PropertiesFamilies.CloneIsDeepAndACopyShares), so the adjustToAxis and setAngle calls below also
// reach the caller's object.
void checkAnswers(ShapeInfo info, const PointFVector& input, const std::vector<int>& counts)
{
    const ShapePropertiesPtr p = info.getProperties();
    ASSERT_TRUE(p);
    const bool finiteInput = allFinite(input);
    const float length = p->getLength();
    EXPECT_TRUE(std::isfinite(length));
    EXPECT_GE(length, 0.0f);
    EXPECT_TRUE(finiteRect(info.getBounds()));
    EXPECT_TRUE(std::isfinite(info.angle()));
    for (int count : counts) {
        const VectorPointFVectors drawn = info.generatePoints(count);
        size_t total = 0;
        for (const PointFVector& polyline : drawn) {
            total += polyline.size();
            // Finite input must give finite drawings; non-finite input may show up in the output
            // only as unchanged echoes of input points.
            if (finiteInput) {
                EXPECT_TRUE(allFinite(polyline)) << "count " << count;
            } else if (!allFinite(polyline)) {
                EXPECT_TRUE(onlyEchoes(polyline, input)) << "count " << count;
            }
        }
        // Must hold for every count, INT_MIN and 101 included, so no count can make the output
        // grow without limit; the input size is added because some shapes hand their points back
        // unchanged.
        EXPECT_LE(total, 5u * MAX_SAMPLE_COUNT + input.size()) << "count " << count;
    }
    // Clone must still yield properties for degenerate input; then the shape is snapped and turned
    // by 0.1 about PointF(), and its bounds must stay finite.
    const ShapeInfo copy = info.clone();
    EXPECT_TRUE(copy.getProperties());
    info.adjustToAxis();
    info.setAngle(0.1f, PointF());
    EXPECT_TRUE(finiteRect(info.getBounds()));
}

} // namespace

TEST(DegenerateInput, CollapsedPointListsOfEverySize)
{
    // INT_MIN and -1 take the negative path, 0 to 3 the tiny counts, and 101 lies well above any
    // input size used here.
    const std::vector<int> counts = {INT_MIN, -1, 0, 1, 2, 3, 5, 9, 101};
    for (ShapeType t : registeredTypes()) {
        for (size_t n : {0u, 1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u, 12u}) {
            SCOPED_TRACE(ShapeInfo::nameByType(t) + " with " + std::to_string(n) + " equal points");
            // n copies of (3, -2): every edge has zero length, so lengths, directions and angles
            // all degenerate at once.
            const PointFVector points(n, PointF(3, -2));
            checkAnswers(ShapeInfo(t, points), points, counts);
        }
    }
}

TEST(DegenerateInput, NonFinitePoints)
{
    const std::vector<int> counts = {-1, 0, 2, 5, 9, 101};
    for (ShapeType t : registeredTypes()) {
        for (size_t n : {1u, 2u, 4u, 6u, 7u, 8u, 12u}) {
            // The NaN goes into the first point and then the last one; for n = 1 both are index 0,
            // so that case runs twice.
            for (size_t bad : {size_t(0), n - 1}) {
                PointFVector points;
                for (size_t i = 0; i < n; ++i)
                    points.push_back(PointF(float(i * 5), float((i * 3) % 7)));
                points[bad] = PointF(kNan, 1);
                SCOPED_TRACE(ShapeInfo::nameByType(t) + " with NaN in " + std::to_string(n) + " points");
                checkAnswers(ShapeInfo(t, points), points, counts);
            }
        }
        // Eight copies of (+inf, 0) try the non-finite path with no finite point at all.
        const PointFVector infinite(8, PointF(std::numeric_limits<float>::infinity(), 0));
        checkAnswers(ShapeInfo(t, infinite), infinite, counts);
        // Differences such as 3e38 - (-3e38) = 6e38 exceed the largest float (about 3.4e38), so
        // finite input can still produce infinite intermediates.
        const PointFVector huge = {PointF(-3e38f, -3e38f), PointF(3e38f, -3e38f), PointF(3e38f, 3e38f),
                                   PointF(-3e38f, 3e38f), PointF(0, 3e38f), PointF(3e38f, 0), PointF(0, 0), PointF(1, 1)};
        // Finite, but sums and products overflow.
        SCOPED_TRACE(ShapeInfo::nameByType(t) + " near the float range");
        checkAnswers(ShapeInfo(t, huge), huge, counts);
    }
}

TEST(DegenerateInput, ZeroAndNaNRectangles)
{
    const std::vector<int> counts = {-1, 0, 3, 9, 101};
    for (ShapeType t : registeredTypes()) {
        SCOPED_TRACE(ShapeInfo::nameByType(t));
        // RectF(4, 4, 4, 4) has zero area; a null result means the type has no rectangle form, and
        // that type is skipped. The points it builds serve as the reference input.
        const ShapePropertiesPtr fromRect = makePropertiesFromRect(t, RectF(4, 4, 4, 4));
        if (!fromRect)
            continue;
        checkAnswers(ShapeInfo(t, RectF(4, 4, 4, 4)), fromRect->getPointsByRef(), counts);
        // NaN in left and bottom; the shape's own recognized points are the reference input, so
        // non-finite output is accepted only where it echoes them.
        const ShapeInfo nanRect(t, RectF(kNan, 0, 10, kNan));
        checkAnswers(nanRect, nanRect.getRecognizedPoints(), counts);
    }
}

TEST(DegenerateInput, AbsurdCountsStayBounded)
{
    PointFVector points;
    for (int i = 0; i < 12; ++i)
        points.push_back(PointF(float(i * 3 + (i % 3)), float((i * 7) % 11)));
    for (ShapeType t : registeredTypes()) {
        SCOPED_TRACE(ShapeInfo::nameByType(t));
        // std::min keeps this to the first eight of the twelve points.
        const ShapeInfo info(t, PointFVector(points.begin(), points.begin() + std::min<size_t>(points.size(), 8)));
        size_t total = 0;
        for (const PointFVector& polyline : info.generatePoints(INT_MAX))
            total += polyline.size();
        // INT_MAX must be capped, so the total stays within 5 × MAX_SAMPLE_COUNT.
        EXPECT_LE(total, 5u * MAX_SAMPLE_COUNT);
        // INT_MIN may give at most one polyline, which allows for shapes that hand their points
        // back unchanged.
        EXPECT_TRUE(info.generatePoints(INT_MIN).size() <= 1u);
    }
}
