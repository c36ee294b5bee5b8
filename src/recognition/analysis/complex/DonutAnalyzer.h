#ifndef VEK_RECOGNITION_ANALYSIS_COMPLEX_DONUTANALYZER_H
#define VEK_RECOGNITION_ANALYSIS_COMPLEX_DONUTANALYZER_H

#include "recognition/analysis/ComplexShapeInfoAnalyzerBase.h"

namespace Vek {
namespace Recognition {
namespace ShapeAnalysis {

// A donut drawn as two nested rings (circles, ellipses or near-full chords), reported
// as two concentric circles about the midpoint of the rings' centres.
class DonutAnalyzer : public ComplexShapeInfoAnalyzerBase {
public:
    DonutAnalyzer();
    ~DonutAnalyzer() override;

    // {Circle, Circle}, {Ellipse, Ellipse}, {Ellipse, Circle}, {Ellipse, Chord},
    // {Circle, Chord}, {Chord, Chord}.
    const CombinationKeySet& combinations() const override;
    // Circle, Ellipse, Chord.
    const ShapeTypeSet& neededTypes() const override;
    // Two components, each passing its ring test, the smaller (by width + height of its
    // bounds) inside the larger, their centres within 0.15 × (outer width + height).
    // Keeps the donut's points for makeShape.
    bool fits(const ShapeInfoVector& components) override;
    // Donut, relevance 1, with the points the last successful fits kept.
    ShapeInfo makeShape(const ShapeInfoVector& components) override;
    // Always true: fits looks at the types itself.
    bool matchesCombination(const ShapeInfoVector& components) const override;

    // The eight points found by the last successful fits: the outer circle's square,
    // then the inner one's; empty before the first.
    const PointFVector& donutPoints() const { return m_points; }

private:
    PointFVector m_points;
};

} // namespace ShapeAnalysis
} // namespace Recognition
} // namespace Vek

#endif
