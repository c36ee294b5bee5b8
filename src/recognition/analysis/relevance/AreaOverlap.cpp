#include "recognition/analysis/relevance/AreaOverlap.h"

#include <algorithm>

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

    const float w = box.right - box.left;
    const float h = box.bottom - box.top;
    int both = 0;
    int either = 0;
    for (int i = 0; i < SAMPLES; ++i) {
        const float x = box.left + w / 100 + float(i) * w / SAMPLES;
        if (!(x < box.right))
            break;
        for (int j = 0; j < SAMPLES; ++j) {
            const float y = box.top + h / 100 + float(j) * h / SAMPLES;
            if (!(y < box.bottom))
                break;
            const PointF p(x, y);
            const bool drawn = regionMaskContains(drawnMask, p);
            const bool proposed = ideal.contains(p);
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
