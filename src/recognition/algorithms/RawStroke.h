#ifndef VEK_RECOGNITION_ALGORITHMS_RAWSTROKE_H
#define VEK_RECOGNITION_ALGORITHMS_RAWSTROKE_H

#include <cstddef>
#include <memory>

#include "geometry/Point.h"
#include "geometry/Rect.h"

namespace Vek {
namespace RecognitionAlgorithms {

// One input stroke with its position in the input; repeated samples removed.
class RawStroke {
public:
    RawStroke(const PointFVector& points, size_t index);

    const PointFVector& getPoints() const { return m_points; }
    size_t getIndex() const { return m_index; }
    RectF getBounds() const { return boundsOf(m_points); }

private:
    PointFVector m_points;
    size_t m_index;
};

typedef std::shared_ptr<RawStroke> RawStrokePtr;

} // namespace RecognitionAlgorithms
} // namespace Vek

#endif
