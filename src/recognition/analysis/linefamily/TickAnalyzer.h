#ifndef VEK_RECOGNITION_ANALYSIS_LINEFAMILY_TICKANALYZER_H
#define VEK_RECOGNITION_ANALYSIS_LINEFAMILY_TICKANALYZER_H

#include "recognition/analysis/linefamily/AnalyzerBase.h"

namespace Vek {
namespace Recognition {
namespace SmartLines {

// A check mark: two roughly straight sides meeting at a corner, drawn in one
// stroke, possibly with small hooks at its ends; reported as Tick.
class TickAnalyzer : public AnalyzerBase {
public:
    TickAnalyzer();

    RecognitionItemPtr analyze(const ShapePartsInfo& parts, const RecognitionContext& context) override;
    float relevanceFactor(ShapeType type) const override;
    float minRelevance(ShapeType type) const override;
};

} // namespace SmartLines
} // namespace Recognition
} // namespace Vek

#endif
