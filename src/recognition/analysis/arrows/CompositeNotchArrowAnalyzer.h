#ifndef VEK_RECOGNITION_ANALYSIS_ARROWS_COMPOSITENOTCHARROWANALYZER_H
#define VEK_RECOGNITION_ANALYSIS_ARROWS_COMPOSITENOTCHARROWANALYZER_H

#include "recognition/analysis/arrows/IArrowAnalyzer.h"
#include "recognition/analysis/arrows/NotchArrowAnalysis.h"

namespace Vek {
namespace Recognition {
namespace SmartLines {
namespace ArrowAnalyzers {

// Two long sides, a head V and a notch V at the tail: NotchArrow (eight corners, tip
// first) or, when the head is no wider than the body, Chevron (six corners, notch
// first); relevance 0.6. The two V shapes may come in either order.
class CompositeNotchArrowAnalyzer : public IArrowAnalyzer {
public:
    CompositeNotchArrowAnalyzer();

    bool accept(const LinesFVector& shafts, const ArrowHeadVector& heads) const override;
    ShapeInfo build(const LinesFVector& shafts, const ArrowHeadVector& heads) const override;

    // The head V and the notch V, in this order.
    static ArrowHeadVector headThenNotch(const LinesFVector& shafts, const ArrowHeadVector& heads);

private:
    NotchArrowParameters m_parameters;
};

} // namespace ArrowAnalyzers
} // namespace SmartLines
} // namespace Recognition
} // namespace Vek

#endif
