/*
 * Checks convexHull, which returns the input indexes of the hull vertices, and longestHullEdge. A
 * small hand-made set pins the exact vertices, and collinear and two-point inputs are checked. A
 * 100000-point ring exercises a large input. Noisy circles, rectangles and scribbles from
 * FigureGenerator are checked with sideOf for distinct vertices, a strict turn at every vertex and
 * no point outside any edge.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "recognition/algorithms/ConvexHull.h"
#include "support/FigureGenerator.h"
#include "support/GeometryMatchers.h"

using namespace Vek;
using namespace Vek::RecognitionAlgorithms;
using namespace Vek::Testing;

namespace {

TEST(ConvexHullTest, HullAndLongestEdge)
{
    const PointFVector p = {PointF(0, 0), PointF(4, 0), PointF(2, 1), PointF(4, 3), PointF(0, 3), PointF(1, 1)};
    // The interior points (2, 1) and (1, 1), indexes 2 and 5, are left out, and the four corners
    // come back starting at index 0.
    SizeTVector hull = convexHull(p);
    ASSERT_EQ(hull.size(), 4u);
    EXPECT_EQ(hull[0], 0u);
    EXPECT_EQ(hull[1], 1u);
    EXPECT_EQ(hull[2], 3u);
    EXPECT_EQ(hull[3], 4u);
    EXPECT_EQ(convexHull({PointF(0, 0), PointF(1, 1)}), (SizeTVector{0, 1}));
    // The middle of three collinear points is not a vertex.
    EXPECT_EQ(convexHull({PointF(0, 0), PointF(1, 0), PointF(2, 0)}).size(), 2u);
    const std::pair<size_t, size_t> e = longestHullEdge(p);
    // The bottom edge 0–1 is expected, in either order.
    EXPECT_TRUE((e.first == 0 && e.second == 1) || (e.first == 1 && e.second == 0));
    // A big circle sampled densely: the explicit stack copes.
    PointFVector ring;
    for (int i = 0; i < 100000; ++i)
        ring.push_back(PointF(std::cos(i * 0.0001f * 6.2831f) * 1000, std::sin(i * 0.0001f * 6.2831f) * 1000));
    EXPECT_GT(convexHull(ring).size(), 1000u);
}

// > 0 when p lies left of a→b, in double as the hull decides it.
double sideOf(const PointF& a, const PointF& b, const PointF& p)
{
    // Cross product of a→b and a→p, widened to double before subtracting.
    return (double(b.x) - a.x) * (double(p.y) - a.y) - (double(b.y) - a.y) * (double(p.x) - a.x);
}

// Noisy figures, whose splits go deep and leave candidates on both sides: the hull's
// vertices are distinct, turn one way at every vertex, and no point lies outside an edge.
TEST(ConvexHullTest, NoisyFiguresLieInsideAStrictlyConvexHull)
{
    struct Case {
        const char* name;
        float noise;
        std::uint32_t seed;
        PointFVector (*draw)(FigureGenerator&);
    };
    const auto circle = [](FigureGenerator& g) { return g.circle(80); };
    const auto rectangle = [](FigureGenerator& g) { return g.rectangle(160, 90); };
    const auto scribble = [](FigureGenerator& g) { return g.scribble(120, 80, 12); };
    const Case cases[] = {
        {"circle", 4, 7, circle},       {"circle", 0.5f, 11, circle}, {"rectangle", 3, 5, rectangle},
        {"rectangle", 0, 1, rectangle}, {"scribble", 2, 3, scribble}, {"scribble", 6, 9, scribble},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " noise " + std::to_string(c.noise));
        DrawStyle style;
        style.noise = c.noise;
        style.seed = c.seed;
        style.spacing = 1.5f;
        FigureGenerator g(style);
        const PointFVector points = c.draw(g);
        const SizeTVector hull = convexHull(points);
        ASSERT_GE(hull.size(), 3u);
        const size_t m = hull.size();
        SizeTVector sorted(hull);
        std::sort(sorted.begin(), sorted.end());
        // Sorting puts any repeated index next to its twin.
        EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << "a vertex repeats";
        // The first three hull vertices fix the orientation; every later check multiplies by it,
        // so the hull may run either way round.
        const double turn = sideOf(points[hull[0]], points[hull[1]], points[hull[2]]);
        ASSERT_NE(turn, 0.0);
        for (size_t k = 0; k < m; ++k) {
            const PointF& a = points[hull[k]];
            const PointF& b = points[hull[(k + 1) % m]];
            const PointF& next = points[hull[(k + 2) % m]];
            // Strictly positive, so three collinear vertices in a row would fail.
            EXPECT_GT(sideOf(a, b, next) * turn, 0.0) << "the hull bends back at vertex " << hull[(k + 1) % m];
            // Zero is allowed, so points on an edge count as inside.
            for (size_t i = 0; i < points.size(); ++i)
                EXPECT_GE(sideOf(a, b, points[i]) * turn, 0.0)
                    << "point " << i << " at " << ::testing::PrintToString(points[i]) << " lies outside the edge "
                    << hull[k] << "→" << hull[(k + 1) % m];
        }
    }
}

} // namespace
