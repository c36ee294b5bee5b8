#ifndef VEK_RECOGNITION_ANALYSIS_ARROWS_COMPOSITEARROWANALYZER_H
#define VEK_RECOGNITION_ANALYSIS_ARROWS_COMPOSITEARROWANALYZER_H

#include <cfloat>

#include "recognition/analysis/arrows/IArrowAnalyzer.h"

namespace Vek {
namespace Recognition {
namespace SmartLines {
namespace ArrowAnalyzers {

// The limits of a head on a line arrow's shaft (angles in radians), in field order.
struct LineArrowParameters {
    float minWidth;       // head width at least this × the shaft length
    float maxWidth;       // and at most this × the shaft length
    float bisectorAngle;  // the head's bisector parallel to the shaft within this
    float balancePoint;   // the barb feet lie within this fraction of the shaft from the tip
    float balanceRatio;   // ratio of the barbs' squared distances from the shaft, either way
    float wedgeAngle;     // half-angle of the wedge the tip lies in
    float wedgePoint;     // its apex at this fraction of the shaft from the tip-side end
    float spanFraction;   // two heads' spans at least this × the shaft apart (FLT_MAX: one head)
};

// The five tests of a head against one shaft: width, direction, pointing, balance, wedge.
bool lineHeadFits(const LineF& shaft, const ArrowHead& head, const LineArrowParameters& parameters);

// The ideal head on the shaft: the tip moved onto the shaft's line, the first barb end
// slid along its drawn line to the perpendicular through the mean axial place of the
// barbs' feet, the second its mirror image across the shaft's line.
ArrowHead idealLineHead(const LineF& shaft, const ArrowHead& head);

// A shaft with one V at an end: Arrow (tip, barb, barb, tail), relevance 0.95.
class CompositeArrowAnalyzer : public IArrowAnalyzer {
public:
    static const LineArrowParameters PARAMETERS;

    CompositeArrowAnalyzer();

    bool accept(const LinesFVector& shafts, const ArrowHeadVector& heads) const override;
    ShapeInfo build(const LinesFVector& shafts, const ArrowHeadVector& heads) const override;
};

} // namespace ArrowAnalyzers
} // namespace SmartLines
} // namespace Recognition
} // namespace Vek

#endif
