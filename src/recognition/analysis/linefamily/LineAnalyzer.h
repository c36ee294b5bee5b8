#ifndef VEK_RECOGNITION_ANALYSIS_LINEFAMILY_LINEANALYZER_H
#define VEK_RECOGNITION_ANALYSIS_LINEFAMILY_LINEANALYZER_H

#include "recognition/analysis/linefamily/AnalyzerBase.h"

namespace Vek {
namespace Recognition {
namespace SmartLines {

// A straight stroke (short back-hooks at its ends are cut off), reported as Line.
class LineAnalyzer : public AnalyzerBase {
public:
    LineAnalyzer();

    RecognitionItemPtr analyze(const ShapePartsInfo& parts, const RecognitionContext& context) override;
    // Polyline similarity weighted by how straight the drawing is along the ideal segment.
    ShapeInfo makeShapeInfo(const ShapePartsInfo& parts, ShapeType type, const PointFVector& points) const override;
    float relevanceFactor(ShapeType type) const override;
    float minRelevance(ShapeType type) const override;
};

} // namespace SmartLines
} // namespace Recognition
} // namespace Vek

#endif
