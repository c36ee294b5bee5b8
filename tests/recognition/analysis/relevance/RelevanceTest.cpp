#include <gtest/gtest.h>

#include <algorithm>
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

namespace {

// The measure by its definition, every point against every segment.
double bruteDistanceSum(const PointFVector& from, const PointFVector& to)
{
    double sum = 0;
    for (const PointF& p : from) {
        double best = std::hypot(double(p.x) - to[0].x, double(p.y) - to[0].y);
        for (size_t i = 1; i < to.size(); ++i) {
            const double ax = to[i - 1].x, ay = to[i - 1].y;
            const double dx = double(to[i].x) - ax, dy = double(to[i].y) - ay;
            const double length2 = dx * dx + dy * dy;
            const double t = length2 > 0 ? std::clamp(((p.x - ax) * dx + (p.y - ay) * dy) / length2, 0.0, 1.0) : 0;
            best = std::min(best, std::hypot(p.x - (ax + t * dx), p.y - (ay + t * dy)));
        }
        sum += best;
    }
    return sum;
}

double bruteLength(const PointFVector& points)
{
    double length = 0;
    for (size_t i = 1; i < points.size(); ++i)
        length += std::hypot(double(points[i].x) - points[i - 1].x, double(points[i].y) - points[i - 1].y);
    return length;
}

float bruteSimilarity(const PointFVector& drawn, const PointFVector& ideal)
{
    const double o = bruteDistanceSum(drawn, ideal) * 10 / (bruteLength(ideal) * double(drawn.size()));
    const double t = bruteDistanceSum(ideal, drawn) * 10 / (bruteLength(drawn) * double(ideal.size()));
    return float(std::max(0.0, 1 - std::max(o, t)));
}

// A random walk of small steps, as ink wanders.
PointFVector randomWalk(size_t count, unsigned seed)
{
    PointFVector points;
    float x = 0, y = 0;
    for (size_t i = 0; i < count; ++i) {
        seed = seed * 1103515245u + 12345u;
        x += float(int(seed >> 16) % 21 - 10);
        seed = seed * 1103515245u + 12345u;
        y += float(int(seed >> 16) % 21 - 10);
        points.push_back(PointF(x, y));
    }
    return points;
}

// The walk retraced backwards by an unsteady hand that skips every fifth point.
PointFVector retraced(const PointFVector& walk, unsigned seed)
{
    PointFVector points;
    for (size_t i = walk.size(); i-- > 0;) {
        if (i % 5 == 2 && i + 1 < walk.size())
            continue;
        seed = seed * 1103515245u + 12345u;
        const float jitter = float(int(seed >> 16) % 3 - 1);
        points.push_back(PointF(walk[i].x + jitter, walk[i].y - jitter));
    }
    return points;
}

// A spiral of `turns` turns: a point's nearest segment of another spiral is a turn away
// along it, far from where the previous point's was.
PointFVector spiral(size_t count, float turns, float grow)
{
    PointFVector points;
    for (size_t i = 0; i < count; ++i) {
        const float a = turns * 6.2831853f * float(i) / float(count);
        const float r = 20 + grow * a;
        points.push_back(PointF(r * std::cos(a), r * std::sin(a)));
    }
    return points;
}

} // namespace

// Every point finds its nearest segment wherever it lies along the other polyline: ink that
// doubles back, spirals, and lengths on either side of any grouping of the segments.
TEST(PolylineSimilarity, NearestSegmentAnywhereAlongTheOther)
{
    for (size_t count : {5, 15, 16, 17, 18, 33, 34, 100, 257}) {
        const PointFVector a = randomWalk(count, unsigned(count));
        const PointFVector b = retraced(a, unsigned(count) * 7);
        EXPECT_GT(polylineSimilarity(a, b), 0.0f) << count;
        EXPECT_FLOAT_EQ(polylineSimilarity(a, b), bruteSimilarity(a, b)) << count;
        EXPECT_FLOAT_EQ(polylineSimilarity(b, a), bruteSimilarity(b, a)) << count;
    }
    // A hairpin: out and back along nearly the same line, against a straight line out.
    PointFVector hairpin;
    for (int i = 0; i <= 60; ++i)
        hairpin.push_back(PointF(float(i <= 30 ? i : 60 - i) * 10, i <= 30 ? 0.0f : 3.0f));
    const PointFVector line = Vek::Testing::segmentPoints(PointF(0, 1), PointF(300, 1), 40);
    EXPECT_FLOAT_EQ(polylineSimilarity(hairpin, line), bruteSimilarity(hairpin, line));
    EXPECT_FLOAT_EQ(polylineSimilarity(line, hairpin), bruteSimilarity(line, hairpin));
    const PointFVector drawn = spiral(300, 4, 6);
    const PointFVector ideal = spiral(211, 4.1f, 5.5f);
    EXPECT_GT(polylineSimilarity(drawn, ideal), 0.0f);
    EXPECT_FLOAT_EQ(polylineSimilarity(drawn, ideal), bruteSimilarity(drawn, ideal));
}
