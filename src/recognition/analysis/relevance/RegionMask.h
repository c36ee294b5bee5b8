#ifndef VEK_RECOGNITION_ANALYSIS_RELEVANCE_REGIONMASK_H
#define VEK_RECOGNITION_ANALYSIS_RELEVANCE_REGIONMASK_H

#include "geometry/Point.h"
#include "geometry/Rect.h"
#include "recognition/algorithms/ShapePointsMapping.h"

namespace Vek {
namespace Recognition {

// The drawing rule lives with the mask record it fills.
using RecognitionAlgorithms::fillRegionMask;
using RecognitionAlgorithms::regionMaskContains;

// The region inside a closed polygon, sampled on a 56 × 56 grid.
class RegionMask {
public:
    RegionMask() {}

    void build(const PointFVector& polygon, const RectF& box) { fillRegionMask(m_mask, polygon, box); }
    bool contains(const PointF& p) const { return regionMaskContains(m_mask, p); }
    const RecognitionAlgorithms::ShapePointsMapping& getMapping() const { return m_mask; }

private:
    RecognitionAlgorithms::ShapePointsMapping m_mask;
};

} // namespace Recognition
} // namespace Vek

#endif
