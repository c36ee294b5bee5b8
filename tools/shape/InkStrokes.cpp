/*
 * Converts an ink drawing's strokes into the shape library's float point lists, and into scene
 * strokes that pair each list with the style at the same index. toSceneStrokes builds on
 * toShapeStrokes, so both keep the drawing's stroke order.
 */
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

Beautifier::SceneStrokeVector toSceneStrokes(const InkDrawing& drawing)
{
    const VectorPointFVectors points = toShapeStrokes(drawing);
    Beautifier::SceneStrokeVector strokes;
    strokes.reserve(points.size());
    for (size_t i = 0; i < points.size(); ++i) {
        Beautifier::SceneStrokeStyle style;
        // Styles are matched by index, so a short or empty styles list is allowed: a stroke past
        // its end keeps the default-constructed style.
        if (i < drawing.styles.size()) {
            style.setWidth(drawing.styles[i].width);
            style.setColor(drawing.styles[i].color);
            style.setPen(drawing.styles[i].pen);
        }
        strokes.push_back(Beautifier::SceneStroke(points[i], style));
    }
    return strokes;
}

} // namespace Tools
} // namespace Vek
