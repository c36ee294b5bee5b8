#ifndef VEK_RECOGNITION_ANALYSIS_ARROWS_COMPOSITEARROWSANALYZER_H
#define VEK_RECOGNITION_ANALYSIS_ARROWS_COMPOSITEARROWSANALYZER_H

#include <vector>

#include "recognition/analysis/ICompositeAnalyzer.h"
#include "recognition/analysis/arrows/CompositeArrowsParameters.h"
#include "recognition/analysis/arrows/IArrowAnalyzer.h"

namespace Vek {
namespace Recognition {
namespace SmartLines {

// Arrows drawn as several strokes (a shaft and V heads, or a shaft turning into its
// head), and block arrows drawn as two long sides and V shapes: Arrow, DoubleArrow,
// LeftArrow_Fusion, LeftRightArrow_Fusion, NotchArrow and Chevron. Looks at all figures
// of a window together; nothing outlives a call.
class CompositeArrowsAnalyzer : public ICompositeAnalyzer {
public:
    // An item of at most two candidates (one per gathering pass), best first; an empty
    // pointer when nothing is found.
    RecognitionItemPtr analyze(const std::vector<ShapePartsInfo>& inputs, const RecognitionContext& context) override;

    // The arrow analyzers of a call, in dispatch order: those whose type the context's
    // shouldRecognize admits (NotchArrow or Chevron for the notch analyzer).
    static ArrowAnalyzers::ArrowAnalyzerVector makeArrowAnalyzers(const RecognitionContext& context);
};

} // namespace SmartLines
} // namespace Recognition
} // namespace Vek

#endif
