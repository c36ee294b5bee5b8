#ifndef VEK_SHAPEPATH_SHAPERECOGNIZEREXTERNAL_H
#define VEK_SHAPEPATH_SHAPERECOGNIZEREXTERNAL_H

#include <memory>

#include "geometry/Point.h"
#include "shapepath/ShapePath.h"

namespace Vek {
namespace Recognition {

class ShapePathRecognizerPrivate;

// The one-call service for hosts that want vector drawings: strokes in, beautified paths
// out (closed shapes, connectors, then whatever else is recognized), and the strokes behind
// each path. Every call writes its trace to the shape-path log (tag "ShapePath").
class ShapeRecognizerExternal {
public:
    // The version string of the trace's first line.
    static const char* const VERSION;

    // Logs the version line.
    ShapeRecognizerExternal();
    ~ShapeRecognizerExternal();
    ShapeRecognizerExternal(const ShapeRecognizerExternal&) = delete;
    ShapeRecognizerExternal& operator=(const ShapeRecognizerExternal&) = delete;

    // Density of the strokes in points per inch, as given (logged); NaN, infinite, negative
    // or 0 values are taken as 160 by recognition.
    void setPPI(float ppi);
    // The density set; 0 until set.
    float getPPI() const;

    // One path per recognized object, in the order the passes found them; empty for no strokes.
    ShapePathVector recognize(const VectorPointFVectors& strokes);
    // The caller's indexes of the strokes behind a path this recognizer returned (while the
    // caller holds it); empty for a path without commands or one it did not return.
    SizeTVector getIndexesOfStrokesForShapePath(const ShapePath& path) const;

private:
    std::unique_ptr<ShapePathRecognizerPrivate> m_private;
};

} // namespace Recognition
} // namespace Vek

#endif
