#ifndef VEK_RECOGNITION_ANALYSIS_CALLOUT_OVALCALLOUTANALYZER_H
#define VEK_RECOGNITION_ANALYSIS_CALLOUT_OVALCALLOUTANALYZER_H

#include "recognition/analysis/linefamily/AnalyzerBase.h"

namespace Vek {
namespace Recognition {
namespace SmartLines {

// An oval speech bubble drawn in one stroke: the tail is found among the outline's
// corners (OvalCalloutTail), the rest of the stroke is fitted by an ellipse, and the
// tail's farthest point from it becomes the tip of the ideal callout.
class OvalCalloutAnalyzer : public AnalyzerBase {
public:
    // useRegionOverlap: grade by area overlap (as registered) rather than by polyline similarity.
    explicit OvalCalloutAnalyzer(bool useRegionOverlap);
    ~OvalCalloutAnalyzer() override;

    // An OvalCallout candidate, or empty.
    RecognitionItemPtr analyze(const ShapePartsInfo& parts, const RecognitionContext& context) override;
    // 1.04 for every type.
    float relevanceFactor(ShapeType type) const override;
};

} // namespace SmartLines
} // namespace Recognition
} // namespace Vek

#endif
