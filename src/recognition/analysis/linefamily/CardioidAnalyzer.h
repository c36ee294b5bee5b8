#ifndef VEK_RECOGNITION_ANALYSIS_LINEFAMILY_CARDIOIDANALYZER_H
#define VEK_RECOGNITION_ANALYSIS_LINEFAMILY_CARDIOIDANALYZER_H

#include "recognition/analysis/linefamily/AnalyzerBase.h"

namespace Vek {
namespace Recognition {
namespace SmartLines {

// A heart (two lobes above a point), tried in 16 orientations; reported as Heart
// with the corners of its box, the best orientation only.
class CardioidAnalyzer : public AnalyzerBase {
public:
    explicit CardioidAnalyzer(bool useRegionOverlap);

    RecognitionItemPtr analyze(const ShapePartsInfo& parts, const RecognitionContext& context) override;
    float minRelevance(ShapeType type) const override;
};

} // namespace SmartLines
} // namespace Recognition
} // namespace Vek

#endif
