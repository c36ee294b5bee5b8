#include "shape/InkStrokes.h"

namespace Vek {
namespace Tools {

VectorPointFVectors toShapeStrokes(const InkDrawing& drawing)
{
    VectorPointFVectors strokes;
    strokes.reserve(drawing.strokes.size());
    for (const InkStroke& s : drawing.strokes) {
        PointFVector points;
        points.reserve(s.size());
        for (const InkPoint& p : s)
            points.push_back(PointF(static_cast<float>(p.x), static_cast<float>(p.y)));
        strokes.push_back(points);
    }
    return strokes;
}

} // namespace Tools
} // namespace Vek
