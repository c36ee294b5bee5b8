#ifndef VEK_RECOGNITION_ANALYSIS_ARROWS_COMPOSITEDOUBLEARROWANALYZER_H
#define VEK_RECOGNITION_ANALYSIS_ARROWS_COMPOSITEDOUBLEARROWANALYZER_H

#include "recognition/analysis/arrows/CompositeArrowAnalyzer.h"

namespace Vek {
namespace Recognition {
namespace SmartLines {
namespace ArrowAnalyzers {

// A shaft with a V at each end: DoubleArrow (tip 1, its barbs, tip 2, its barbs),
// both heads with one opening and one barb length; relevance 1.0.
class CompositeDoubleArrowAnalyzer : public IArrowAnalyzer {
public:
    static const LineArrowParameters PARAMETERS;

    CompositeDoubleArrowAnalyzer();

    bool accept(const LinesFVector& shafts, const ArrowHeadVector& heads) const override;
    ShapeInfo build(const LinesFVector& shafts, const ArrowHeadVector& heads) const override;
};

} // namespace ArrowAnalyzers
} // namespace SmartLines
} // namespace Recognition
} // namespace Vek

#endif
