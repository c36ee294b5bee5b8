#ifndef VEK_TESTS_ANALYSIS_CALLOUT_OVALCALLOUTFIGURES_H
#define VEK_TESTS_ANALYSIS_CALLOUT_OVALCALLOUTFIGURES_H

// Oval callouts drawn in one stroke whose tail is set by its tip angle.

#include <cmath>

#include "support/FigureGenerator.h"

namespace Vek {
namespace Recognition {
namespace Testing {

const float QUARTER_TURN = 1.5707963f;

// An ellipse with semi-axes rx, ry and a tail at its bottom (y grows downwards) whose base
// ends sit `halfOpening` either side of it and whose tip angle is `tipDegrees`.
inline PointFVector ovalCalloutWithTipAngle(Vek::Testing::FigureGenerator& g, float rx, float ry, float halfOpening,
                                            float tipDegrees)
{
    const float halfBase = rx * std::sin(halfOpening);
    const float drop = ry * (1 - std::cos(halfOpening));
    const float height = halfBase / std::tan(tipDegrees / 2 * 3.14159265f / 180);
    return g.ovalCalloutStroke(rx, ry, QUARTER_TURN, height - drop, halfOpening);
}

} // namespace Testing
} // namespace Recognition
} // namespace Vek

#endif
