#ifndef VEK_RECOGNITION_PREPROCESSING_PARTSJOINING_H
#define VEK_RECOGNITION_PREPROCESSING_PARTSJOINING_H

#include <vector>

#include "geometry/RecognitionContext.h"
#include "geometry/Rect.h"
#include "recognition/analysis/IAnalyzer.h"

namespace Vek {
namespace Recognition {
namespace Preprocessing {

// How far apart the ends of parts sets may lie and still be joined.
struct JoinSettings {
    float baseGap;            // 15 units at 96 per inch
    float maxGap;             // 40 units at 96 per inch
    float extentFactor;       // of the larger side of the two sets' boxes
    float extentFloorFactor;
    bool openChainsOnly;      // no cycles: join into open chains only

    // For parts within `box` (the union of all sets'); cycles searched unless openChainsOnly.
    static JoinSettings make(const RecognitionContext& context, const RectF& box, bool openChainsOnly = false);
};

// Joins parts sets whose ends meet into chains (open) and cycles (closed), each set
// run forwards or backwards as its ends require. The joined sets come back in the
// order their chains were first met.
std::vector<ShapePartsInfo> joinParts(const std::vector<ShapePartsInfo>& parts, const JoinSettings& settings);

} // namespace Preprocessing
} // namespace Recognition
} // namespace Vek

#endif
