/*
 * Implements the shared flow of complex-shape analyzers: check the combination key, then the
 * geometric fit, then build exactly one shape.
 */
#include "recognition/analysis/ComplexShapeInfoAnalyzerBase.h"

namespace Vek {
namespace Recognition {
namespace ShapeAnalysis {

ComplexShapeInfoAnalyzerBase::~ComplexShapeInfoAnalyzerBase() = default;

ShapeInfoVector ComplexShapeInfoAnalyzerBase::analyze(const ShapeInfoVector& components)
{
    if (components.empty())
        return ShapeInfoVector();
    // The short-circuit means fits only sees components whose type combination is accepted.
    if (!matchesCombination(components) || !fits(components))
        return ShapeInfoVector();
    return ShapeInfoVector(1, makeShape(components));
}

bool ComplexShapeInfoAnalyzerBase::matchesCombination(const ShapeInfoVector& components) const
{
    return combinations().count(combinationKey(components)) != 0;
}

} // namespace ShapeAnalysis
} // namespace Recognition
} // namespace Vek
