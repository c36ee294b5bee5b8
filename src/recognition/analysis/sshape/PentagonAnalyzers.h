#ifndef VEK_RECOGNITION_ANALYSIS_SSHAPE_PENTAGONANALYZERS_H
#define VEK_RECOGNITION_ANALYSIS_SSHAPE_PENTAGONANALYZERS_H

#include "recognition/analysis/sshape/SingleVertexAnalyzer.h"

namespace Vek {
namespace Recognition {
namespace SShape {

// ConcaveFlag: a rectangle with a triangular notch cut into one end (five corners).
SingleVertexAnalyzerPtr makeFlagAnalyzer();
// Pentagon: a convex five-corner figure, idealized into the house shape.
SingleVertexAnalyzerPtr makePentagonAnalyzer();

} // namespace SShape
} // namespace Recognition
} // namespace Vek

#endif
