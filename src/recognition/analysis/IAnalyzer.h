#ifndef VEK_RECOGNITION_ANALYSIS_IANALYZER_H
#define VEK_RECOGNITION_ANALYSIS_IANALYZER_H

#include <memory>

#include "geometry/RecognitionContext.h"
#include "recognition/algorithms/ShapePartsInfo.h"
#include "recognition/analysis/RecognitionItem.h"

namespace Vek {
namespace Recognition {

using RecognitionAlgorithms::ShapePartsInfo;

// Decides which shapes one stroke group's parts may be; an empty pointer means
// nothing was recognized.
class IAnalyzer {
public:
    virtual ~IAnalyzer() = default;
    virtual RecognitionItemPtr analyze(const ShapePartsInfo& parts, const RecognitionContext& context) = 0;
};

typedef std::shared_ptr<IAnalyzer> AnalyzerPtr;

} // namespace Recognition
} // namespace Vek

#endif
