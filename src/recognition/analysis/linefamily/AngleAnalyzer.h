#ifndef VEK_RECOGNITION_ANALYSIS_LINEFAMILY_ANGLEANALYZER_H
#define VEK_RECOGNITION_ANALYSIS_LINEFAMILY_ANGLEANALYZER_H

#include "recognition/analysis/linefamily/AnalyzerBase.h"

namespace Vek {
namespace Recognition {
namespace SmartLines {

// Two straight arms meeting at a corner, reported as Angle (arm end, vertex, arm end).
class AngleAnalyzer : public AnalyzerBase {
public:
    AngleAnalyzer();

    RecognitionItemPtr analyze(const ShapePartsInfo& parts, const RecognitionContext& context) override;
    // Polyline similarity of the drawing and the two arms.
    ShapeInfo makeShapeInfo(const ShapePartsInfo& parts, ShapeType type, const PointFVector& points) const override;
    float relevanceFactor(ShapeType type) const override;
    float minRelevance(ShapeType type) const override;
};

} // namespace SmartLines
} // namespace Recognition
} // namespace Vek

#endif
