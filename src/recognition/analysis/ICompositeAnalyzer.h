#ifndef VEK_RECOGNITION_ANALYSIS_ICOMPOSITEANALYZER_H
#define VEK_RECOGNITION_ANALYSIS_ICOMPOSITEANALYZER_H

#include <memory>
#include <vector>

#include "recognition/analysis/IAnalyzer.h"

namespace Vek {
namespace Recognition {

// Recognizes one shape drawn as several consecutive strokes.
class ICompositeAnalyzer {
public:
    virtual ~ICompositeAnalyzer() = default;
    virtual RecognitionItemPtr analyze(const std::vector<ShapePartsInfo>& inputs, const RecognitionContext& context) = 0;
};

typedef std::shared_ptr<ICompositeAnalyzer> CompositeAnalyzerPtr;

} // namespace Recognition
} // namespace Vek

#endif
