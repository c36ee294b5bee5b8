#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <algorithm>
#include <limits>
#include <set>
#include <string>

#include "recognition/analysis/sshape/PolygonScores.h"
#include "recognition/analysis/sshape/QuadrilateralTests.h"
#include "recognition/analysis/sshape/RectangleAdjustment.h"
#include "recognition/analysis/sshape/VertexCountAnalyzer.h"
#include "support/FigureGenerator.h"
#include "support/GeometryMatchers.h"

using Vek::PointF;
using Vek::PointFVector;
using namespace Vek::Recognition;
using namespace Vek::Recognition::SShape;
using Vek::Testing::rotated;

namespace {

// Without a figure a candidate is graded 1 before its factor, so these tests see
// the analyzers' own decisions and corners.
std::set<ShapeType> acceptedTypes(const Analyzer& analyzer, const PointFVector& corners)
{
    std::set<ShapeType> types;
    for (const SingleVertexAnalyzerPtr& a : analyzer.getAnalyzers()) {
        const ShapeInfo info = evaluateCandidate(*a, SShapeContext(corners, 1, 160, nullptr));
        if (info.isValid())
            types.insert(info.getShapeType());
    }
    return types;
}

ShapeInfo candidate(const Analyzer& analyzer, ShapeType type, const PointFVector& corners)
{
    for (const SingleVertexAnalyzerPtr& a : analyzer.getAnalyzers()) {
        const ShapeInfo info = evaluateCandidate(*a, SShapeContext(corners, 1, 160, nullptr));
        if (info.isValid() && info.getShapeType() == type)
            return info;
    }
    return ShapeInfo();
}

float cornerCos(const PointFVector& v, size_t i)
{
    const size_t n = v.size();
    const PointF a = v[(i + n - 1) % n] - v[i];
    const PointF b = v[(i + 1) % n] - v[i];
    return a.dot(b) / (std::sqrt(a.dot(a)) * std::sqrt(b.dot(b)));
}

float side(const PointFVector& v, size_t i) { return v[i].distanceTo(v[(i + 1) % v.size()]); }

const ThreeVertexAnalyzer THREE;
const FourVertexAnalyzer FOUR;

TEST(TriangleAnalyzers, WhichTrianglesAcceptWhichCorners)
{
    const float h = 100 * std::sqrt(3.0f) / 2;
    const struct {
        const char* name;
        PointFVector corners;
        std::set<ShapeType> expected;
    } cases[] = {
        {"equilateral", {PointF(0, 0), PointF(100, 0), PointF(50, h)},
         {Triangle_Equilateral, Triangle_Isosceles, Triangle}},
        {"right isosceles", {PointF(0, 0), PointF(100, 0), PointF(0, 100)},
         {Triangle_RightAngled, Triangle_Isosceles, Triangle}},
        {"right, legs 100 and 40", {PointF(0, 0), PointF(100, 0), PointF(0, 40)}, {Triangle_RightAngled, Triangle}},
        // Base angles of 78° are within the loose 70° limit of a right angle too.
        {"tall isosceles", {PointF(0, 0), PointF(60, 0), PointF(30, 140)},
         {Triangle_Isosceles, Triangle_RightAngled, Triangle}},
        // Angles of 20°, 45° and 115°.
        {"scalene", {PointF(0, 0), PointF(100, 0), PointF(73.3f, 26.7f)}, {Triangle}},
        // An equilateral triangle's sides are within a 5.5th of a third of the perimeter:
        // the base 0.17 of a third over it, then 0.2.
        {"base 0.17 over a third", {PointF(0, 0), PointF(100, 0), PointF(50, 60.1f)},
         {Triangle_Equilateral, Triangle_Isosceles, Triangle_RightAngled, Triangle}},
        {"base 0.2 over a third", {PointF(0, 0), PointF(100, 0), PointF(50, 55.9f)},
         {Triangle_Isosceles, Triangle_RightAngled, Triangle}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(acceptedTypes(THREE, c.corners), c.expected) << c.name;
}

TEST(TriangleAnalyzers, ARightTriangleWithA75DegreeCornerStillCounts)
{
    // Corner at the origin of 75°: factor 1.03 − 2 cos²75° ≈ 0.896, normalized by 1.1.
    const float a = 1.3089969f;
    const PointFVector corners = {PointF(0, 0), PointF(100, 0), PointF(60 * std::cos(a), 60 * std::sin(a))};
    const ShapeInfo info = candidate(THREE, Triangle_RightAngled, corners);
    ASSERT_TRUE(info.isValid());
    EXPECT_NEAR(info.getRelevance(), (1.03f - 2 * std::cos(a) * std::cos(a)) / 1.1f, 1e-4);
    // The ideal triangle has its right angle last, on the drawn 75° corner.
    const PointFVector ideal = info.getRecognizedPoints();
    EXPECT_NEAR(cornerCos(ideal, 2), 0, 1e-4);

    // Angles of 65°, 60° and 55°: none is near enough to a right angle.
    EXPECT_FALSE(candidate(THREE, Triangle_RightAngled, {PointF(0, 0), PointF(100, 0), PointF(44.68f, 95.82f)}).isValid());
}

TEST(TriangleAnalyzers, IdealCornersAreTheShapeFittedOntoTheDrawing)
{
    // A slightly uneven equilateral triangle becomes an exact one.
    const PointFVector rough = {PointF(0, 0), PointF(104, 3), PointF(49, 88)};
    const ShapeInfo eq = candidate(THREE, Triangle_Equilateral, rough);
    ASSERT_TRUE(eq.isValid());
    const PointFVector e = eq.getRecognizedPoints();
    EXPECT_NEAR(side(e, 0), side(e, 1), 1e-3);
    EXPECT_NEAR(side(e, 1), side(e, 2), 1e-3);

    // An isosceles triangle gets equal legs about its apex (the last corner).
    const PointFVector tall = {PointF(0, 0), PointF(62, 2), PointF(29, 140)};
    const ShapeInfo iso = candidate(THREE, Triangle_Isosceles, tall);
    ASSERT_TRUE(iso.isValid());
    const PointFVector i = iso.getRecognizedPoints();
    EXPECT_NEAR(side(i, 1), side(i, 2), 1e-3);
    EXPECT_NEAR(i[2].y, 140, 3);

    // The scalene triangle keeps the drawn corners and ranks below its factor 0.85.
    const PointFVector scalene = {PointF(0, 0), PointF(100, 0), PointF(25, 45)};
    const ShapeInfo sc = candidate(THREE, Triangle, scalene);
    ASSERT_TRUE(sc.isValid());
    EXPECT_EQ(sc.getRecognizedPoints(), scalene);
    EXPECT_NEAR(sc.getRelevance(), 0.85f / 1.1f, 1e-5);
}

TEST(QuadrilateralAnalyzers, WhichQuadrilateralsAcceptWhichCorners)
{
    const struct {
        const char* name;
        PointFVector corners;
        std::set<ShapeType> expected;
    } cases[] = {
        // Right corners and balanced sides are never a parallelogram (it needs slanted corners).
        {"oblong", {PointF(0, 0), PointF(200, 0), PointF(200, 100), PointF(0, 100)},
         {Rect, Trapezium, RightAngled_Trapezium, Isosceles_Trapezium}},
        {"square", {PointF(0, 0), PointF(100, 0), PointF(100, 100), PointF(0, 100)},
         {Square, Rect, Trapezium, RightAngled_Trapezium, Isosceles_Trapezium}},
        {"parallelogram", {PointF(0, 0), PointF(150, 0), PointF(210, 100), PointF(60, 100)},
         {Parallelogram, Trapezium}},
        {"isosceles trapezium", {PointF(0, 0), PointF(200, 0), PointF(150, 100), PointF(50, 100)},
         {Trapezium, Isosceles_Trapezium}},
        // The corner at the origin a little obtuse, so the isosceles test (acute base corners) fails.
        {"right trapezium", {PointF(0, 0), PointF(200, 0), PointF(120, 100), PointF(-2, 100)},
         {Trapezium, RightAngled_Trapezium}},
        {"diamond", {PointF(-100, 0), PointF(0, -70), PointF(100, 0), PointF(0, 70)},
         {Diamond, Parallelogram, Trapezium}},
        // No two sides within 20° of parallel.
        {"irregular", {PointF(0, 0), PointF(120, -30), PointF(150, 80), PointF(-20, 50)}, {}},
        // Corners within 71.5° of square (|cos| 0.318) and opposite sides over 0.6 of
        // each other make a rectangle: each limit just inside and just outside.
        {"corner cos 0.30", {PointF(0, 0), PointF(200, 0), PointF(231.4f, 100), PointF(31.4f, 100)},
         {Rect, Parallelogram, Trapezium, RightAngled_Trapezium}},
        {"corner cos 0.33", {PointF(0, 0), PointF(200, 0), PointF(235, 100), PointF(35, 100)},
         {Parallelogram, Trapezium, RightAngled_Trapezium}},
        {"top 0.61 of the base", {PointF(0, 0), PointF(200, 0), PointF(161, 125), PointF(39, 125)},
         {Rect, Trapezium, Isosceles_Trapezium, RightAngled_Trapezium}},
        {"top 0.59 of the base", {PointF(0, 0), PointF(200, 0), PointF(159, 130), PointF(41, 130)},
         {Trapezium, Isosceles_Trapezium, RightAngled_Trapezium}},
        // The same turned over, so that the shorter of the pair comes first.
        {"base 0.59 of the top", {PointF(41, 0), PointF(159, 0), PointF(200, 130), PointF(0, 130)},
         {Trapezium, Isosceles_Trapezium, RightAngled_Trapezium}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(acceptedTypes(FOUR, c.corners), c.expected) << c.name;
}

TEST(QuadrilateralAnalyzers, ASquareTurnedBy45DegreesIsAlsoADiamond)
{
    const PointFVector square =
        rotated({PointF(-50, -50), PointF(50, -50), PointF(50, 50), PointF(-50, 50)}, 0.7853982f);
    const std::set<ShapeType> types = acceptedTypes(FOUR, square);
    EXPECT_TRUE(types.count(Square));
    EXPECT_TRUE(types.count(Diamond));

    // The diamond's corners run left, top, right, bottom, on the axes (y grows downwards).
    const PointFVector d = candidate(FOUR, Diamond, square).getRecognizedPoints();
    ASSERT_EQ(d.size(), 4u);
    EXPECT_NEAR(d[0].x, -70.71f, 0.01f);
    EXPECT_NEAR(d[0].y, 0, 1e-3);
    EXPECT_NEAR(d[1].y, -70.71f, 0.01f);
    EXPECT_NEAR(d[2].x, 70.71f, 0.01f);
    EXPECT_NEAR(d[3].y, 70.71f, 0.01f);
}

TEST(QuadrilateralAnalyzers, IdealCornersHaveTheShapesProperties)
{
    // A slightly skewed drawing of each shape.
    const PointFVector rect = {PointF(0, 0), PointF(200, 4), PointF(197, 104), PointF(-3, 98)};
    const PointFVector r = candidate(FOUR, Rect, rect).getRecognizedPoints();
    ASSERT_EQ(r.size(), 4u);
    for (size_t i = 0; i < 4; ++i)
        EXPECT_NEAR(cornerCos(r, i), 0, 1e-4) << i;
    EXPECT_NEAR(side(r, 0), side(r, 2), 1e-2);

    const PointFVector square = {PointF(0, 0), PointF(101, 2), PointF(99, 100), PointF(-2, 97)};
    const PointFVector s = candidate(FOUR, Square, square).getRecognizedPoints();
    ASSERT_EQ(s.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(cornerCos(s, i), 0, 1e-4);
        EXPECT_NEAR(side(s, i), side(s, 0), 1e-2);
    }

    const PointFVector para = {PointF(0, 0), PointF(152, 3), PointF(210, 100), PointF(62, 97)};
    const PointFVector p = candidate(FOUR, Parallelogram, para).getRecognizedPoints();
    ASSERT_EQ(p.size(), 4u);
    EXPECT_NEAR(side(p, 0), side(p, 2), 1e-2);
    EXPECT_NEAR(side(p, 1), side(p, 3), 1e-2);

    const PointFVector iso = {PointF(0, 0), PointF(200, 3), PointF(148, 100), PointF(55, 98)};
    const PointFVector t = candidate(FOUR, Isosceles_Trapezium, iso).getRecognizedPoints();
    ASSERT_EQ(t.size(), 4u);
    EXPECT_NEAR(side(t, 1), side(t, 3), 1e-2);                 // equal legs
    EXPECT_NEAR(std::fabs(cornerCos(t, 0)), std::fabs(cornerCos(t, 1)), 1e-4);  // equal base angles

    const PointFVector right = {PointF(0, 0), PointF(200, 2), PointF(118, 100), PointF(3, 99)};
    const PointFVector q = candidate(FOUR, RightAngled_Trapezium, right).getRecognizedPoints();
    ASSERT_EQ(q.size(), 4u);
    int rightCorners = 0;
    for (size_t i = 0; i < 4; ++i)
        rightCorners += std::fabs(cornerCos(q, i)) < 1e-3 ? 1 : 0;
    EXPECT_EQ(rightCorners, 2);
}

TEST(RectangleAdjustment, KeepsTheLongestSideAsBaseAndLeavesFurtherCornersAlone)
{
    // Before the alignment the base is exact; the alignment only turns and moves.
    const PointFVector drawn = {PointF(0, 0), PointF(300, 0), PointF(290, 120), PointF(-5, 110)};
    const PointFVector r = adjustRectangleVertexes(drawn);
    ASSERT_EQ(r.size(), 4u);
    EXPECT_NEAR(side(r, 0), 300, 1e-2);
    EXPECT_NEAR(side(r, 1), 120, 1e-2);  // the height of the longer neighbour (v(1)→v(2) is 120.4)
    for (size_t i = 0; i < 4; ++i)
        EXPECT_NEAR(cornerCos(r, i), 0, 1e-4);

    // Extra corners (a callout's tail) are kept; fewer than four change nothing.
    PointFVector withTail = drawn;
    withTail.push_back(PointF(-40, 200));
    const PointFVector t = adjustRectangleVertexes(withTail);
    ASSERT_EQ(t.size(), 5u);
    EXPECT_EQ(t[4].x, -40);
    const PointFVector three = {PointF(0, 0), PointF(1, 0), PointF(0, 1)};
    EXPECT_EQ(adjustRectangleVertexes(three), three);
}

TEST(QuadrilateralTests, ParallelPairRotatesTheLongerBaseToSideOne)
{
    // The bases are v(3)→v(0) (long) and v(1)→v(2) (short) before the search.
    SShapeContext c({PointF(200, 0), PointF(150, 100), PointF(50, 100), PointF(0, 0)}, 1, 160, nullptr);
    ASSERT_TRUE(findParallelPair(c));
    EXPECT_NEAR(c.sideLength(1), 200, 1e-3);
    EXPECT_NEAR(c.sideLength(3), 100, 1e-3);

    SShapeContext none({PointF(0, 0), PointF(120, -30), PointF(150, 80), PointF(-20, 50)}, 1, 160, nullptr);
    EXPECT_FALSE(findParallelPair(none));
    EXPECT_EQ(none.vertex(1).x, 120);  // unchanged

    EXPECT_TRUE(properlyCross(PointF(0, 0), PointF(10, 10), PointF(0, 10), PointF(10, 0)));
    EXPECT_FALSE(properlyCross(PointF(0, 0), PointF(10, 10), PointF(5, 5), PointF(10, 0)));  // touches
    EXPECT_FALSE(properlyCross(PointF(0, 0), PointF(10, 0), PointF(20, 5), PointF(20, -5)));
}

TEST(PerShapeAnalyzers, DegenerateCornersAreRefusedWithoutNaN)
{
    const float nan = std::nanf("");
    const PointFVector same4(4, PointF(5, 5));
    const PointFVector same3(3, PointF(5, 5));
    const PointFVector withNaN = {PointF(0, 0), PointF(nan, 0), PointF(100, 100), PointF(0, 100)};
    const PointFVector line4 = {PointF(0, 0), PointF(10, 0), PointF(20, 0), PointF(30, 0)};
    for (const PointFVector* corners : {&same4, &withNaN})
        EXPECT_EQ(acceptedTypes(FOUR, *corners), std::set<ShapeType>()) << "corner " << (*corners)[1].x;
    // Four corners on one line still pass as an isosceles trapezium and three equal
    // corners as a triangle; what they give is at least finite.
    for (const PointFVector* corners : {&line4, &same3}) {
        const Analyzer& analyzer = corners->size() == 4 ? static_cast<const Analyzer&>(FOUR) : THREE;
        for (const SingleVertexAnalyzerPtr& a : analyzer.getAnalyzers()) {
            const ShapeInfo info = evaluateCandidate(*a, SShapeContext(*corners, 1, 160, nullptr));
            EXPECT_THAT(info.getRecognizedPoints(), Vek::Testing::AllPointsFinite());
            EXPECT_TRUE(std::isfinite(info.getRelevance()));
        }
    }
    // Sound corners beside them are still accepted, on finite points.
    const PointFVector square = {PointF(0, 0), PointF(100, 0), PointF(100, 100), PointF(0, 100)};
    const ShapeInfo info = candidate(FOUR, Square, square);
    ASSERT_TRUE(info.isValid());
    for (const PointF& p : info.getRecognizedPoints())
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
    EXPECT_TRUE(std::isfinite(info.getRelevance()));
    const PointFVector triangle = {PointF(0, 0), PointF(100, 0), PointF(50, 86.60254f)};
    EXPECT_TRUE(acceptedTypes(THREE, triangle).count(Triangle_Equilateral));
}

// Degenerate corner lists of every count from five to twelve, fed straight to each
// analyzer's accept and adjustVertexes: a refusal or finite corners, never a crash.
TEST(PerShapeAnalyzers, DegenerateCornerListsOfFiveToTwelveCorners)
{
    const float nan = std::nanf("");
    const float inf = std::numeric_limits<float>::infinity();
    for (size_t n : {5u, 6u, 7u, 8u, 10u, 12u}) {
        PointFVector ring;
        for (size_t k = 0; k < n; ++k) {
            const float a = 6.2831853f * float(k) / float(n);
            ring.push_back(PointF(100 * std::cos(a), 100 * std::sin(a)));
        }
        PointFVector repeated = ring;
        repeated[1] = repeated[0];
        repeated[3] = repeated[2];
        PointFVector collinear;
        for (size_t k = 0; k < n; ++k)
            collinear.push_back(PointF(10.0f * float(k), 5.0f * float(k)));
        PointFVector crossing = ring;
        std::swap(crossing[0], crossing[n / 2]);
        PointFVector withNaN = ring;
        withNaN[2] = PointF(nan, 0);
        PointFVector withInf = ring;
        withInf[n - 1] = PointF(0, inf);
        const struct {
            const char* name;
            PointFVector corners;
        } cases[] = {{"repeated", repeated},           {"collinear", collinear}, {"self-crossing", crossing},
                     {"one point", PointFVector(n, PointF(7, 7))}, {"NaN", withNaN}, {"infinite", withInf},
                     {"huge", rotated(ring, 0.3f, PointF()) }};
        const VertexCountAnalyzerPtr analyzer = makeVertexCountAnalyzer(n);
        ASSERT_TRUE(analyzer);
        for (const auto& c : cases) {
            PointFVector corners = c.corners;
            if (std::string(c.name) == "huge")
                for (PointF& p : corners)
                    p = p * 1e36f;
            for (const SingleVertexAnalyzerPtr& a : analyzer->getAnalyzers()) {
                SShapeContext context(corners, 1, 160, nullptr);
                if (a->accept(context)) {
                    EXPECT_FALSE(context.getVertices().empty()) << n << " " << c.name;
                    for (const PointF& p : context.getVertices())
                        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << n << " " << c.name;
                }
                const auto* adjuster = dynamic_cast<const SmartLines::IVertexesAdjuster*>(a.get());
                ASSERT_TRUE(adjuster);
                const PointFVector adjusted = adjuster->adjustVertexes(SShapeContext(corners, 1, 160, nullptr));
                // Either no corners (a refusal), the corners left as they were (bit for bit,
                // NaN included), or finite ones.
                const bool unchanged = adjusted.size() == corners.size() &&
                                       std::memcmp(adjusted.data(), corners.data(), corners.size() * sizeof(PointF)) == 0;
                if (!adjusted.empty() && !unchanged) {
                    for (const PointF& p : adjusted)
                        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << n << " " << c.name;
                }
            }
        }
    }
}

TEST(PolygonScores, ExactShapesScoreAtTheTopOfTheirRange)
{
    const SShapeContext square({PointF(0, 0), PointF(10, 0), PointF(10, 10), PointF(0, 10)}, 1, 160, nullptr);
    EXPECT_NEAR(squareScore(square), 1.14f, 1e-6);
    EXPECT_NEAR(rectangleScore(square), 1.02f, 1e-6);
    const SShapeContext eq({PointF(0, 0), PointF(10, 0), PointF(5, 8.660254f)}, 1, 160, nullptr);
    EXPECT_NEAR(isoscelesScore(eq), 1.04f, 1e-5);
    EXPECT_NEAR(equilateralScore(eq), 1.06f - 0.0104f, 1e-4);
    const SShapeContext diamond({PointF(-10, 0), PointF(0, -7), PointF(10, 0), PointF(0, 7)}, 1, 160, nullptr);
    EXPECT_NEAR(diamondScore(diamond), 1.21f, 1e-5);
}

} // namespace
