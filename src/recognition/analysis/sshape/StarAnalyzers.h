#ifndef VEK_RECOGNITION_ANALYSIS_SSHAPE_STARANALYZERS_H
#define VEK_RECOGNITION_ANALYSIS_SSHAPE_STARANALYZERS_H

#include "recognition/analysis/sshape/SingleVertexAnalyzer.h"

namespace Vek {
namespace Recognition {
namespace SShape {

// Pentagram: five corners, a five-pointed star drawn as five crossing lines.
SingleVertexAnalyzerPtr makePentagonStarAnalyzer();
// Star4: the eight-corner outline of a four-pointed star.
SingleVertexAnalyzerPtr makeEightStarAnalyzer();
// Star5: the ten-corner outline of a five-pointed star.
SingleVertexAnalyzerPtr makeEquilateralStarAnalyzer();

} // namespace SShape
} // namespace Recognition
} // namespace Vek

#endif
