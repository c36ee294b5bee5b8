#ifndef VEK_RECOGNITION_ANALYSIS_SSHAPE_VERTEXANALYZER_H
#define VEK_RECOGNITION_ANALYSIS_SSHAPE_VERTEXANALYZER_H

#include "recognition/analysis/IAnalyzer.h"

namespace Vek {
namespace Recognition {
namespace SShape {

// Closed figures drawn as polygons: finds the corners from the primitives and asks
// the per-shape analyzers of that corner count. Stateless.
class VertexAnalyzer : public IAnalyzer {
public:
    RecognitionItemPtr analyze(const ShapePartsInfo& parts, const RecognitionContext& context) override;
};

// How much the primitives of a figure of n primitives may bend, each and together.
struct DeviationLimits {
    float single;
    float total;
};
DeviationLimits deviationLimits(size_t primitiveCount);

} // namespace SShape
} // namespace Recognition
} // namespace Vek

#endif
