#ifndef VEK_TESTS_ALGORITHMS_FITFIXTURES_H
#define VEK_TESTS_ALGORITHMS_FITFIXTURES_H

// Figures shared by the tests of the fits.

#include "support/FigureGenerator.h"

namespace Vek {
namespace Testing {

// Two arms of 10 meeting at a right angle at (10, 0), a sample every 0.5: the corner the
// angle fit must find and the line and arc fits must refuse.
inline PointFVector rightAngle()
{
    return polylinePoints({PointF(0, 0), PointF(10, 0), PointF(10, 10)}, 20);
}

} // namespace Testing
} // namespace Vek

#endif
