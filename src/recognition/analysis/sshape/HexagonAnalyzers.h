#ifndef VEK_RECOGNITION_ANALYSIS_SSHAPE_HEXAGONANALYZERS_H
#define VEK_RECOGNITION_ANALYSIS_SSHAPE_HEXAGONANALYZERS_H

#include "recognition/analysis/sshape/SingleVertexAnalyzer.h"

namespace Vek {
namespace Recognition {
namespace SShape {

// LShape: six corners, one of them concave, all about square.
SingleVertexAnalyzerPtr makeHalfPlusAnalyzer();
// Hexagon: a convex, roughly regular six-corner figure.
SingleVertexAnalyzerPtr makeEquilateralHexagonAnalyzer();

// The regular polygon of as many corners as `corners` about their centroid, its
// radius their mean distance from it, its corner `start` on the ray to corners[start]
// and the others following in the drawn winding, each at the index of the drawn
// corner it stands for. Empty when corners[start] is the centroid or a corner is not finite.
PointFVector fitRegularPolygon(const PointFVector& corners, size_t start);

} // namespace SShape
} // namespace Recognition
} // namespace Vek

#endif
