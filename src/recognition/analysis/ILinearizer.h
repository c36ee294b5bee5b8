#ifndef VEK_RECOGNITION_ANALYSIS_ILINEARIZER_H
#define VEK_RECOGNITION_ANALYSIS_ILINEARIZER_H

#include <memory>
#include <vector>

#include "geometry/RecognitionContext.h"
#include "recognition/algorithms/RawStroke.h"
#include "recognition/analysis/CandidateRanking.h"

namespace Vek {
namespace Recognition {

typedef std::vector<std::shared_ptr<RecognitionAlgorithms::RawStroke>> RawStrokeVector;

// Turns the strokes of one cluster into parts and has them recognized.
class ILinearizer {
public:
    virtual ~ILinearizer() = default;
    virtual RecognitionResultsPtr process(const RawStrokeVector& strokes, const RecognitionContext& context,
                                          int clusterNumber) = 0;
};

typedef std::shared_ptr<ILinearizer> LinearizerPtr;

} // namespace Recognition
} // namespace Vek

#endif
