#include <gtest/gtest.h>

#include <cmath>

#include "recognition/analysis/relevance/PolylineSimilarity.h"
#include "recognition/analysis/relevance/Relevance.h"
#include "support/FigureGenerator.h"
#include "support/GeometryMatchers.h"

using Vek::PointF;
using Vek::PointFVector;
using Vek::Recognition::normalizeRelevance;
using Vek::Recognition::MAX_SIMILARITY_POINTS;
using Vek::Recognition::polylineSimilarity;
using Vek::Recognition::similarityPoints;

TEST(NormalizeRelevance, ClampsIntoItsScale)
{
    const struct {
        float raw;
        float expected;
    } cases[] = {
        {0.1f, 0.2f}, {0.0f, 0.2f}, {-3.0f, 0.2f}, {0.21f, 0.2f}, {0.66f, 0.6f}, {1.0f, 1.0f / 1.1f},
        {1.1f, 1.0f}, {1.5f, 1.0f}, {NAN, 0.2f},  {-INFINITY, 0.2f}, {INFINITY, 1.0f},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(normalizeRelevance(c.raw), c.expected) << c.raw;
}

namespace {

// A zigzag of 21 points, 200 units long along x.
PointFVector zigzag(float dy)
{
    PointFVector points;
    for (int i = 0; i <= 20; ++i)
        points.push_back(PointF(float(i) * 10, (i % 2 ? 5.0f : 0.0f) + dy));
    return points;
}

} // namespace

TEST(PolylineSimilarity, TopForIdenticalAndFallingWithDistance)
{
    const PointFVector ideal = {PointF(0, 0), PointF(100, 0), PointF(100, 100)};
    PointFVector drawn;
    for (int i = 0; i <= 10; ++i)
        drawn.push_back(PointF(float(i) * 10, 0));
    for (int i = 1; i <= 10; ++i)
        drawn.push_back(PointF(100, float(i) * 10));
    EXPECT_FLOAT_EQ(polylineSimilarity(ideal, ideal), 1.0f);
    EXPECT_NEAR(polylineSimilarity(drawn, ideal), 1.0f, 1e-6);

    // Shifted perpendicular by a tenth of its length: the mean distance is a whole tenth.
    const PointFVector line = {PointF(0, 0), PointF(100, 0)};
    const PointFVector shifted = {PointF(0, 10), PointF(100, 10)};
    EXPECT_NEAR(polylineSimilarity(shifted, line), 0.0f, 1e-6);

    float previous = 1.0f;
    for (float dy : {0.5f, 2.0f, 5.0f, 10.0f, 19.0f}) {
        const float s = polylineSimilarity(zigzag(dy), zigzag(0));
        EXPECT_LT(s, previous) << dy;
        EXPECT_GE(s, 0.0f);
        previous = s;
    }
    EXPECT_EQ(polylineSimilarity(zigzag(100), zigzag(0)), 0.0f);
}

// Empty, single-point, zero-length and non-finite polylines give a number in [0, 1].
TEST(PolylineSimilarity, DegenerateInput)
{
    const PointFVector line = {PointF(0, 0), PointF(100, 0)};
    const PointFVector point = {PointF(50, 0)};
    const PointFVector samePoints = {PointF(50, 0), PointF(50, 0), PointF(50, 0)};
    const struct {
        const char* name;
        PointFVector drawn;
        PointFVector ideal;
        float expected;
    } cases[] = {
        {"both empty", {}, {}, 0},
        {"empty drawn", {}, line, 0},
        {"empty ideal", line, {}, 0},
        {"equal single points", point, point, 1},
        {"different single points", point, {PointF(60, 0)}, 0},
        {"single point on a line", point, line, 0},
        {"line against a single point", line, point, 0},
        {"zero-length polylines on each other", samePoints, point, 1},
        {"zero-length against a line", samePoints, line, 0},
        {"NaN point", {PointF(0, 0), PointF(NAN, 0)}, line, 0},
        {"infinite point", line, {PointF(0, 0), PointF(INFINITY, 0)}, 0},
        {"missing-point marker", line, {PointF(0, 0), PointF::infinitePoint()}, 0},
    };
    for (const auto& c : cases) {
        const float s = polylineSimilarity(c.drawn, c.ideal);
        EXPECT_FALSE(std::isnan(s)) << c.name;
        EXPECT_FLOAT_EQ(s, c.expected) << c.name;
    }
}

// The measure is quadratic in the points: it never compares more than the bound, and
// strokes of ordinary size are measured on all of their points.
TEST(PolylineSimilarity, ComparesABoundedNumberOfPoints)
{
    using Vek::Testing::PointNear;
    const PointF a(0, 0);
    const PointF b(1e6f, 0);
    // Up to the bound, the points themselves; beyond it, the bound, ends kept. Two million
    // points overflow a 32-bit index product.
    for (int count : {2, 200, int(MAX_SIMILARITY_POINTS), int(MAX_SIMILARITY_POINTS) + 1, 32768, 2200000}) {
        const PointFVector points = Vek::Testing::segmentPoints(a, b, count);
        const PointFVector kept = similarityPoints(points);
        if (size_t(count) <= MAX_SIMILARITY_POINTS) {
            EXPECT_EQ(kept, points) << count;
            continue;
        }
        ASSERT_EQ(kept.size(), MAX_SIMILARITY_POINTS) << count;
        EXPECT_THAT(kept.front(), PointNear(a, 0)) << count;
        EXPECT_THAT(kept.back(), PointNear(b, 0)) << count;
        for (size_t i = 1; i < kept.size(); ++i)
            ASSERT_LT(kept[i - 1].x, kept[i].x) << count << " at " << i;
    }
}

// A line resampled to the segmentation's cap of 32 768 points against its ideal line (a
// recognition that took seconds): measured on the bounded points, it is still a line.
TEST(PolylineSimilarity, LongStrokeAtTheResamplingCap)
{
    PointFVector drawn = Vek::Testing::segmentPoints(PointF(0, 0), PointF(1e6f, 0), 32768);
    for (size_t i = 0; i < drawn.size(); ++i)
        drawn[i].y = (i % 2 ? 1.0f : -1.0f);  // jitter of a millionth of the length
    const PointFVector ideal = Vek::Testing::segmentPoints(PointF(0, 0), PointF(1e6f, 0), 32768);
    EXPECT_NEAR(polylineSimilarity(drawn, ideal), 1.0f, 1e-4);
}
