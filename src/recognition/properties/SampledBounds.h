#ifndef VEK_RECOGNITION_PROPERTIES_SAMPLEDBOUNDS_H
#define VEK_RECOGNITION_PROPERTIES_SAMPLEDBOUNDS_H

#include "geometry/Point.h"
#include "geometry/Rect.h"
#include "geometry/ShapePropertiesBase.h"

namespace Vek {
namespace Recognition {

// Union of the valid boxes of the polylines the shape draws with 101 points; the
// all-zero rectangle when none is valid. Recomputed on every call.
RectF sampledBounds(const ShapePropertiesBase& properties);

} // namespace Recognition
} // namespace Vek

#endif
