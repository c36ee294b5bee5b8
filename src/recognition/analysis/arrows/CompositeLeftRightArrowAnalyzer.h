#ifndef VEK_RECOGNITION_ANALYSIS_ARROWS_COMPOSITELEFTRIGHTARROWANALYZER_H
#define VEK_RECOGNITION_ANALYSIS_ARROWS_COMPOSITELEFTRIGHTARROWANALYZER_H

#include "recognition/analysis/arrows/IArrowAnalyzer.h"

namespace Vek {
namespace Recognition {
namespace SmartLines {
namespace ArrowAnalyzers {

// Limits of the two-headed block arrow, in field order (angles in radians, lengths in
// input units).
struct LeftRightArrowParameters {
    float bisectorAngle = 0.7853982f;  // 45°: each head's bisector against the mid-axis
    float wedgeAngle = 0.61086524f;    // 35°: half-angle of each tip's wedge
    float wedgeApex = 0.05f;           // the wedge's apex this fraction into the mid-axis
    float spanFraction = 0.125f;       // the heads' spans at least this × the axis apart
    float stripDivisor = 0.15f;        // barbs within |trunc(b)| / this of their shafts
    float shaftAngle = 0.61086524f;    // 35°: the shafts parallel within this
    float minOverlap = 0.6f;           // the shafts overlap by more than this × the shorter
    float widthRatio = 1.1f;           // head and body widths differ by more than this factor
    float minBodyWidth = 8.0f;         // an ideal body never thinner than this
    float headMargin = 4.0f;           // the ideal heads overhang the body by 2 × this in all
    float minBodyLength = 8.0f;        // body left between the two heads' bases
    float bandFactor = 1.2f;           // a barb leaves the band of this × the body
};

// Two long sides and a V at each end: LeftRightArrow_Fusion of ten corners (tip 1, four
// corners on one side, tip 2, four on the other); relevance 1.0.
class CompositeLeftRightArrowAnalyzer : public IArrowAnalyzer {
public:
    CompositeLeftRightArrowAnalyzer();

    bool accept(const LinesFVector& shafts, const ArrowHeadVector& heads) const override;
    ShapeInfo build(const LinesFVector& shafts, const ArrowHeadVector& heads) const override;

private:
    bool headFits(const LineF& s0, const LineF& s1, const ArrowHead& head, float b) const;

    LeftRightArrowParameters m_parameters;
};

} // namespace ArrowAnalyzers
} // namespace SmartLines
} // namespace Recognition
} // namespace Vek

#endif
