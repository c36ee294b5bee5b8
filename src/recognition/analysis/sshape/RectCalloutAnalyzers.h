#ifndef VEK_RECOGNITION_ANALYSIS_SSHAPE_RECTCALLOUTANALYZERS_H
#define VEK_RECOGNITION_ANALYSIS_SSHAPE_RECTCALLOUTANALYZERS_H

#include <cstddef>

#include "recognition/analysis/sshape/SingleVertexAnalyzer.h"

namespace Vek {
namespace Recognition {
namespace SShape {

// RectCallout drawn as one outline: seven corners (a rectangle with a triangular tail
// on one side) or six (the tail at a corner). Empty for other counts.
SingleVertexAnalyzerPtr makeRectangularCalloutAnalyzer(size_t corners);

} // namespace SShape
} // namespace Recognition
} // namespace Vek

#endif
