#ifndef VEK_RECOGNITION_ANALYSIS_SSHAPE_CROSSANALYZER_H
#define VEK_RECOGNITION_ANALYSIS_SSHAPE_CROSSANALYZER_H

#include "recognition/analysis/sshape/SingleVertexAnalyzer.h"

namespace Vek {
namespace Recognition {
namespace SShape {

// Cross: the twelve-corner outline of a plus sign, idealized with all sides equal.
SingleVertexAnalyzerPtr makeCrossAnalyzer();

} // namespace SShape
} // namespace Recognition
} // namespace Vek

#endif
