#ifndef VEK_RECOGNITION_ANALYSIS_RELEVANCE_AREAOVERLAP_H
#define VEK_RECOGNITION_ANALYSIS_RELEVANCE_AREAOVERLAP_H

#include "geometry/Point.h"
#include "geometry/Rect.h"
#include "geometry/ShapeType.h"
#include "recognition/algorithms/ShapePartsInfo.h"
#include "recognition/algorithms/ShapePointsMapping.h"

namespace Vek {
namespace Recognition {

// Intersection over union of the drawn figure's region and the proposed shape's region,
// sampled on a 50 × 50 grid over the union of their boxes; in [0, 1]. 0 when the
// proposal has a non-finite point (the grid is then not touched) or no box is usable.
float areaOverlap(const RecognitionAlgorithms::ShapePartsInfo& figure, ShapeType type, const PointFVector& idealPoints);

// The same against an explicit drawn mask and the drawn figure's bounds.
float areaOverlap(const RecognitionAlgorithms::ShapePointsMapping& drawnMask, const RectF& drawnBounds,
                  ShapeType type, const PointFVector& idealPoints);

} // namespace Recognition
} // namespace Vek

#endif
