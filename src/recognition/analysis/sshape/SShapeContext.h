#ifndef VEK_RECOGNITION_ANALYSIS_SSHAPE_SSHAPECONTEXT_H
#define VEK_RECOGNITION_ANALYSIS_SSHAPE_SSHAPECONTEXT_H

#include <memory>
#include <vector>

#include "geometry/Point.h"
#include "geometry/ShapeType.h"
#include "recognition/algorithms/ShapePartsInfo.h"

namespace Vek {
namespace Recognition {
namespace SShape {

typedef std::vector<float> FloatVector;

// The corners of one closed figure and what the per-shape analyzers read and write
// about them. Each per-shape analyzer works on its own copy. Every index wraps
// modulo the vertex count, negative ones included.
class SShapeContext {
public:
    // Without a figure (a candidate is then graded 1 before its factor).
    SShapeContext();
    // `figure` must outlive the context; a null figure means none.
    SShapeContext(const PointFVector& vertices, float straightFraction, float ppi,
                  const RecognitionAlgorithms::ShapePartsInfo* figure);

    size_t vertexCount() const { return vertices.size(); }
    PointF vertex(int i) const;
    void setVertex(int i, const PointF& p);
    // Before the vertex at i (at the end of an empty list).
    void insertVertex(int i, const PointF& p);
    void appendVertex(const PointF& p);
    void clearVertices();
    // Vertex i becomes vertex 0, the order kept.
    void rotateVertices(int i);
    const PointFVector& getVertices() const { return vertices; }
    void setVertices(const PointFVector& points);

    float sideLength(int i) const;
    float perimeter() const;
    float angleCos(int i) const;
    bool isConvexAt(int i) const;
    bool isConcaveAt(int i) const;
    // NaN when a side at the vertex is degenerate.
    float turnSine(int i) const;
    bool isConvex() const;
    // Of the vertices, or of the figure's points; (0, 0) when there are none.
    PointF centroid(bool ofPoints = false) const;

    // 0 out of range.
    float mark(int i) const;
    // Appends when i is −1; grows the list with zeros up to i otherwise.
    void setMark(float value, int i = -1);
    size_t markCount() const { return marks.size(); }
    void clearMarks() { marks.clear(); }

    ShapeType getType() const { return type; }
    void setType(ShapeType t) { type = t; }
    // The cursor, then one step forward (or back when not forward).
    int nextIndex();
    bool isForward() const { return forward; }
    // The turn areas depend on the direction, so they are rebuilt.
    void setForward(bool f)
    {
        forward = f;
        changed();
    }
    void setCursor(int c) { cursor = c; }
    float getStraightFraction() const { return straightFraction; }
    float getPpi() const { return ppi; }
    const PointFVector& getPoints() const;
    const RecognitionAlgorithms::ShapePartsInfo* getFigure() const { return figure; }

private:
    size_t wrap(int i) const;
    void changed();
    void buildCaches() const;

    bool forward;
    int cursor;
    float straightFraction;
    mutable FloatVector sideLengths;
    mutable FloatVector angleCosines;
    mutable FloatVector turnAreas;
    FloatVector marks;
    PointFVector vertices;
    ShapeType type;
    float ppi;
    const RecognitionAlgorithms::ShapePartsInfo* figure;
};

typedef std::shared_ptr<SShapeContext> SShapeContextPtr;

} // namespace SShape
} // namespace Recognition
} // namespace Vek

#endif
