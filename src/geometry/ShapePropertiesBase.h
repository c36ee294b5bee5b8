#ifndef VEK_GEOMETRY_SHAPEPROPERTIESBASE_H
#define VEK_GEOMETRY_SHAPEPROPERTIESBASE_H

#include <memory>
#include <string>
#include <utility>

#include "geometry/Point.h"
#include "geometry/Rect.h"
#include "geometry/ShapeType.h"

namespace Vek {
namespace Recognition {

// The ideal geometry of one recognized shape; one subclass per shape family.
class ShapePropertiesBase {
public:
    ShapePropertiesBase(ShapeType type, const PointFVector& points);
    ShapePropertiesBase(ShapeType type, const PointFVector& points, float angle);
    // The edge points[first] -> points[second] (stored ordered) gives the orientation.
    ShapePropertiesBase(ShapeType type, const PointFVector& points, const std::pair<size_t, size_t>& angleIndices);

    virtual ~ShapePropertiesBase();
    virtual ShapeType getShapeType() const;
    virtual std::string shapeTypeToString() const;
    virtual std::shared_ptr<ShapePropertiesBase> clone() const = 0;
    virtual bool isClosedShape() const = 0;
    virtual bool isComplexShape() const = 0;
    virtual float getLength() const = 0;
    virtual RectF getBounds() const;
    virtual bool adjustToAxis(float tolerance);
    virtual VectorPointFVectors generatePoints(int count) const = 0;
    virtual void translate(float dx, float dy);

    PointFVector& getPointsByRef() { return m_points; }
    const PointFVector& getPointsByRef() const { return m_points; }
    PointFVector getPoints() const { return m_points; }
    void setPoints(const PointFVector& points) { m_points = points; }

    float getAngle() const { return m_angle; }
    // Rotates the points about `center` by the difference to the current angle.
    void setAngle(float angle, const PointF& center);

    size_t getAngleIndex0() const { return m_angleIndex0; }
    size_t getAngleIndex1() const { return m_angleIndex1; }

    bool isEqual(const ShapePropertiesBase& other) const;

    // Orientation of the edge from points[i0] to points[i1] in [0, 2π).
    static float angleOfEdge(const PointFVector& points, size_t i0, size_t i1);
    // Turns every point about `center` by `angle` radians.
    static void rotatePoints(PointFVector& points, const PointF& center, double angle);

protected:
    ShapePropertiesBase(const ShapePropertiesBase&) = default;
    ShapePropertiesBase& operator=(const ShapePropertiesBase&) = default;

private:
    ShapeType m_type;
    PointFVector m_points;
    size_t m_angleIndex0;
    size_t m_angleIndex1;
    float m_angle;
};

typedef std::shared_ptr<ShapePropertiesBase> ShapePropertiesPtr;

// The axis angles {0, π/2, π, 3π/2, 2π} that adjustToAxis snaps to.
const std::vector<float>& axisAngles();

} // namespace Recognition
} // namespace Vek

#endif
