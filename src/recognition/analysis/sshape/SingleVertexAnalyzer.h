#ifndef VEK_RECOGNITION_ANALYSIS_SSHAPE_SINGLEVERTEXANALYZER_H
#define VEK_RECOGNITION_ANALYSIS_SSHAPE_SINGLEVERTEXANALYZER_H

#include <memory>
#include <vector>

#include "geometry/ShapeInfo.h"
#include "recognition/analysis/sshape/IVertexesAdjuster.h"
#include "recognition/analysis/sshape/SShapeContext.h"

namespace Vek {
namespace Recognition {
namespace SShape {

// Decides whether a figure's corners can be one shape; `accept` reorders or rewrites
// the corners of its own context copy and names the type.
class SingleVertexAnalyzer {
public:
    virtual ~SingleVertexAnalyzer() = default;
    virtual float relevanceFactor() const { return 1.0f; }
    virtual float minRelevance() const { return 0.66f; }
    virtual bool accept(SShapeContext& context) = 0;
};

typedef std::shared_ptr<SingleVertexAnalyzer> SingleVertexAnalyzerPtr;
typedef std::vector<SingleVertexAnalyzerPtr> SingleVertexAnalyzerVector;

// `accept` on the copy, then `scoreCandidate`; an invalid ShapeInfo when refused.
ShapeInfo evaluateCandidate(SingleVertexAnalyzer& analyzer, SShapeContext copy);

// Grades the accepted copy: area overlap with the figure (1 without a figure) times
// the analyzer's factor, which must reach its minimum before normalization.
ShapeInfo scoreCandidate(const SingleVertexAnalyzer& analyzer, const SShapeContext& context);

// Replaces the context's corners by the adjuster's, first fitted onto the current
// corners by rotation and translation when `align` is set.
void applyAdjuster(SShapeContext& context, const SmartLines::IVertexesAdjuster& adjuster, bool align);

// Rotates and moves `corners` onto `drawn` (same count; otherwise nothing happens)
// by the least-squares rotation about the centroids; no scaling.
void alignToVertices(PointFVector& corners, const PointFVector& drawn);

} // namespace SShape
} // namespace Recognition
} // namespace Vek

#endif
