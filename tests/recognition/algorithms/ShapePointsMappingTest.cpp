#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "recognition/algorithms/ShapePointsMapping.h"

using Vek::PointF;
using Vek::PointFVector;
using Vek::RectF;
using Vek::RecognitionAlgorithms::MaskSampleGrid;
using Vek::RecognitionAlgorithms::ShapePointsMapping;
using Vek::RecognitionAlgorithms::fillRegionMask;
using Vek::RecognitionAlgorithms::regionMaskContains;

namespace {

const float NaN = std::numeric_limits<float>::quiet_NaN();
const float INF = std::numeric_limits<float>::infinity();
const float MARKER = PointF::infinitePoint().x;

// Inside and outside the triangle, on the mask's edges, at exact half cells, beyond the
// rectangle and not finite.
const std::vector<float> COORDINATES = {-1e30f, -10, -3, -2.99f, 0, 2.5f, 3.5f, 10, 27.5f, 28,
                                        40, 55.5f, 59, 59.01f, 70, 1e30f, NaN, INF, -INF, MARKER};

} // namespace

// A row read as one word holds each of its cells, for rows that start anywhere within a
// 32-bit word and straddle two or three of them.
TEST(ShapePointsMapping, RowBitsHoldEachCellOfTheRow)
{
    ShapePointsMapping triangle;
    fillRegionMask(triangle, {PointF(0, 0), PointF(56, 0), PointF(28, 56)}, RectF(0, 0, 56, 56));
    for (int row = 0; row < ShapePointsMapping::GRID_SIZE; ++row) {
        const std::uint64_t bits = triangle.rowBits(row);
        EXPECT_EQ(bits >> ShapePointsMapping::GRID_SIZE, 0u) << row;
        for (int column = 0; column < ShapePointsMapping::GRID_SIZE; ++column)
            ASSERT_EQ((bits >> column) & 1u, triangle.getBit(column, row) ? 1u : 0u) << column << ", " << row;
    }
}

// Setting a row's cells touches that row alone, including the rows whose bits share a
// word with it, and ignores bits beyond the last column.
TEST(ShapePointsMapping, SetRowBitsSetsThatRowAlone)
{
    const std::uint64_t pattern = 0xF0E1D2C3B4A59687u;  // bits beyond column 55 too
    for (int row = 0; row < ShapePointsMapping::GRID_SIZE; ++row) {
        ShapePointsMapping mask;
        mask.setRowBits(row, pattern);
        for (int r = 0; r < ShapePointsMapping::GRID_SIZE; ++r)
            for (int column = 0; column < ShapePointsMapping::GRID_SIZE; ++column) {
                const bool expected = r == row && ((pattern >> column) & 1u);
                ASSERT_EQ(mask.getBit(column, r), expected) << "set row " << row << ", cell " << column << ", " << r;
            }
        EXPECT_EQ(mask.rowBits(row), pattern & ((std::uint64_t(1) << ShapePointsMapping::GRID_SIZE) - 1)) << row;
    }
}

// The lattice lookup answers exactly as regionMaskContains for every point, whatever
// the mask (a triangle, an empty record) and whichever coordinate.
TEST(MaskSampleGrid, AnswersAsRegionMaskContainsAtEveryLatticePoint)
{
    ShapePointsMapping triangle;
    fillRegionMask(triangle, {PointF(0, 0), PointF(56, 0), PointF(28, 56)}, RectF(0, 0, 56, 56));
    ShapePointsMapping markerBox;
    fillRegionMask(markerBox, {PointF(MARKER / 2, MARKER / 2), PointF(MARKER, MARKER / 2), PointF(MARKER, MARKER)},
                   RectF());
    const ShapePointsMapping empty;
    const struct {
        const char* name;
        const ShapePointsMapping& mask;
    } masks[] = {{"triangle", triangle}, {"out at the largest floats", markerBox}, {"empty", empty}};
    for (const auto& m : masks) {
        const MaskSampleGrid grid(m.mask, COORDINATES, COORDINATES);
        for (size_t i = 0; i < COORDINATES.size(); ++i)
            for (size_t j = 0; j < COORDINATES.size(); ++j) {
                const PointF p(COORDINATES[i], COORDINATES[j]);
                EXPECT_EQ(grid.contains(i, j), regionMaskContains(m.mask, p))
                    << m.name << " mask at (" << p.x << ", " << p.y << ")";
            }
    }
    // The triangle's middle is inside; the marker never is.
    EXPECT_TRUE(regionMaskContains(triangle, PointF(28, 20)));
    EXPECT_FALSE(regionMaskContains(markerBox, PointF::infinitePoint()));
}
