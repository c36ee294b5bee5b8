#ifndef VEK_RECOGNITION_ANALYSIS_SSHAPE_QUADRILATERALANALYZERS_H
#define VEK_RECOGNITION_ANALYSIS_SSHAPE_QUADRILATERALANALYZERS_H

#include "recognition/analysis/sshape/SingleVertexAnalyzer.h"

namespace Vek {
namespace Recognition {
namespace SShape {

// The per-shape analyzers of four corners, in the order they are asked:
// parallelogram, square, rectangle, trapezium, right-angled trapezium, isosceles
// trapezium, diamond.
SingleVertexAnalyzerVector makeQuadrilateralAnalyzers();

} // namespace SShape
} // namespace Recognition
} // namespace Vek

#endif
