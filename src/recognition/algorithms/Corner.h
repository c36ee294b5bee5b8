#ifndef VEK_RECOGNITION_ALGORITHMS_CORNER_H
#define VEK_RECOGNITION_ALGORITHMS_CORNER_H

#include "geometry/Point.h"

namespace Vek {
namespace RecognitionAlgorithms {

// A corner with two straight arms: arm end A, vertex X, arm end B. Three
// infinite points mean "no corner".
struct Corner {
    PointF a;
    PointF x;
    PointF b;

    Corner() : a(PointF::infinitePoint()), x(PointF::infinitePoint()), b(PointF::infinitePoint()) {}
    Corner(const PointF& armA, const PointF& vertex, const PointF& armB) : a(armA), x(vertex), b(armB) {}

    bool isValid() const { return !x.compare(PointF::infinitePoint()); }
};

} // namespace RecognitionAlgorithms
} // namespace Vek

#endif
