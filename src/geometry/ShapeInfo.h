#ifndef VEK_GEOMETRY_SHAPEINFO_H
#define VEK_GEOMETRY_SHAPEINFO_H

#include <memory>
#include <string>
#include <vector>

#include "geometry/Point.h"
#include "geometry/Rect.h"
#include "geometry/ShapePropertiesBase.h"
#include "geometry/ShapeType.h"

namespace Vek {
namespace Recognition {

struct ShapeInfoData;

// One recognized shape: its type, the recognizer's confidence and its ideal
// geometry. Copies share the geometry; clone() copies it.
class ShapeInfo {
public:
    // Relevance of a shape made without one: 1.
    static const float DefaultRelevance;

    // Unknown, no points, relevance 0.
    ShapeInfo();
    // The type's ideal shape through the points (their number and order follow the type's
    // layout); a type without properties keeps no points.
    ShapeInfo(ShapeType type, const PointFVector& points, float relevance = DefaultRelevance);
    // The same with the orientation given in radians.
    ShapeInfo(ShapeType type, const PointFVector& points, float angle, float relevance);
    // The type's ideal shape filling the axis-aligned rectangle.
    ShapeInfo(ShapeType type, const RectF& rect, float relevance = DefaultRelevance);
    ShapeInfo(const ShapeInfo& other);
    // Takes over the other's record instead of copying it (candidate lists grow, sort and
    // merge by moving); the other is left without one and reads as an empty Unknown.
    ShapeInfo(ShapeInfo&& other) noexcept;
    ShapeInfo& operator=(ShapeInfo other);
    virtual ~ShapeInfo();

    void swap(ShapeInfo& other);

    // True unless the type is Unknown and there are no points.
    bool isValid() const;
    // Unknown for a default-made shape.
    ShapeType getShapeType() const;
    // Axis-aligned box of the ideal shape (curves included), in drawing units; all zero
    // without properties.
    RectF getBounds() const;

    // The ideal shape's points in drawing units, shared with every copy; an empty list
    // (whose changes go nowhere) when the type has no properties.
    PointFVector& getRecognizedPointsByRef();
    PointFVector getRecognizedPoints() const;
    // Replaces the points; ignored without properties.
    void setRecognizedPoints(const PointFVector& points);

    // The recognizer's confidence, in [0, 1] for recognized shapes; 0 for a default-made one.
    float getRelevance() const;
    void setRelevance(float relevance);

    // The type's name ("Rect"); empty without properties.
    std::string shapeTypeToString() const;
    // False without properties.
    bool isComplexShape() const;
    // False without properties.
    bool isClosedShape() const;
    // Orientation in radians, in [0, 2π), from +x towards +y; 0 without properties.
    float angle() const;
    // Turns the points about `center` to the new orientation (radians); nothing without properties.
    void setAngle(float angle, const PointF& center);
    // Snaps an orientation within `tolerance` radians (default 15°) of an axis onto it,
    // turning about the points' mean; false when nothing turned or without properties.
    bool adjustToAxis(float tolerance = 0.2617994f);
    // Same type, exactly the same relevance and fuzzily equal points and angle; false
    // when either has no properties.
    bool compare(const ShapeInfo& other) const;

    // Free text for the host; recognition never writes it. Empty by default.
    void setTrace(const std::string& trace);
    std::string getTrace() const;

    // The type's name; empty for a value outside 0 … 108.
    static std::string nameByType(ShapeType type);

    // Polylines drawing the ideal shape, `count` the sampling density; empty without properties.
    VectorPointFVectors generatePoints(int count) const;
    // A copy with its own properties (not shared) and an empty trace.
    ShapeInfo clone() const;

    // Access for the library's own stages (empty pointer without properties).
    ShapePropertiesPtr getProperties() const;
    void setProperties(const ShapePropertiesPtr& properties);

private:
    ShapeInfoData* m_data;
};

typedef std::vector<ShapeInfo> ShapeInfoVector;
typedef std::vector<ShapeInfoVector> VectorShapeInfoVectors;

} // namespace Recognition
} // namespace Vek

#endif
