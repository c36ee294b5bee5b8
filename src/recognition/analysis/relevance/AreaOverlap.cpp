#include "recognition/analysis/relevance/AreaOverlap.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "recognition/analysis/relevance/DrawnRegion.h"
#include "recognition/analysis/relevance/RegionMask.h"
#include "recognition/analysis/relevance/ShapeRegion.h"

namespace Vek {
namespace Recognition {

namespace {

const int SAMPLES = 50;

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
    for (int i = 0; i < SAMPLES; ++i) {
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
    for (const PointF& p : idealPoints)
        if (!p.isValid())
            return 0;
    const ShapeRegion ideal(type, idealPoints, boundsOf(idealPoints));
    const RectF& idealBounds = ideal.getBounds();

    RectF box;
    if (usable(drawnBounds) && usable(idealBounds))
        box = drawnBounds.mergeBounds(idealBounds);
    else if (usable(drawnBounds))
        box = drawnBounds;
    else if (usable(idealBounds))
        box = idealBounds;
    else
        return 0;

    // Both masks are looked up per sample column and row, not per sample point.
    const std::vector<float> xs = sampleCoordinates(box.left, box.right);
    const std::vector<float> ys = sampleCoordinates(box.top, box.bottom);
    const RecognitionAlgorithms::MaskSampleGrid drawnGrid(drawnMask, xs, ys);
    std::optional<RecognitionAlgorithms::MaskSampleGrid> idealGrid;
    if (ideal.getMask())
        idealGrid.emplace(*ideal.getMask(), xs, ys);
    int both = 0;
    int either = 0;
    for (size_t i = 0; i < xs.size(); ++i) {
        for (size_t j = 0; j < ys.size(); ++j) {
            const bool drawn = drawnGrid.contains(i, j);
            const bool proposed = idealGrid ? idealGrid->contains(i, j) : ideal.contains(PointF(xs[i], ys[j]));
            both += drawn && proposed;
            either += drawn || proposed;
        }
    }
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
