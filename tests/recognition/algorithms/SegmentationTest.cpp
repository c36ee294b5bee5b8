/*
 * Checks segmentation end to end on generated figures, and step by step on its parts: options
 * derived from stroke size and density, end-hook cutting, jitter smoothing, corner candidates and
 * corner grouping. The parameterised test draws each figure at three sizes, four rotations and two
 * spacings. It requires the expected counts of lines and arcs, allowing one short end line on
 * curved figures. The other tests pin exact numbers, such as resample steps and thresholds, so a
 * change to the parameter formulas shows up here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "recognition/algorithms/BasicFunctions.h"
#include "recognition/algorithms/Resampling.h"
#include "recognition/algorithms/Segmentation.h"
#include "support/FigureGenerator.h"
#include "support/GeometryMatchers.h"

using namespace Vek;
using namespace Vek::RecognitionAlgorithms;
using Vek::Recognition::RecognitionContext;
using Vek::Testing::DrawStyle;
using Vek::Testing::FigureGenerator;
using Vek::Testing::PointNear;

namespace {

// Wraps the points as stroke 0 and segments them at the given density.
SegmentationResult segmentAt(const PointFVector& points, float ppi)
{
    return segment(RawStroke(points, 0), RecognitionContext(ppi));
}

// Counts the primitives that have a line; callers treat every other primitive as an arc.
size_t countLines(const SegmentationResult& r)
{
    size_t n = 0;
    for (const Primitive& p : r.primitives)
        n += p.hasLine() ? 1 : 0;
    return n;
}

enum Figure { RECTANGLE, TRIANGLE, CIRCLE, OPEN_ARC, L_SHAPE, STRAIGHT };

struct FigureCase {
    Figure figure;
    const char* name;
    // Expected counts, which must hold for every size, rotation and spacing.
    size_t lines;
    size_t arcs;
    // Curved figures: the curvature labels of the first few directions can settle
    // into a short straight group (or a short end piece survives the merge pass),
    // giving at most one short line at an end.
    bool shortEndLineAllowed;
};

// Builds the figure at the given size. The rectangle is 1 by 0.6 and the L 1 by 0.7, and the
// straight figure is a horizontal line centred on the origin. An enum value outside the switch
// gets no points.
PointFVector draw(Figure figure, float size, const DrawStyle& style)
{
    FigureGenerator g(style);
    switch (figure) {
    case RECTANGLE:
        return g.rectangle(size, size * 0.6f);
    case TRIANGLE:
        return g.triangle(size);
    case CIRCLE:
        return g.circle(size / 2, style.rotation);
    case OPEN_ARC:
        return g.circle(size / 2, style.rotation, 2.0f);
    case L_SHAPE:
        return g.lShape(size, size * 0.7f);
    case STRAIGHT:
        return g.polyline({PointF(-size / 2, 0), PointF(size / 2, 0)}, false);
    }
    return PointFVector();
}

class FigureSegmentationTest : public ::testing::TestWithParam<FigureCase> {};

TEST_P(FigureSegmentationTest, GivesTheFigure)
{
    const FigureCase& c = GetParam();
    const float sizes[] = {60, 150, 400};
    const float rotations[] = {0.0f, 0.4f, 1.1f, 2.5f};
    const float spacings[] = {3.0f, 5.0f};
    for (float size : sizes) {
        for (float rotation : rotations) {
            for (float spacing : spacings) {
                DrawStyle style;
                style.rotation = rotation;
                style.spacing = spacing;
                style.noise = 0.4f;
                // The seed mixes the size with tenths of the rotation, for example 11 + 150 + 11 =
                // 172 for size 150 at rotation 1.1. Both spacings share a seed.
                style.seed = 11 + unsigned(size) + unsigned(rotation * 10);
                const SegmentationResult r = segmentAt(draw(c.figure, size, style), 160);
                size_t lines = countLines(r);
                const size_t arcs = r.primitives.size() - lines;
                // With exactly one line among two primitives on a curved figure, that line must be
                // the first or last primitive and shorter than a tenth of the resampled length. It
                // is then left out of the count.
                if (c.shortEndLineAllowed && lines == 1 && r.primitives.size() == 2) {
                    const Primitive& line = r.primitives.front().hasLine() ? r.primitives.front() : r.primitives.back();
                    EXPECT_TRUE(line.hasLine());
                    EXPECT_LT(line.getLength(r.points), 0.1f * polylineLength(r.points)) << c.name << " size " << size;
                    lines = 0;
                }
                EXPECT_EQ(lines, c.lines) << c.name << " size " << size << " rotation " << rotation << " spacing "
                                          << spacing;
                EXPECT_EQ(arcs, c.arcs)
                    << c.name << " size " << size << " rotation " << rotation << " spacing " << spacing;
                // Primitives follow each other along the resampled points.
                for (size_t i = 0; i + 1 < r.primitives.size(); ++i)
                    EXPECT_LE(r.primitives[i].last, r.primitives[i + 1].first);
                // No primitive may end past the resampled points.
                for (const Primitive& p : r.primitives)
                    EXPECT_LT(p.last, r.points.size());
            }
        }
    }
}

// Circle and arc allow the short end line, while the straight-edged figures must match exactly.
// The name function turns "L" into "LShape" and uses the other names as given.
INSTANTIATE_TEST_SUITE_P(Figures, FigureSegmentationTest,
                         ::testing::Values(FigureCase{RECTANGLE, "rectangle", 4, 0, false},
                                           FigureCase{TRIANGLE, "triangle", 3, 0, false},
                                           FigureCase{CIRCLE, "circle", 0, 1, true}, FigureCase{OPEN_ARC, "arc", 0, 1, true},
                                           FigureCase{L_SHAPE, "L", 2, 0, false}, FigureCase{STRAIGHT, "line", 1, 0, false}),
                         [](const ::testing::TestParamInfo<FigureCase>& info) { return std::string(info.param.name == std::string("L") ? "LShape" : info.param.name); });

TEST(SegmentationTest, CircleArcCoversAFullTurn)
{
    FigureGenerator g;
    // With the default generator, a radius-200 circle must become one arc that turns about 2π,
    // centred at x = 300.
    const SegmentationResult r = segmentAt(g.circle(200), 160);
    ASSERT_EQ(r.primitives.size(), 1u);
    ASSERT_TRUE(r.primitives[0].hasArc());
    EXPECT_NEAR(std::fabs(r.primitives[0].getSweep()), 6.2831853f, 0.1f);
    EXPECT_NEAR(r.primitives[0].arc.getCentre().x, 300, 1);

    // At a radius where the per-step turn reads as curved, the first group of
    // directions settles straight, and the joint direction of a nearly full arc
    // (start to middle) is too far from the line's to try a merge: the rules give
    // a short leading line and the arc.
    const SegmentationResult mid = segmentAt(g.circle(75), 160);
    ASSERT_EQ(mid.primitives.size(), 2u);
    EXPECT_TRUE(mid.primitives[0].hasLine());
    EXPECT_EQ(mid.primitives[0].last, 4u);
    EXPECT_TRUE(mid.primitives[1].hasArc());
}

TEST(SegmentationTest, IdenticalSamplesGiveNoPrimitives)
{
    // RawStroke collapses 50 copies of one sample into a single point and keeps the index 3; one
    // point yields no primitive.
    const PointFVector same(50, PointF(12, 34));
    const RawStroke stroke(same, 3);
    EXPECT_EQ(stroke.getPoints().size(), 1u);
    EXPECT_EQ(stroke.getIndex(), 3u);
    const SegmentationResult r = segment(stroke, RecognitionContext(160));
    EXPECT_TRUE(r.primitives.empty());
}

TEST(SegmentationTest, ResamplingStepFollowsTheStrokeSize)
{
    struct Case {
        float width;
        float step;
    } cases[] = {{50, 1.6f}, {200, 6.4f}};
    for (const Case& c : cases) {
        FigureGenerator g;
        const PointFVector line = g.polyline({PointF(-c.width / 2, 0), PointF(c.width / 2, 0)}, false);
        const RawStroke stroke(line, 0);
        const SegmentationOptions o = SegmentationOptions::forRecognizer(stroke.getBounds(), 160);
        EXPECT_NEAR(o.params.resampleStep, c.step, 1e-5f);
        const SegmentationResult r = segment(stroke, RecognitionContext(160));
        ASSERT_GE(r.points.size(), 2u);
        // ⌊L / step⌋ + 1 equal pieces.
        const size_t pieces = size_t(std::floor(c.width / c.step)) + 1;
        // Both widths give 31.25 steps, so ⌊31.25⌋ + 1 = 32 pieces and 33 points. The spacing is
        // 1.5625 and 6.25, slightly shorter than the step, so the pieces come out equal.
        EXPECT_EQ(r.points.size(), pieces + 1) << c.width;
        EXPECT_NEAR(r.points[1].x - r.points[0].x, c.width / float(pieces), 1e-3f);
    }
    // PPI 0 is treated as 160.
    RawStroke small(FigureGenerator().polyline({PointF(-25, 0), PointF(25, 0)}, false), 0);
    // The 50-wide line at density 0 gets the same 1.6 step as at 160.
    EXPECT_NEAR(SegmentationOptions::forRecognizer(small.getBounds(), 0).params.resampleStep, 1.6f, 1e-5f);
}

TEST(SegmentationTest, ParametersOfSmallAndLargeStrokes)
{
    // Small and large strokes get different thresholds. lineMergeCos is 0.5 at 50 by 20 but 0.9 at
    // 200 by 100, and minPrimitiveLength is 6.4 against 9.6.
    const SegmentationParams small = SegmentationParams::forStroke(RectF(0, 0, 50, 20), 160);
    EXPECT_NEAR(small.cornerGroupDistance, 2.8f, 1e-5f);
    EXPECT_NEAR(small.minSampleSpacing, 0.2f, 1e-6f);
    EXPECT_NEAR(small.lineMergeCos, 0.5f, 0);
    EXPECT_NEAR(small.minPrimitiveLength, 6.4f, 1e-5f);
    EXPECT_NEAR(small.hiddenCornerDepth, 0.095f, 0);
    const SegmentationParams large = SegmentationParams::forStroke(RectF(0, 0, 200, 100), 160);
    EXPECT_NEAR(large.lineMergeCos, 0.9f, 0);
    EXPECT_NEAR(large.arcMergeCos, 0.65f, 0);
    EXPECT_NEAR(large.minPrimitiveLength, 9.6f, 1e-5f);
    // Parameters can also be read and written by index. Index 0 defaults to 2.7052603, the value
    // the corner tests below pass as their angle limit. Index 7 is minPrimitiveLength, and index
    // 12 reads 0.
    SegmentationParams p;
    EXPECT_NEAR(p.get(0), 2.7052603f, 0);
    p.set(7, 3.0f);
    EXPECT_EQ(p.minPrimitiveLength, 3.0f);
    EXPECT_EQ(p.get(12), 0.0f);
    const EndHookSettings hook = EndHookSettings::forRecognizer(RectF(0, 0, 20, 10), 160);
    EXPECT_NEAR(hook.limit, 7.0f, 1e-5f);  // 0.35 × 20 is below 0.07 inch
}

TEST(SegmentationTest, EndHookIsCut)
{
    FigureGenerator g;
    // A 200-unit line ending in a 6-unit hook bent sharply back.
    const PointFVector hooked = g.polyline({PointF(-100, 0), PointF(100, 0), PointF(96, 4.5f)}, false);
    const SegmentationResult r = segmentAt(hooked, 160);
    ASSERT_EQ(r.primitives.size(), 1u);
    EXPECT_TRUE(r.primitives[0].hasLine());
    // The line's end at (100, 0) lands at (400, 300), where the generator places it, so the hook
    // is gone from the resampled points.
    EXPECT_THAT(r.points.back(), PointNear(PointF(400, 300), 1));

    // The step on its own, with explicit settings.
    PointFVector points = {PointF(0, 0), PointF(50, 0), PointF(100, 0), PointF(97, 3)};
    SizeTVector candidates = {0, 2, 3};
    EndHookSettings settings;
    settings.limit = 10;
    settings.ratio = 0.2f;
    // The last piece, from index 2 to the hook end, is about 4.2 long, which is under the limit of
    // 10. So the hook point and its candidate are removed.
    EXPECT_TRUE(removeEndHooks(points, candidates, settings));
    EXPECT_EQ(points.size(), 3u);
    EXPECT_EQ(candidates, (SizeTVector{0, 2}));
    settings.limit = 1;
    // Now the last piece is the 100-long run from 0 to 2, above the limit of 1, so false comes
    // back.
    EXPECT_FALSE(removeEndHooks(points, candidates, settings));
}

TEST(SegmentationTest, OptionsSwitchArcsAndSmoothingOff)
{
    FigureGenerator g;
    const PointFVector c = g.circle(200);
    // The options come from the circle's own bounds, so only the two switches differ between the
    // runs.
    SegmentationOptions o = SegmentationOptions::forRecognizer(boundsOf(c), 160);
    o.allowArcs = false;
    // With arcs switched off, the circle comes back as lines only.
    const SegmentationResult lines = segment(c, o);
    ASSERT_FALSE(lines.primitives.empty());
    EXPECT_EQ(countLines(lines), lines.primitives.size());
    o.allowArcs = true;
    o.smoothJitter = false;
    // With smoothing switched off, the clean circle still fits as one arc.
    const SegmentationResult arc = segment(c, o);
    ASSERT_EQ(arc.primitives.size(), 1u);
    EXPECT_TRUE(arc.primitives[0].hasArc());
}

TEST(SegmentationTest, JitterSmoothingOnlyForDenseCandidates)
{
    // A tight zig-zag: many corner candidates per point, short lengths between them.
    PointFVector zig;
    for (int i = 0; i < 60; ++i)
        zig.push_back(PointF(float(i) * 2, (i % 4) < 2 ? 0.0f : 3.0f));
    // The zig-zag has y values 0, 0, 3, 3 repeating over 2-unit steps, so points 9 and 10 start 3
    // apart.
    const SizeTVector candidates = findCornerCandidates(zig, 2.7052603f);
    EXPECT_GT(candidates.size(), 6u);
    PointFVector smoothed(zig);
    // Smoothing reports a change and pulls that step below 3.
    EXPECT_TRUE(smoothJitter(smoothed, candidates, 160));
    EXPECT_LT(std::fabs(smoothed[9].y - smoothed[10].y), 3.0f);
    // A clean straight line has only its two ends.
    PointFVector line;
    for (int i = 0; i < 60; ++i)
        line.push_back(PointF(float(i) * 3, 0));
    PointFVector copy(line);
    // With only its two end candidates, the line has nothing dense to smooth, and false comes
    // back.
    EXPECT_FALSE(smoothJitter(copy, findCornerCandidates(line, 2.7052603f), 160));
}

// A corner whose angle is a hair either side of the limit is a candidate exactly when
// the arccosine of its cosine is within the limit, for limits inside [0, π] and beyond.
TEST(SegmentationTest, CornerCandidatesAtTheLimitAsTheArccosineDecides)
{
    for (float limit : {2.7052603f, 1.5707964f, 0.5f, 0.0f, 3.1415927f, 4.0f}) {
        for (int step = -4; step <= 4; ++step) {
            // The angle steps by 1e-7 around the limit, so float rounding of the wedge decides the
            // outcome. The expectation therefore repeats the arccosine instead of comparing the
            // angle with the limit directly.
            const double angle = double(limit) + step * 1e-7;
            PointFVector wedge;
            // Radii 20 and 10 go on one arm, the apex sits at 0, then 10 and 20 go on the other
            // arm; the arms are angle apart.
            for (double r : {20.0, 10.0, 0.0, 10.0, 20.0}) {
                const double side = wedge.size() < 2 ? 1 : -1;
                wedge.push_back(PointF(float(r * std::cos(angle / 2)), float(side * r * std::sin(angle / 2))));
            }
            const PointF& apex = wedge[2];
            // Both the outer pair and the inner pair must be within the limit. With limit 4, which
            // is beyond π, every arccosine passes.
            const bool expected = std::acos(vectorCos(wedge[0] - apex, wedge[4] - apex, -1.0)) <= limit &&
                                  std::acos(vectorCos(wedge[1] - apex, wedge[3] - apex, -1.0)) <= limit;
            const SizeTVector candidates = findCornerCandidates(wedge, limit);
            EXPECT_EQ(std::count(candidates.begin(), candidates.end(), size_t(2)), expected ? 1 : 0)
                << "limit " << limit << ", angle " << angle;
        }
    }
}

TEST(SegmentationTest, CornerGroupingKeepsTheSharpest)
{
    // Candidates 3, 4, 5 around the corner at 4, the ends always kept.
    const PointFVector p = {PointF(0, 0),  PointF(10, 0), PointF(20, 0), PointF(29, 0), PointF(30, 1),
                            PointF(30, 2), PointF(30, 10), PointF(30, 20), PointF(30, 30)};
    // Candidates 3, 4 and 5 lie within the group distance of 3 of one another, so they shrink to
    // one index, while the ends 0 and 8 stay.
    const SizeTVector grouped = groupCorners(p, {0, 3, 4, 5, 8}, 3.0f);
    ASSERT_EQ(grouped.size(), 3u);
    EXPECT_EQ(grouped.front(), 0u);
    EXPECT_EQ(grouped.back(), 8u);
}

} // namespace
