#ifndef VEK_RECOGNITION_ANALYSIS_SSHAPE_BLOCKARROWVERTEXANALYZERS_H
#define VEK_RECOGNITION_ANALYSIS_SSHAPE_BLOCKARROWVERTEXANALYZERS_H

#include "recognition/analysis/sshape/SingleVertexAnalyzer.h"

namespace Vek {
namespace Recognition {
namespace SShape {

// Block arrows drawn as one outline.
// LeftArrow: seven corners (tip, barb, junction, two tail corners, junction, barb).
SingleVertexAnalyzerPtr makeOneSidedArrowAnalyzer();
// NotchArrow: eight corners, a notch at the tail; never a Chevron.
SingleVertexAnalyzerPtr makeNotchArrowAnalyzer();
// LeftRightArrow: ten corners, a head at each end.
SingleVertexAnalyzerPtr makeTwoSidedArrowAnalyzer();

} // namespace SShape
} // namespace Recognition
} // namespace Vek

#endif
