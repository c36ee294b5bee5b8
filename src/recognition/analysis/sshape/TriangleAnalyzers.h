#ifndef VEK_RECOGNITION_ANALYSIS_SSHAPE_TRIANGLEANALYZERS_H
#define VEK_RECOGNITION_ANALYSIS_SSHAPE_TRIANGLEANALYZERS_H

#include "recognition/analysis/sshape/SingleVertexAnalyzer.h"

namespace Vek {
namespace Recognition {
namespace SShape {

// The per-shape analyzers of three corners, in the order they are asked: equilateral,
// right-angled, isosceles, and the scalene triangle that takes any three corners.
SingleVertexAnalyzerVector makeTriangleAnalyzers();

} // namespace SShape
} // namespace Recognition
} // namespace Vek

#endif
