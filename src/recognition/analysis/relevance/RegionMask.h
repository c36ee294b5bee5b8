#ifndef VEK_RECOGNITION_ANALYSIS_RELEVANCE_REGIONMASK_H
#define VEK_RECOGNITION_ANALYSIS_RELEVANCE_REGIONMASK_H

#include "geometry/Point.h"
#include "geometry/Rect.h"
#include "recognition/algorithms/ShapePointsMapping.h"

namespace Vek {
namespace Recognition {

// Draws the closed polygon into the mask: the grid covers `box` (the polygon's own box
// when `box` is empty) widened by 3/56 of its size on every side; cells outside the
// polygon are set, the polygon's inside and its edges are clear. A box without width or
// height is given the other side's size (1 when both are 0) so every point maps to a
// cell; non-finite points are left out; no points give a mask with nothing inside.
void fillRegionMask(RecognitionAlgorithms::ShapePointsMapping& mask, const PointFVector& polygon, const RectF& box);

// True when p lies in the mask's rectangle and its cell is clear.
bool regionMaskContains(const RecognitionAlgorithms::ShapePointsMapping& mask, const PointF& p);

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
