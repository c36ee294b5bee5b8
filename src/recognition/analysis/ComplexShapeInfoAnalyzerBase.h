#ifndef VEK_RECOGNITION_ANALYSIS_COMPLEXSHAPEINFOANALYZERBASE_H
#define VEK_RECOGNITION_ANALYSIS_COMPLEXSHAPEINFOANALYZERBASE_H

#include <memory>

#include "geometry/ShapeInfo.h"
#include "geometry/ShapeTypeSets.h"
#include "recognition/analysis/CombinationKeys.h"

namespace Vek {
namespace Recognition {
namespace ShapeAnalysis {

// Decides whether a few separately recognized figures form one complex shape
// (a donut of two rings, a callout of a body and a tail) and builds it.
class ComplexShapeInfoAnalyzerBase {
public:
    ComplexShapeInfoAnalyzerBase() = default;
    virtual ~ComplexShapeInfoAnalyzerBase();

    // [makeShape(components)] when the components match a combination and fit; else empty.
    virtual ShapeInfoVector analyze(const ShapeInfoVector& components);
    // The accepted combination keys.
    virtual const CombinationKeySet& combinations() const = 0;
    // The types the components must be recognized as.
    virtual const ShapeTypeSet& neededTypes() const = 0;
    virtual bool fits(const ShapeInfoVector& components) = 0;
    virtual ShapeInfo makeShape(const ShapeInfoVector& components) = 0;
    // The key of the components' types is one of `combinations`.
    virtual bool matchesCombination(const ShapeInfoVector& components) const;

    float getPPI() const { return ppi; }
    void setPPI(float value) { ppi = value; }

protected:
    float ppi = 0.0f;
};

typedef std::shared_ptr<ComplexShapeInfoAnalyzerBase> ComplexShapeInfoAnalyzerPtr;

} // namespace ShapeAnalysis
} // namespace Recognition
} // namespace Vek

#endif
