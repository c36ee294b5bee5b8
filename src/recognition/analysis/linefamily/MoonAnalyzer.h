#ifndef VEK_RECOGNITION_ANALYSIS_LINEFAMILY_MOONANALYZER_H
#define VEK_RECOGNITION_ANALYSIS_LINEFAMILY_MOONANALYZER_H

#include "geometry/CircularArc.h"
#include "recognition/analysis/linefamily/AnalyzerBase.h"

namespace Vek {
namespace Recognition {
namespace SmartLines {

// A crescent: two arcs between two tips, bulging the same way, reported as Moon.
class MoonAnalyzer : public AnalyzerBase {
public:
    MoonAnalyzer();

    RecognitionItemPtr analyze(const ShapePartsInfo& parts, const RecognitionContext& context) override;
    float minRelevance(ShapeType type) const override;
};

// Signed sweep of the arc from its start through its middle to its end (0 without a centre).
float arcSweep(const CircularArc& arc);

} // namespace SmartLines
} // namespace Recognition
} // namespace Vek

#endif
