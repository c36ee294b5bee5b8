/*
 * Gives the region mask of a drawn figure. It reuses the mask the figure already carries when that
 * mask is filled, and otherwise fills the caller's scratch record from the figure's points and
 * bounds.
 */
#include "recognition/analysis/relevance/DrawnRegion.h"

#include "recognition/analysis/relevance/RegionMask.h"

namespace Vek {
namespace Recognition {

void fillDrawnRegionMask(RecognitionAlgorithms::ShapePointsMapping& mask, const PointFVector& points,
                         const RectF& bounds)
{
    fillRegionMask(mask, points, bounds);
}

const RecognitionAlgorithms::ShapePointsMapping& drawnRegionMask(const RecognitionAlgorithms::ShapePartsInfo& figure,
                                                                 RecognitionAlgorithms::ShapePointsMapping& scratch)
{
    const RecognitionAlgorithms::ShapePointsMapping& cached = figure.getRegionMask();
    if (cached.isFilled())
        return cached;
    fillDrawnRegionMask(scratch, figure.getPoints(), figure.getBounds());
    // The reference returned here points into scratch, so it stays valid only as long as scratch
    // does.
    return scratch;
}

} // namespace Recognition
} // namespace Vek
