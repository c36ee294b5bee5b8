#ifndef VEK_RECOGNITION_ANALYSIS_SSHAPE_QUADRILATERALTESTS_H
#define VEK_RECOGNITION_ANALYSIS_SSHAPE_QUADRILATERALTESTS_H

#include "recognition/analysis/sshape/SShapeContext.h"

namespace Vek {
namespace Recognition {
namespace SShape {

// Exactly four corners, each side longer than 0.6 of the side opposite.
bool oppositeSidesBalanced(const SShapeContext& context);
// Four corners within about 18.5° of a right angle (read through the context's
// cursor), opposite sides balanced.
bool rectangleCorners(SShapeContext& context);
// A rectangle whose neighbouring sides differ by at most a 11.2th of the perimeter.
bool squareCorners(SShapeContext& context);
// Finds the trapezium's bases (within 20° of parallel, one beside the other) and
// rotates the corners so that v(1)→v(2) is the longer base and v(3)→v(0) the
// shorter. False, corners unchanged, without such a pair.
bool findParallelPair(SShapeContext& context);
// Each segment's end points lie strictly on opposite sides of the other's line.
bool properlyCross(const PointF& a0, const PointF& a1, const PointF& b0, const PointF& b1);

} // namespace SShape
} // namespace Recognition
} // namespace Vek

#endif
