#ifndef VEK_RECOGNITION_ANALYSIS_SSHAPE_POLYGONSCORES_H
#define VEK_RECOGNITION_ANALYSIS_SSHAPE_POLYGONSCORES_H

#include "recognition/analysis/sshape/SShapeContext.h"

namespace Vek {
namespace Recognition {
namespace SShape {

// Quality scores of the triangle and quadrilateral candidates, read from the
// context's corners in their canonical order. Near 1 for a good drawing.
float isoscelesScore(const SShapeContext& context);
float equilateralScore(const SShapeContext& context);
// The right angle is at corner 2.
float rightTriangleScore(const SShapeContext& context);
float rectangleScore(const SShapeContext& context);
float squareScore(const SShapeContext& context);
// The right angles are at corners 0 and 1.
float rightTrapeziumScore(const SShapeContext& context);
// Corners in the order left, top, right, bottom.
float diamondScore(const SShapeContext& context);

} // namespace SShape
} // namespace Recognition
} // namespace Vek

#endif
