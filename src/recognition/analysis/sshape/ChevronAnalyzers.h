#ifndef VEK_RECOGNITION_ANALYSIS_SSHAPE_CHEVRONANALYZERS_H
#define VEK_RECOGNITION_ANALYSIS_SSHAPE_CHEVRONANALYZERS_H

#include <cstddef>

#include "recognition/analysis/sshape/SingleVertexAnalyzer.h"

namespace Vek {
namespace Recognition {
namespace SShape {

// Chevron: six corners (notch, end, shoulder, tip, shoulder, end), or five with one
// shoulder blunted, which is completed to six. Empty for other counts.
SingleVertexAnalyzerPtr makeChevronAnalyzer(size_t corners);

} // namespace SShape
} // namespace Recognition
} // namespace Vek

#endif
