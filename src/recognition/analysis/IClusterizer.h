#ifndef VEK_RECOGNITION_ANALYSIS_ICLUSTERIZER_H
#define VEK_RECOGNITION_ANALYSIS_ICLUSTERIZER_H

#include <memory>

#include "geometry/Point.h"
#include "geometry/RecognitionContext.h"
#include "recognition/analysis/CandidateRanking.h"

namespace Vek {
namespace Recognition {

// Groups the strokes of a drawing into figures and has each group recognized.
class IClusterizer {
public:
    virtual ~IClusterizer() = default;
    virtual RecognitionResultsPtr process(const VectorPointFVectors& strokes, const RecognitionContext& context) = 0;
};

typedef std::shared_ptr<IClusterizer> ClusterizerPtr;

} // namespace Recognition
} // namespace Vek

#endif
