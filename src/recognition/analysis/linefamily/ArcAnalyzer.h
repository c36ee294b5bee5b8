#ifndef VEK_RECOGNITION_ANALYSIS_LINEFAMILY_ARCANALYZER_H
#define VEK_RECOGNITION_ANALYSIS_LINEFAMILY_ARCANALYZER_H

#include "geometry/CircularArc.h"
#include "recognition/analysis/linefamily/AnalyzerBase.h"

namespace Vek {
namespace Recognition {
namespace SmartLines {

// An open curved stroke taken as a circular arc, reported as Arc (start, apex, end, centre).
class ArcAnalyzer : public AnalyzerBase {
public:
    ArcAnalyzer();

    RecognitionItemPtr analyze(const ShapePartsInfo& parts, const RecognitionContext& context) override;
    float relevanceFactor(ShapeType type) const override;
    float minRelevance(ShapeType type) const override;
};

// The arc made symmetric about its chord's perpendicular bisector: the middle point
// moves onto the line through the centre and the apex, and the circle is drawn
// again through start, that point and end.
CircularArc symmetrizeArc(const CircularArc& arc);

} // namespace SmartLines
} // namespace Recognition
} // namespace Vek

#endif
