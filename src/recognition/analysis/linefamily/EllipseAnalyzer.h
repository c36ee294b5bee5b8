#ifndef VEK_RECOGNITION_ANALYSIS_LINEFAMILY_ELLIPSEANALYZER_H
#define VEK_RECOGNITION_ANALYSIS_LINEFAMILY_ELLIPSEANALYZER_H

#include "recognition/analysis/linefamily/AnalyzerBase.h"
#include "recognition/analysis/linefamily/FittedEllipse.h"

namespace Vek {
namespace Recognition {
namespace SmartLines {

// A closed round stroke fitted by a conic, reported as Circle when its axes are
// nearly equal (the limit grows with the drawing's size) and as Ellipse otherwise.
class EllipseAnalyzer : public AnalyzerBase {
public:
    // residualFactor and smallCountResidualFactor bound the conic's residual against
    // a coarse polyline of two and of three or four vertices; coverageGapFactor is the
    // allowed gap between the ends, as a fraction of the larger semi-axis, when the
    // points do not go all the way round; flag is kept as given.
    EllipseAnalyzer(float residualFactor, float smallCountResidualFactor, float coverageGapFactor, bool flag);

    RecognitionItemPtr analyze(const ShapePartsInfo& parts, const RecognitionContext& context) override;
    float relevanceFactor(ShapeType type) const override;
    float minRelevance(ShapeType type) const override;

    // The conic fit of the analysis: the points must wind once round (270° to 540°)
    // and are fitted in the unit box; false when refused. Scales the relevance
    // factors by the quality of the fit, as the analysis does.
    bool fitEllipse(const PointFVector& points, float residualLimit, FittedEllipse& ellipse);

    float getCircleFactor() const { return m_circleFactor; }
    float getOtherFactor() const { return m_otherFactor; }
    bool getFlag() const { return m_flag; }

private:
    // Steps of fitEllipse, in its order. Does the fit go round enough of the ellipse?
    bool coversTheEllipse(const PointFVector& unit, const PointF& centre, float semiMajor) const;
    // Lowers the relevance factors for a fit whose radial distances sum to `sum` over `count` points.
    void scaleFactorsByResidual(double sum, size_t count);
    // True when a non-convex outline or a polyline of two to four corners explains the points
    // better; a loose fit lowers the factors.
    bool polygonBeatsEllipse(const PointFVector& unit, double sum);

    float m_residualFactor;
    float m_smallCountResidualFactor;
    float m_coverageGapFactor;
    bool m_flag;
    float m_circleFactor;  // rewritten by every analysis
    float m_otherFactor;   // scaled in place, never restored
};

} // namespace SmartLines
} // namespace Recognition
} // namespace Vek

#endif
