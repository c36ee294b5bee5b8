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
    static const float DefaultRelevance;

    ShapeInfo();
    ShapeInfo(ShapeType type, const PointFVector& points, float relevance = DefaultRelevance);
    ShapeInfo(ShapeType type, const PointFVector& points, float angle, float relevance);
    ShapeInfo(ShapeType type, const RectF& rect, float relevance = DefaultRelevance);
    ShapeInfo(const ShapeInfo& other);
    ShapeInfo& operator=(ShapeInfo other);
    virtual ~ShapeInfo();

    void swap(ShapeInfo& other);

    bool isValid() const;
    ShapeType getShapeType() const;
    RectF getBounds() const;

    // The properties' own point list; an empty list when there are no properties.
    PointFVector& getRecognizedPointsByRef();
    PointFVector getRecognizedPoints() const;
    void setRecognizedPoints(const PointFVector& points);

    float getRelevance() const;
    void setRelevance(float relevance);

    std::string shapeTypeToString() const;
    bool isComplexShape() const;
    bool isClosedShape() const;
    float angle() const;
    void setAngle(float angle, const PointF& center);
    bool adjustToAxis(float tolerance = 0.2617994f);
    bool compare(const ShapeInfo& other) const;

    void setTrace(const std::string& trace);
    std::string getTrace() const;

    static std::string nameByType(ShapeType type);

    VectorPointFVectors generatePoints(int count) const;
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
