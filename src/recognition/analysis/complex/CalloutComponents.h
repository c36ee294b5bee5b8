#ifndef VEK_RECOGNITION_ANALYSIS_COMPLEX_CALLOUTCOMPONENTS_H
#define VEK_RECOGNITION_ANALYSIS_COMPLEX_CALLOUTCOMPONENTS_H

#include "geometry/ShapeInfo.h"

namespace Vek {
namespace Recognition {
namespace ShapeAnalysis {

// The body and the tail of a callout among its components; null members when there
// are not exactly two components, one of a body type and one of a tail type. The
// pointers refer into the list given.
struct CalloutComponents {
    const ShapeInfo* body = nullptr;
    const ShapeInfo* tail = nullptr;

    bool valid() const { return body && tail; }
};

// Either order is accepted: the strokes of a callout may start with the tail.
CalloutComponents calloutComponents(const ShapeInfoVector& components, bool (*isBodyType)(ShapeType));

} // namespace ShapeAnalysis
} // namespace Recognition
} // namespace Vek

#endif
