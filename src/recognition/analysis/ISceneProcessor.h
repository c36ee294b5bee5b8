#ifndef VEK_RECOGNITION_ANALYSIS_ISCENEPROCESSOR_H
#define VEK_RECOGNITION_ANALYSIS_ISCENEPROCESSOR_H

#include <memory>

#include "geometry/Point.h"
#include "geometry/RecognitionContext.h"
#include "recognition/analysis/CandidateRanking.h"
#include "recognition/analysis/IClusterizer.h"

namespace Vek {
namespace Recognition {

// An outer stage working on whole drawings; it delegates to `nextProcessor` when
// set, otherwise to `clusterizer`.
class ISceneProcessor {
public:
    virtual ~ISceneProcessor() = default;
    virtual RecognitionResultsPtr process(const VectorPointFVectors& strokes, const RecognitionContext& context) = 0;

    std::shared_ptr<ISceneProcessor> nextProcessor;
    std::shared_ptr<IClusterizer> clusterizer;

protected:
    // Runs the inner stage; an empty pointer when there is none.
    RecognitionResultsPtr processInner(const VectorPointFVectors& strokes, const RecognitionContext& context);
};

typedef std::shared_ptr<ISceneProcessor> SceneProcessorPtr;

} // namespace Recognition
} // namespace Vek

#endif
