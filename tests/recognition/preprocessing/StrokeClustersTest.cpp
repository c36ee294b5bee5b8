/*
 * Tests clusterStrokes and ClusterizerSimpleGeometry::marginFor. clusterStrokes groups stroke
 * indices into sets, putting together strokes whose bounding boxes overlap once grown by a margin.
 * marginFor turns a length in centimetres into pixels at the context's PPI. Inputs are bounding
 * boxes, listed in drawing order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "recognition/preprocessing/ClusterizerSimpleGeometry.h"
#include "recognition/preprocessing/StrokeClusters.h"

using Vek::PointF;
using Vek::PointFVector;
using Vek::RectF;
using Vek::SizeTVector;
using Vek::VectorPointFVectors;
using namespace Vek::Recognition;
using namespace Vek::Recognition::Preprocessing;

namespace {

// A square of side `size` with its top-left corner at (left, top).
RectF box(float left, float top, float size = 10) { return RectF(left, top, left + size, top + size); }

// Stroke `first` and stroke `last` overlap; the strokes between them lie far away.
std::vector<RectF> pairAcross(size_t first, size_t last)
{
    // Every stroke is placed on a row at y 5000, 1000 apart, so none touch. Then `first` and
    // `last` are replaced by two boxes near the origin that overlap.
    std::vector<RectF> bounds;
    for (size_t i = 0; i <= last; ++i)
        bounds.push_back(box(1000.0f * float(i + 1), 5000));
    bounds[first] = box(0, 0);
    bounds[last] = box(5, 5);
    return bounds;
}

} // namespace

TEST(StrokeClusters, MergeOnlyWithinFourStrokesInDrawingOrder)
{
    // Strokes 0 and 4 are four positions apart and merge, giving 4 clusters from 5 strokes.
    // Strokes 0 and 5 are five apart and never get compared, leaving 6 single-stroke clusters.
    const std::vector<std::set<size_t>> four = clusterStrokes(pairAcross(0, 4), 4.4f);
    ASSERT_EQ(four.size(), 4u);
    EXPECT_EQ(four[0], (std::set<size_t>{0, 4}));

    const std::vector<std::set<size_t>> five = clusterStrokes(pairAcross(0, 5), 4.4f);
    ASSERT_EQ(five.size(), 6u);
    for (size_t i = 0; i < five.size(); ++i)
        EXPECT_EQ(five[i], std::set<size_t>{i});
}

TEST(StrokeClusters, ChainsOfNeighboursMergeAcrossPasses)
{
    // 0 touches 1, 1 touches 2: one cluster, whatever order the passes meet them in.
    const std::vector<std::set<size_t>> c = clusterStrokes({box(0, 0), box(100, 0), box(9, 0, 95)}, 1.0f);
    ASSERT_EQ(c.size(), 1u);
    EXPECT_EQ(c[0], (std::set<size_t>{0, 1, 2}));
}

TEST(StrokeClusters, BoxesGrowByTheMarginOnBothSidesAndOnceMoreForTheTest)
{
    // Each box is grown by the margin, and the later one once more when compared.
    const float margin = 4.0f;
    // With margin 4, the second box starts at 21.5, is grown to 17.5 and then to 13.5, which is
    // inside the first box's grown right edge of 14, so the two merge. Starting at 22.5 gives 14.5
    // instead, and they stay apart.
    EXPECT_EQ(clusterStrokes({box(0, 0), box(10 + 3 * margin - 0.5f, 0)}, margin).size(), 1u);
    EXPECT_EQ(clusterStrokes({box(0, 0), box(10 + 3 * margin + 0.5f, 0)}, margin).size(), 2u);
}

TEST(StrokeClusters, DegenerateBoxesNeverCrash)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The cases are an empty box, an all-NaN box and a box from -FLT_MAX to 0. Empty input gives
    // no clusters, and the cluster sizes must add up to the stroke count.
    const std::vector<RectF> bounds = {RectF(), RectF(nan, nan, nan, nan), box(-FLT_MAX, -FLT_MAX, FLT_MAX)};
    EXPECT_EQ(clusterStrokes({}, 4).size(), 0u);
    size_t total = 0;
    for (const std::set<size_t>& c : clusterStrokes(bounds, 4))
        total += c.size();
    EXPECT_EQ(total, bounds.size());
}

TEST(ClusterizerSimpleGeometry, MarginIsSevenHundredthsOfACentimetre)
{
    // No inner stage, with a margin of 0.07 cm, which is about 4.41 px at 160 PPI. A PPI of 0,
    // NaN, either infinity or a negative value falls back to the 160 result. A PPI of 320 doubles
    // the margin, and extreme values must still give a finite, positive margin.
    const ClusterizerSimpleGeometry clusterizer(nullptr, 0.07f);
    const float at160 = 0.07f / 2.54f * 160;
    EXPECT_NEAR(clusterizer.marginFor(RecognitionContext(160)), at160, 1e-4);
    EXPECT_NEAR(at160, 4.41f, 0.01f);
    EXPECT_NEAR(clusterizer.marginFor(RecognitionContext(0)), at160, 1e-4);
    EXPECT_NEAR(clusterizer.marginFor(RecognitionContext(320)), 2 * at160, 1e-4);
    for (float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                      -std::numeric_limits<float>::infinity(), -50.0f}) {
        SCOPED_TRACE(bad);
        EXPECT_NEAR(clusterizer.marginFor(RecognitionContext(bad)), at160, 1e-4);
    }
    EXPECT_TRUE(std::isfinite(clusterizer.marginFor(RecognitionContext(1e30f))));
    EXPECT_GT(clusterizer.marginFor(RecognitionContext(1e-6f)), 0.0f);
}
