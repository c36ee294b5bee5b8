/*
 * Runs degenerate and extreme strokes through segmentation, every fit and the geometry helpers,
 * along with densities that are zero, negative, tiny, huge or not finite. It checks only that each
 * result is bounded, finite and in range. strokeCases builds the shared inputs and flags whether
 * primitives may appear for each. expectSoundResult and expectRefusedOrFinite hold the per-result
 * checks. The two long, sound strokes are also fitted end to end, to show that the guards do not
 * refuse good input.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <string>

#include "recognition/algorithms/AngleFit.h"
#include "recognition/algorithms/ClosingLoopTrim.h"
#include "recognition/algorithms/ConvexHull.h"
#include "recognition/algorithms/CubicBezier.h"
#include "recognition/algorithms/EllipticArc.h"
#include "recognition/algorithms/LineArcTests.h"
#include "recognition/algorithms/LineFit.h"
#include "recognition/algorithms/Resampling.h"
#include "recognition/algorithms/Segmentation.h"
#include "recognition/algorithms/ShapePartsInfo.h"
#include "recognition/algorithms/Simplification.h"
#include "support/GeometryMatchers.h"

using namespace Vek;
using namespace Vek::RecognitionAlgorithms;
using Vek::Recognition::RecognitionContext;

namespace {

const float kNaN = std::numeric_limits<float>::quiet_NaN();
const float kInf = std::numeric_limits<float>::infinity();

// One input stroke. mayHavePrimitives is false where any primitive would mean a bad input got
// through, and true only for the two large finite strokes.
struct StrokeCase {
    std::string name;
    PointFVector points;
    bool mayHavePrimitives;
};

std::vector<StrokeCase> strokeCases()
{
    std::vector<StrokeCase> cases;
    cases.push_back({"empty", {}, false});
    cases.push_back({"one point", {PointF(3, 4)}, false});
    cases.push_back({"two equal points", {PointF(3, 4), PointF(3, 4)}, false});
    PointFVector line;
    for (int i = 0; i < 50; ++i)
        line.push_back(PointF(100 + 4.0f * i, 100 + 1.0f * i));
    // Each bad copy of the 50-point line spoils one coordinate, at the middle, a later point or
    // the first point, so the guards must catch a bad value wherever it falls.
    PointFVector withNaN(line);
    withNaN[20].x = kNaN;
    cases.push_back({"NaN coordinate", withNaN, false});
    PointFVector withInf(line);
    withInf[30].y = kInf;
    cases.push_back({"infinite coordinate", withInf, false});
    PointFVector withNegInf(line);
    withNegInf[0].x = -kInf;
    cases.push_back({"negative infinite coordinate", withNegInf, false});
    // Coordinates near FLT_MAX make the differences between points overflow to infinity.
    cases.push_back({"near FLT_MAX", {PointF(FLT_MAX, FLT_MAX * 0.5f), PointF(-FLT_MAX, 0), PointF(0, -FLT_MAX),
                                      PointF(FLT_MAX * 0.9f, FLT_MAX * 0.9f)}, false});
    // The points are 1e32 apart at half of FLT_MAX: a stroke that is small compared with its huge
    // absolute coordinates.
    PointFVector farAway;
    for (int i = 0; i < 50; ++i)
        farAway.push_back(PointF(FLT_MAX * 0.5f + float(i) * 1e32f, FLT_MAX * 0.5f));
    cases.push_back({"small stroke near FLT_MAX", farAway, false});
    // A sine wave of 100 000 samples, which resampling must keep under its point cap.
    PointFVector many;
    many.reserve(100000);
    for (int i = 0; i < 100000; ++i)
        many.push_back(PointF(float(i) * 0.7f, 200 + 40 * std::sin(float(i) * 0.01f)));
    cases.push_back({"100 000 points", many, true});
    // 400 passes of 51 points sweep back and forth over the same 100 units and rise 0.05 per pass:
    // 20 400 points folded over themselves.
    PointFVector back;
    for (int pass = 0; pass < 400; ++pass) {
        for (int i = 0; i <= 50; ++i) {
            const float x = pass % 2 == 0 ? 2.0f * i : 100 - 2.0f * i;
            back.push_back(PointF(100 + x, 100 + 0.05f * float(pass)));
        }
    }
    cases.push_back({"doubling back", back, true});
    return cases;
}

// One sound density, then NaN, both infinities, a negative, a tiny, a huge and a zero one.
const float kDensities[] = {160.0f, kNaN, kInf, -kInf, -96.0f, 1e-6f, 1e30f, 0.0f};

void expectSoundResult(const SegmentationResult& r, const StrokeCase& c, float ppi)
{
    if (!c.mayHavePrimitives) {
        EXPECT_TRUE(r.primitives.empty()) << c.name << " ppi " << ppi;
    }
    // The resampled points must stay within MAX_RESAMPLED_POINTS plus two per corner and two more.
    EXPECT_LE(r.points.size(), MAX_RESAMPLED_POINTS + 2 * r.corners.size() + 2) << c.name << " ppi " << ppi;
    for (const PointF& p : r.points)
        ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << c.name << " ppi " << ppi;
    for (const Primitive& p : r.primitives) {
        // Primitive indexes must address r.points, and each primitive must carry a line or an arc.
        ASSERT_LT(p.first, r.points.size());
        ASSERT_LT(p.last, r.points.size());
        EXPECT_TRUE(p.hasLine() || p.hasArc());
    }
}

TEST(RobustnessTest, SegmentationOfBadStrokesAndDensities)
{
    for (const StrokeCase& c : strokeCases()) {
        const RawStroke stroke(c.points, 0);
        for (float ppi : kDensities) {
            const SegmentationResult r = segment(stroke, RecognitionContext(ppi));
            expectSoundResult(r, c, ppi);
            if (!r.primitives.empty()) {
                // Any primitives that are produced must also pass through ShapePartsInfo, whose
                // closing check sees the same density.
                ShapePartsInfo parts(r.primitives, r.points, 0, false);
                parts.updateClosed(RecognitionContext(ppi));
                EXPECT_GE(parts.getTotalLength(), 0.0f);
            }
        }
    }
}

TEST(RobustnessTest, DensitiesThatAreNotFinitePositiveCountAs160)
{
    const RectF box(0, 0, 200, 100);
    const SegmentationOptions standard = SegmentationOptions::forRecognizer(box, 160);
    for (float ppi : {0.0f, kNaN, kInf, -kInf, -96.0f, 1e-8f}) {
        const SegmentationOptions o = SegmentationOptions::forRecognizer(box, ppi);
        // 0, NaN, both infinities, −96 and 1e-8 all fall back to 160, and they give the same
        // resample step and end-hook limit as 160 itself.
        EXPECT_EQ(o.ppi, 160.0f) << ppi;
        EXPECT_EQ(o.params.resampleStep, standard.params.resampleStep) << ppi;
        EXPECT_EQ(o.endHook.limit, standard.endHook.limit) << ppi;
    }
    // Finite positive densities are kept, however odd.
    EXPECT_EQ(SegmentationOptions::forRecognizer(box, 1e-6f).ppi, 1e-6f);
    // 1e-6 and 1e30 are kept while 1e-8 is replaced, so the fallback cut-off lies between 1e-8 and
    // 1e-6.
    EXPECT_EQ(SegmentationOptions::forRecognizer(box, 1e30f).ppi, 1e30f);
}

TEST(RobustnessTest, TinyDensityKeepsResamplingBounded)
{
    PointFVector line;
    for (int i = 0; i < 100; ++i)
        line.push_back(PointF(2.0f * i, 0.5f * float(i % 3)));
    const SegmentationResult r = segment(RawStroke(line, 0), RecognitionContext(1e-6f));
    EXPECT_GE(r.points.size(), 2u);
    // A density of 1e-6 makes the step tiny, yet the point count must still stay capped, here with
    // one extra point per corner plus one.
    EXPECT_LE(r.points.size(), MAX_RESAMPLED_POINTS + r.corners.size() + 1);
}

bool finite(const PointF& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// Every point of the cyclic run first … last is finite; false for a run out of range.
bool runIsFinite(const PointFVector& p, size_t first, size_t last)
{
    if (first >= p.size() || last >= p.size())
        return false;
    // Walks from first, wrapping past the end to index 0, until it reaches last, so a run with
    // last < first covers the tail and then the head.
    for (size_t i = first;; i = (i + 1) % p.size()) {
        if (!finite(p[i]))
            return false;
        if (i == last)
            return true;
    }
}

// A run out of range, or with a non-finite sample, is refused by every fit; any other
// run is refused or fitted on finite points.
void expectRefusedOrFinite(const PointFVector& p, size_t first, size_t last, const std::string& name)
{
    SCOPED_TRACE(name + " run " + std::to_string(first) + " … " + std::to_string(last));
    // A run that is out of range or holds any non-finite point must be refused by all four fits:
    // line, arc, corner and elliptic arc. A sound run may be refused or fitted, but a fitted shape
    // must have finite points.
    const bool mustRefuse = !runIsFinite(p, first, last);
    const LineF line = acceptLine(p, first, last, LineFitSettings::standard());
    EXPECT_TRUE(!line.isValid() || (!mustRefuse && finite(line.getStartPoint()) && finite(line.getEndPoint())));
    const Recognition::CircularArc arc = acceptArc(p, first, last, ArcFitSettings::standard());
    EXPECT_TRUE(!arc.hasCentre() || (!mustRefuse && finite(arc.start) && finite(arc.end) && finite(arc.centre)));
    const Corner corner = fitAngle(p, first, last);
    EXPECT_TRUE(!corner.isValid() || (!mustRefuse && finite(corner.a) && finite(corner.x) && finite(corner.b)));
    const EllipticArcData elliptic = fitEllipticArc(p, first, last, EllipticArcFitSettings::segmentation());
    EXPECT_TRUE(!elliptic.isValid() || (!mustRefuse && finite(elliptic.getStartPoint()) &&
                                          finite(elliptic.getEndPoint()) && finite(elliptic.getCentre())));
}

TEST(RobustnessTest, EveryFitReturnsOnBadRuns)
{
    for (const StrokeCase& c : strokeCases()) {
        SCOPED_TRACE(c.name);
        const PointFVector& p = c.points;
        const size_t n = p.size();
        const size_t last = n == 0 ? 0 : n - 1;
        // Wrapped and out-of-range ranges too.
        const std::pair<size_t, size_t> ranges[] = {{0, last}, {last, 0}, {0, n + 5}, {n / 2, n / 3}};
        for (const auto& range : ranges)
            expectRefusedOrFinite(p, range.first, range.second, c.name);

        // Whatever the input, the index-returning helpers may return only indexes into p.
        const SizeTVector kept = simplifyIndexes(p, 1.0f);
        for (size_t i : kept)
            EXPECT_LT(i, n);
        const SizeTVector hull = convexHull(p);
        for (size_t i : hull)
            EXPECT_LT(i, n);
        const std::pair<size_t, size_t> edge = longestHullEdge(p);
        // An empty input gives the edge (0, 0); otherwise both ends of the edge must index p.
        EXPECT_TRUE(n == 0 ? edge == std::make_pair(size_t(0), size_t(0)) : edge.first < n && edge.second < n);
        const PointFVector trimmed = trimClosingLoop(p, 0.9f);
        // Trimming may add at most two points.
        EXPECT_LE(trimmed.size(), n + 2);
        // The bad strokes stop here; the checks below apply only to the long, sound strokes.
        if (!c.mayHavePrimitives)
            continue;
        // The long, sound strokes still fit, end to end.
        const LineF line = fitLine(p);
        ASSERT_TRUE(line.isValid());
        EXPECT_TRUE(finite(line.getStartPoint()) && finite(line.getEndPoint()));
        const CubicBezierFit bezier = fitCubicBezier(p);
        EXPECT_TRUE(bezier.success && bezier.curve.isValid());
        // 10 steps give 11 points, the two ends included.
        EXPECT_THAT(resamplePolyline(p, 10), testing::SizeIs(11));
        EXPECT_THAT(resamplePolyline(p, 10), Testing::AllPointsFinite());
        // Simplification keeps at least the first and last index.
        ASSERT_GE(kept.size(), 2u);
        EXPECT_EQ(kept.front(), 0u);
        EXPECT_EQ(kept.back(), n - 1);
        EXPECT_GE(hull.size(), 3u);
        EXPECT_THAT(trimmed, testing::Not(testing::IsEmpty()));
        EXPECT_THAT(trimmed, Testing::AllPointsFinite());
    }
}

} // namespace
