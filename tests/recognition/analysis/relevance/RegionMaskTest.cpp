#include <gtest/gtest.h>

#include <cmath>

#include "recognition/analysis/relevance/RegionMask.h"
#include "support/GeometryMatchers.h"

using Vek::PointF;
using Vek::PointFVector;
using Vek::RectF;
using Vek::Recognition::RegionMask;
using Vek::Recognition::fillRegionMask;
using Vek::RecognitionAlgorithms::ShapePointsMapping;
using Vek::Testing::FuzzyEquals;

namespace {

const PointFVector square = {PointF(0, 0), PointF(56, 0), PointF(56, 56), PointF(0, 56)};

int countSet(const ShapePointsMapping& m)
{
    int n = 0;
    for (int c = 0; c < 56; ++c)
        for (int r = 0; r < 56; ++r)
            n += m.getBit(c, r);
    return n;
}

} // namespace

// The square's box widened by 3 units on each side is 62 wide: its edges fall on
// columns and rows 3 and 53.
TEST(RegionMask, SquareSetsTheExpectedBits)
{
    RegionMask mask;
    mask.build(square, RectF(0, 0, 56, 56));
    const ShapePointsMapping& m = mask.getMapping();
    EXPECT_THAT(m.rect, FuzzyEquals(RectF(-3, -3, 59, 59)));
    const struct {
        int column, row;
        bool set;
    } cells[] = {
        {0, 0, true},   {0, 30, true},  {55, 55, true}, {30, 55, true},   // frame
        {1, 1, true},   {2, 30, true},  {54, 30, true}, {30, 2, true},    // outside the square
        {3, 30, false}, {53, 30, false}, {30, 3, false}, {3, 3, false},   // the edges count as inside
        {4, 4, false},  {30, 30, false}, {52, 52, false},
    };
    for (const auto& c : cells)
        EXPECT_EQ(m.getBit(c.column, c.row), c.set) << c.column << "," << c.row;
    // 51 × 51 cells of the square and its edges are clear.
    EXPECT_EQ(countSet(m), 56 * 56 - 51 * 51);

    EXPECT_TRUE(mask.contains(PointF(28, 28)));
    EXPECT_TRUE(mask.contains(PointF(0, 28)));
    EXPECT_FALSE(mask.contains(PointF(-2, 28)));
    EXPECT_FALSE(mask.contains(PointF(57.5f, 28)));
    EXPECT_FALSE(mask.contains(PointF(-10, 28)));  // outside the box
    EXPECT_FALSE(mask.contains(PointF(NAN, 28)));
}

TEST(RegionMask, EmptyBoxUsesThePolygonsOwnBox)
{
    const PointFVector triangle = {PointF(100, 100), PointF(200, 100), PointF(150, 200)};
    RegionMask mask;
    mask.build(triangle, RectF());
    EXPECT_NEAR(mask.getMapping().rect.left, 100 - 100.0f * 3 / 56, 1e-3);
    EXPECT_NEAR(mask.getMapping().rect.bottom, 200 + 100.0f * 3 / 56, 1e-3);
    EXPECT_TRUE(mask.contains(PointF(150, 133)));
    EXPECT_TRUE(mask.contains(PointF(150, 190)));
    EXPECT_FALSE(mask.contains(PointF(110, 190)));
    EXPECT_FALSE(mask.contains(PointF(190, 190)));
}

// A polygon whose first point lands in cell (1, 1): the fill never starts, so every cell
// but the frame counts as inside.
TEST(RegionMask, FillStartCellOnTheOutlineLeavesEverythingInside)
{
    const PointFVector polygon = {PointF(-2, -2), PointF(20, 10), PointF(10, 20)};
    RegionMask mask;
    mask.build(polygon, RectF(0, 0, 56, 56));
    EXPECT_FALSE(mask.getMapping().getBit(1, 1));
    EXPECT_EQ(countSet(mask.getMapping()), 4 * 55);
    EXPECT_TRUE(mask.contains(PointF(50, 5)));
}

// Degenerate polygons build a usable mask without dividing by a zero box side.
TEST(RegionMask, DegeneratePolygons)
{
    struct Case {
        const char* name;
        PointFVector polygon;
        RectF box;
        PointFVector inside;
        PointFVector outside;
    };
    const Case cases[] = {
        {"no points", {}, RectF(), {}, {PointF(0, 0), PointF(0.5f, 0.5f)}},
        {"one point", {PointF(10, 10)}, RectF(), {PointF(10, 10)}, {PointF(10.45f, 10.45f), PointF(30, 30)}},
        {"equal points", {PointF(10, 10), PointF(10, 10)}, RectF(), {PointF(10, 10)}, {PointF(11, 11)}},
        {"horizontal line", {PointF(0, 50), PointF(100, 50)}, RectF(), {PointF(50, 50), PointF(0, 50)},
         {PointF(50, 70), PointF(50, 10)}},
        {"vertical line", {PointF(5, 0), PointF(5, 40)}, RectF(), {PointF(5, 20)}, {PointF(20, 20)}},
        {"NaN points are left out", {PointF(0, 0), PointF(NAN, 5), PointF(56, 0), PointF(56, 56), PointF(0, 56)},
         RectF(), {PointF(28, 28)}, {PointF(-2, 28)}},
        {"points outside the box are clamped", {PointF(-1e30f, 0), PointF(1e30f, 0), PointF(0, 1e30f)},
         RectF(0, 0, 10, 10), {PointF(5, 5)}, {}},
        {"huge coordinates", {PointF(-1e38f, -1e38f), PointF(1e38f, -1e38f), PointF(0, 1e38f)}, RectF(), {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShapePointsMapping m;
        fillRegionMask(m, c.polygon, c.box);
        EXPECT_TRUE(m.rect.isValid());
        EXPECT_TRUE(m.isFilled());
        RegionMask mask;
        mask.build(c.polygon, c.box);
        for (const PointF& p : c.inside)
            EXPECT_TRUE(mask.contains(p)) << p.x << "," << p.y;
        for (const PointF& p : c.outside)
            EXPECT_FALSE(mask.contains(p)) << p.x << "," << p.y;
    }
}

namespace {

// A wall three units thick wound two and a half turns inwards: in along its outer side,
// back out along its inner side. The corridor between the turns is outside.
PointFVector spiralWall()
{
    PointFVector in, out;
    const float turns = 2.5f;
    for (int i = 0; i <= 200; ++i) {
        const float a = turns * 6.2831853f * float(i) / 200;
        const float r = 26 - 9 * a / 6.2831853f;
        in.push_back(PointF(28 + r * std::cos(a), 28 + r * std::sin(a)));
        out.push_back(PointF(28 + (r - 3) * std::cos(a), 28 + (r - 3) * std::sin(a)));
    }
    in.insert(in.end(), out.rbegin(), out.rend());
    return in;
}

// A comb: a bar along the top with five teeth four units wide hanging down from it, the
// gaps between them open at the bottom.
PointFVector comb()
{
    PointFVector points = {PointF(0, 0), PointF(52, 0)};
    for (int tooth = 4; tooth >= 0; --tooth) {
        const float left = float(tooth) * 12;
        points.push_back(PointF(left + 4, 56));
        points.push_back(PointF(left, 56));
        if (tooth > 0) {
            points.push_back(PointF(left, 10));
            points.push_back(PointF(left - 8, 10));
        }
    }
    return points;
}

} // namespace

// The outside reaches every cell it can get to, however winding the way: down the
// spiral's corridor to its middle, and up into each gap of the comb.
TEST(RegionMask, OutsideFollowsWindingWays)
{
    const struct {
        const char* name;
        PointFVector polygon;
        int setCells;    // as the fill has always set them
        PointF outside;  // deep in the winding way
        PointF inside;
    } cases[] = {
        {"spiral wall", spiralWall(), 2462, PointF(28 + 9.5f, 28), PointF(28 + 15.5f, 28)},
        {"comb", comb(), 1713, PointF(8, 12), PointF(2, 30)},
    };
    for (const auto& c : cases) {
        RegionMask mask;
        mask.build(c.polygon, RectF(0, 0, 56, 56));
        EXPECT_EQ(countSet(mask.getMapping()), c.setCells) << c.name;
        EXPECT_FALSE(mask.contains(c.outside)) << c.name;
        EXPECT_TRUE(mask.contains(c.inside)) << c.name;
    }
}

// A slanted edge is drawn as the cells at its steps along the longer axis, the other
// axis rounded half away from zero, whichever way the edge runs. Each case is a right
// triangle whose other two edges run along the grid, so that its clear cells are, along
// the longer axis, those from the level edge to the slanted one.
TEST(RegionMask, SlantedEdgeCellsRoundHalfAwayFromZero)
{
    const RectF box(0, 0, 56, 56);  // the grid then spans -3 … 59, 62 / 56 per cell
    const auto cellCentre = [](int column, int row) {
        return PointF(-3 + float(column) * 62 / 56, -3 + float(row) * 62 / 56);
    };
    // From (along, across) = (2, 5) to (50, 29): half a cell across per step, so every
    // other step is a half. The corner is at (50, 5).
    const struct {
        const char* name;
        bool steep;     // along the rows instead of the columns
        bool backward;  // the slanted edge drawn from its far end
    } cases[] = {{"shallow", false, false}, {"shallow, backward", false, true},
                 {"steep", true, false}, {"steep, backward", true, true}};
    for (const auto& c : cases) {
        const auto cell = [&](int along, int across) {
            return c.steep ? cellCentre(across, along) : cellCentre(along, across);
        };
        const PointFVector triangle = c.backward ? PointFVector{cell(2, 5), cell(50, 5), cell(50, 29)}
                                                 : PointFVector{cell(2, 5), cell(50, 29), cell(50, 5)};
        RegionMask mask;
        mask.build(triangle, box);
        for (int along = 0; along < 56; ++along) {
            // The slanted edge at this step, from whichever end it was drawn.
            const int k = c.backward ? 50 - along : along - 2;
            const double rise = c.backward ? -24.0 * k / 48 : 24.0 * k / 48;
            const int edge = (c.backward ? 29 : 5) + int(std::round(rise));
            for (int across = 0; across < 56; ++across) {
                const bool inside = along >= 2 && along <= 50 && across >= 5 && across <= edge;
                const int column = c.steep ? across : along;
                const int row = c.steep ? along : across;
                ASSERT_EQ(!mask.getMapping().getBit(column, row), inside)
                    << c.name << ": cell " << column << "," << row;
            }
        }
    }
}
