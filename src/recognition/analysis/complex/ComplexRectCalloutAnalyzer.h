#ifndef VEK_RECOGNITION_ANALYSIS_COMPLEX_COMPLEXRECTCALLOUTANALYZER_H
#define VEK_RECOGNITION_ANALYSIS_COMPLEX_COMPLEXRECTCALLOUTANALYZER_H

#include "recognition/analysis/ComplexShapeInfoAnalyzerBase.h"

namespace Vek {
namespace Recognition {
namespace ShapeAnalysis {

// A rectangular speech bubble drawn as a box (rectangle, square, right-angled or
// isosceles trapezium, diamond, parallelogram, delay) and a tail (angle, triangle,
// tick, arc), in either order. The body stands for the four corners of CalloutBody;
// the tail must leave the body through one side, be long enough (0.118 × ppi), narrow
// enough for that side and have its base ends near the body.
class ComplexRectCalloutAnalyzer : public ComplexShapeInfoAnalyzerBase {
public:
    ComplexRectCalloutAnalyzer();
    ~ComplexRectCalloutAnalyzer() override;

    // One body type with one tail type (a body type of code 0 adds nothing to the key).
    const CombinationKeySet& combinations() const override;
    // The body and tail types.
    const ShapeTypeSet& neededTypes() const override;
    // One body and one tail and the geometric tests. A ppi of 0 or below sets no floor
    // on the tail's length; a NaN ppi refuses every tail.
    bool fits(const ShapeInfoVector& components) override;
    // RectCallout_Fusion, relevance 1: the body turned so that the side the tail crosses
    // closes it (B3 → B0), then the base points at 2/3 and 1/3 of that side with the
    // drawn tip between them. An invalid ShapeInfo when the components are no body and
    // tail or the tail crosses no side.
    ShapeInfo makeShape(const ShapeInfoVector& components) override;
};

} // namespace ShapeAnalysis
} // namespace Recognition
} // namespace Vek

#endif
