#ifndef VEK_RECOGNITION_ANALYSIS_RELEVANCE_DRAWNREGION_H
#define VEK_RECOGNITION_ANALYSIS_RELEVANCE_DRAWNREGION_H

#include "recognition/algorithms/ShapePartsInfo.h"
#include "recognition/algorithms/ShapePointsMapping.h"

namespace Vek {
namespace Recognition {

// Fills the drawn-region mask of a figure from its points and bounds.
void fillDrawnRegionMask(RecognitionAlgorithms::ShapePointsMapping& mask, const PointFVector& points,
                         const RectF& bounds);

// The figure's cached drawn-region mask; when the figure's record has not been filled,
// the mask is built into `scratch` and that is returned.
const RecognitionAlgorithms::ShapePointsMapping& drawnRegionMask(const RecognitionAlgorithms::ShapePartsInfo& figure,
                                                                 RecognitionAlgorithms::ShapePointsMapping& scratch);

} // namespace Recognition
} // namespace Vek

#endif
