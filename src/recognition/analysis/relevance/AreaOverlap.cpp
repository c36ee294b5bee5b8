/*
 * Scores how well a proposed shape covers the drawn figure, as intersection over union on a sample
 * lattice spanning both boxes. Each row of samples is held as one 64-bit word per mask, so the
 * counts come from bit counts of AND and OR per row. The figure overload first builds the drawn
 * mask into a scratch mapping.
 */
#include "recognition/analysis/relevance/AreaOverlap.h"

#include <algorithm>
#include <bitset>
#include <cstdint>
#include <vector>

#include "recognition/analysis/relevance/DrawnRegion.h"
#include "recognition/analysis/relevance/RegionMask.h"
#include "recognition/analysis/relevance/ShapeRegion.h"

namespace Vek {
namespace Recognition {

namespace {

// The number of samples per axis.
const int SAMPLES = 50;
static_assert(SAMPLES <= int(RecognitionAlgorithms::MaskSampleGrid::MAX_COLUMNS), "a row of samples is one word");

// Requires positive width and height; a NaN side fails as well.
bool usable(const RectF& r)
{
    return r.right > r.left && r.bottom > r.top;
}

// The sample coordinates along one side of the box, from `low` + extent / 100 in steps
// of extent / SAMPLES, up to but not including `high`.
std::vector<float> sampleCoordinates(float low, float high)
{
    const float extent = high - low;
    std::vector<float> samples;
    samples.reserve(SAMPLES);
    for (int i = 0; i < SAMPLES; ++i) {
        // For example, from 0 to 100 the samples are 1, 3, … 99, all 50 of them; a zero or
        // negative extent yields none.
        const float v = low + extent / 100 + float(i) * extent / SAMPLES;
        if (!(v < high))
            break;
        samples.push_back(v);
    }
    return samples;
}

} // namespace

float areaOverlap(const RecognitionAlgorithms::ShapePointsMapping& drawnMask, const RectF& drawnBounds,
                  ShapeType type, const PointFVector& idealPoints)
{
    // Any invalid proposal point scores 0 before a region is built.
    for (const PointF& p : idealPoints)
        if (!p.isValid())
            return 0;
    const ShapeRegion ideal(type, idealPoints, boundsOf(idealPoints));
    const RectF& idealBounds = ideal.getBounds();

    RectF box;
    // The box covers both regions when both are usable, otherwise whichever one is.
    if (usable(drawnBounds) && usable(idealBounds))
        box = drawnBounds.mergeBounds(idealBounds);
    else if (usable(drawnBounds))
        box = drawnBounds;
    else if (usable(idealBounds))
        box = idealBounds;
    else
        return 0;

    // Both masks are looked up per sample column and row, not per sample point, and
    // compared a row of samples at a time.
    const std::vector<float> xs = sampleCoordinates(box.left, box.right);
    const std::vector<float> ys = sampleCoordinates(box.top, box.bottom);
    const RecognitionAlgorithms::MaskSampleGrid drawnGrid(drawnMask, xs, ys);
    const std::vector<std::uint64_t> idealRows = ideal.containsLattice(xs, ys);
    size_t both = 0;
    size_t either = 0;
    for (size_t j = 0; j < ys.size(); ++j) {
        const std::uint64_t drawn = drawnGrid.insideRow(j);
        const std::uint64_t proposed = idealRows[j];
        // Bits set in both masks count toward the intersection, and bits set in either count
        // toward the union.
        both += std::bitset<64>(drawn & proposed).count();
        either += std::bitset<64>(drawn | proposed).count();
    }
    // With nothing inside either mask, the score is 0 rather than 0/0.
    return either == 0 ? 0 : float(both) / float(either);
}

float areaOverlap(const RecognitionAlgorithms::ShapePartsInfo& figure, ShapeType type, const PointFVector& idealPoints)
{
    for (const PointF& p : idealPoints)
        if (!p.isValid())
            return 0;
    RecognitionAlgorithms::ShapePointsMapping scratch;
    return areaOverlap(drawnRegionMask(figure, scratch), figure.getBounds(), type, idealPoints);
}

} // namespace Recognition
} // namespace Vek
