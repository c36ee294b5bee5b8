#ifndef VEK_RECOGNITION_ANALYSIS_ARROWS_COMPOSITELEFTARROWANALYZER_H
#define VEK_RECOGNITION_ANALYSIS_ARROWS_COMPOSITELEFTARROWANALYZER_H

#include "recognition/analysis/arrows/IArrowAnalyzer.h"

namespace Vek {
namespace Recognition {
namespace SmartLines {
namespace ArrowAnalyzers {

// Limits of the one-headed block arrow, in field order (angles in radians, lengths in
// input units).
struct LeftArrowParameters {
    float bisectorAngle = 0.7853982f;  // 45°: the head's bisector against the mid-axis
    float wedgeAngle = 0.5235988f;     // 30°: half-angle of the tip's wedge
    float stripDivisor = 0.17f;        // barbs within |b| / this of their shafts
    float shaftAngle = 0.2617994f;     // 15°: the shafts parallel within this
    float minOverlap = 0.6f;           // the shafts overlap by more than this × the shorter
    float widthRatio = 1.1f;           // head and body widths differ by more than this factor
    float minBodyWidth = 8.0f;         // an ideal body never thinner than this
    float headMargin = 4.0f;           // the ideal head overhangs the body by 2 × this in all
    float minBodyLength = 8.0f;        // an ideal body never shorter than this
    float bandFactor = 1.3f;           // a barb leaves the band of this × the body
};

// Two long sides and one V: LeftArrow_Fusion of seven corners (tip, barb corner,
// junction, tail corner, tail corner, junction, barb corner); relevance 1.0.
class CompositeLeftArrowAnalyzer : public IArrowAnalyzer {
public:
    CompositeLeftArrowAnalyzer();

    bool accept(const LinesFVector& shafts, const ArrowHeadVector& heads) const override;
    ShapeInfo build(const LinesFVector& shafts, const ArrowHeadVector& heads) const override;

private:
    LeftArrowParameters m_parameters;
};

} // namespace ArrowAnalyzers
} // namespace SmartLines
} // namespace Recognition
} // namespace Vek

#endif
