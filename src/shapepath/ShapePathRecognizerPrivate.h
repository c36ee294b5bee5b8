#ifndef VEK_SHAPEPATH_SHAPEPATHRECOGNIZERPRIVATE_H
#define VEK_SHAPEPATH_SHAPEPATHRECOGNIZERPRIVATE_H

#include "geometry/Point.h"
#include "shapepath/ShapePath.h"

namespace Vek {
namespace Recognition {

// What the external recognizer's handle drives: strokes in, paths out, and the strokes
// behind each path. Holds the density the calls use.
class ShapePathRecognizerPrivate {
public:
    virtual ~ShapePathRecognizerPrivate() = default;
    // The paths of the strokes' figures, in scene order (no trace).
    virtual ShapePathVector recognize(const VectorPointFVectors& strokes) = 0;
    // The caller's indexes of the strokes a path returned by this recognizer came from;
    // empty for a path without commands or one it did not return.
    virtual SizeTVector getIndexesOfStrokesForShapePath(const ShapePath& path) const = 0;

    // Density in points per inch as given; 0 until set.
    float getPPI() const { return m_ppi; }
    void setPPI(float ppi) { m_ppi = ppi; }

private:
    float m_ppi = 0;
};

} // namespace Recognition
} // namespace Vek

#endif
