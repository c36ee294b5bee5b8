#ifndef VEK_RECOGNITION_ANALYSIS_COMPLEX_COMPLEXOVALCALLOUTANALYZER_H
#define VEK_RECOGNITION_ANALYSIS_COMPLEX_COMPLEXOVALCALLOUTANALYZER_H

#include "recognition/analysis/ComplexShapeInfoAnalyzerBase.h"

namespace Vek {
namespace Recognition {
namespace ShapeAnalysis {

// An oval speech bubble drawn as a circle or ellipse and a tail (angle, triangle, tick,
// arc), in either order: the tip outside the ellipse, the base ends inside it grown by
// half, the tail no wider or longer than 1.5 major half-axes.
class ComplexOvalCalloutAnalyzer : public ComplexShapeInfoAnalyzerBase {
public:
    ComplexOvalCalloutAnalyzer();
    ~ComplexOvalCalloutAnalyzer() override;

    // Circle or Ellipse with one tail type.
    const CombinationKeySet& combinations() const override;
    // Circle, Ellipse and the tail types.
    const ShapeTypeSet& neededTypes() const override;
    // One body and one tail and the geometric tests; ppi is not read.
    bool fits(const ShapeInfoVector& components) override;
    // OvalCallout_Fusion, relevance 1, with the points of ovalCalloutPoints (the drawn
    // base ends are replaced); an invalid ShapeInfo when the components are no body and
    // tail or the body has no ellipse.
    ShapeInfo makeShape(const ShapeInfoVector& components) override;
};

} // namespace ShapeAnalysis
} // namespace Recognition
} // namespace Vek

#endif
