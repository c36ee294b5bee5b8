/*
 * Implements a shape record held through a raw pointer to a private struct with the type,
 * relevance, trace text and a properties object made by a global factory. The factory may be
 * missing and a moved-from object holds no record, so every accessor checks both and falls back to
 * Unknown, zero, empty or false. Copies duplicate the record but keep the same properties pointer,
 * so geometry edits show through every copy; clone() gives a copy its own properties. Assignment
 * is copy-and-swap over that pointer.
 */
#include "geometry/ShapeInfo.h"

#include <utility>

#include "geometry/ShapePropertiesFactory.h"

namespace Vek {
namespace Recognition {

struct ShapeInfoData {
    ShapePropertiesPtr properties;
    ShapeType type;
    float relevance;
    std::string trace;

    ShapeInfoData(const ShapePropertiesPtr& p, ShapeType t, float r) : properties(p), type(t), relevance(r) {}
};

namespace {

// With no factory registered the properties stay empty and every accessor uses its fallback.
ShapePropertiesPtr makeProperties(ShapeType type, const PointFVector& points)
{
    const IShapePropertiesFactory* factory = shapePropertiesFactory();
    return factory ? factory->make(type, points) : ShapePropertiesPtr();
}

ShapePropertiesPtr makePropertiesWithAngle(ShapeType type, const PointFVector& points, float angle)
{
    const IShapePropertiesFactory* factory = shapePropertiesFactory();
    return factory ? factory->makeWithAngle(type, points, angle) : ShapePropertiesPtr();
}

ShapePropertiesPtr makePropertiesFromRect(ShapeType type, const RectF& rect)
{
    const IShapePropertiesFactory* factory = shapePropertiesFactory();
    return factory ? factory->makeFromRect(type, rect) : ShapePropertiesPtr();
}

} // namespace

const float ShapeInfo::DefaultRelevance = 1.0f;

ShapeInfo::ShapeInfo() : m_data(new ShapeInfoData(makeProperties(Unknown, PointFVector()), Unknown, 0.0f)) {}

ShapeInfo::ShapeInfo(ShapeType type, const PointFVector& points, float relevance)
    : m_data(new ShapeInfoData(makeProperties(type, points), type, relevance))
{
}

ShapeInfo::ShapeInfo(ShapeType type, const PointFVector& points, float angle, float relevance)
    : m_data(new ShapeInfoData(makePropertiesWithAngle(type, points, angle), type, relevance))
{
}

ShapeInfo::ShapeInfo(ShapeType type, const RectF& rect, float relevance)
    : m_data(new ShapeInfoData(makePropertiesFromRect(type, rect), type, relevance))
{
}

// The properties pointer is copied, not the geometry; a moved-from source yields another object
// without a record.
ShapeInfo::ShapeInfo(const ShapeInfo& other)
    : m_data(other.m_data ? new ShapeInfoData(*other.m_data) : nullptr)
{
}

// The source is left without a record and reads as an empty Unknown.
ShapeInfo::ShapeInfo(ShapeInfo&& other) noexcept : m_data(other.m_data) { other.m_data = nullptr; }

// The parameter arrives as a copy or a move; after the swap it carries the old record away and
// deletes it.
ShapeInfo& ShapeInfo::operator=(ShapeInfo other)
{
    swap(other);
    return *this;
}

ShapeInfo::~ShapeInfo() { delete m_data; }

void ShapeInfo::swap(ShapeInfo& other) { std::swap(m_data, other.m_data); }

// A default-made shape is valid only if its properties hold points.
bool ShapeInfo::isValid() const { return getShapeType() != Unknown || !getRecognizedPoints().empty(); }

ShapeType ShapeInfo::getShapeType() const { return m_data ? m_data->type : Unknown; }

RectF ShapeInfo::getBounds() const
{
    const ShapePropertiesPtr p = getProperties();
    return p ? p->getBounds() : RectF();
}

// Writes go into the properties' own list, seen by every copy sharing them.
PointFVector& ShapeInfo::getRecognizedPointsByRef()
{
    if (m_data && m_data->properties)
        return m_data->properties->getPointsByRef();
    // Without properties there is nothing to point into: hand out an empty list
    // that callers may write to without effect.
    thread_local PointFVector empty;
    // Cleared on each call so earlier writes by a caller never show; the reference lasts until the
    // next call on the same thread.
    empty.clear();
    return empty;
}

PointFVector ShapeInfo::getRecognizedPoints() const
{
    const ShapePropertiesPtr p = getProperties();
    return p ? p->getPoints() : PointFVector();
}

void ShapeInfo::setRecognizedPoints(const PointFVector& points)
{
    if (m_data && m_data->properties)
        m_data->properties->setPoints(points);
}

float ShapeInfo::getRelevance() const { return m_data ? m_data->relevance : 0.0f; }

// Ignored on a moved-from object.
void ShapeInfo::setRelevance(float relevance)
{
    if (m_data)
        m_data->relevance = relevance;
}

std::string ShapeInfo::shapeTypeToString() const
{
    const ShapePropertiesPtr p = getProperties();
    return p ? p->shapeTypeToString() : std::string();
}

bool ShapeInfo::isComplexShape() const
{
    const ShapePropertiesPtr p = getProperties();
    return p ? p->isComplexShape() : false;
}

bool ShapeInfo::isClosedShape() const
{
    const ShapePropertiesPtr p = getProperties();
    return p ? p->isClosedShape() : false;
}

float ShapeInfo::angle() const
{
    const ShapePropertiesPtr p = getProperties();
    return p ? p->getAngle() : 0.0f;
}

void ShapeInfo::setAngle(float angle, const PointF& center)
{
    if (m_data && m_data->properties)
        m_data->properties->setAngle(angle, center);
}

bool ShapeInfo::adjustToAxis(float tolerance)
{
    if (m_data && m_data->properties)
        return m_data->properties->adjustToAxis(tolerance);
    return false;
}

// Relevance must match exactly, with no tolerance, while the geometry comparison is left to the
// properties.
bool ShapeInfo::compare(const ShapeInfo& other) const
{
    if (!m_data || !other.m_data || !m_data->properties || !other.m_data->properties)
        return false;
    return m_data->properties->isEqual(*other.m_data->properties) && m_data->relevance == other.m_data->relevance;
}

void ShapeInfo::setTrace(const std::string& trace)
{
    if (m_data)
        m_data->trace = trace;
}

std::string ShapeInfo::getTrace() const { return m_data ? m_data->trace : std::string(); }

// Lookup in the shared name table; a type without an entry gives an empty string.
std::string ShapeInfo::nameByType(ShapeType type)
{
    const std::map<ShapeType, std::string>& names = shapeTypeNames();
    const auto it = names.find(type);
    return it == names.end() ? std::string() : it->second;
}

VectorPointFVectors ShapeInfo::generatePoints(int count) const
{
    const ShapePropertiesPtr p = getProperties();
    return p ? p->generatePoints(count) : VectorPointFVectors();
}

// The plain copy first shares the properties and the trace; both are then replaced so the clone
// owns its own geometry and starts with an empty trace.
ShapeInfo ShapeInfo::clone() const
{
    ShapeInfo copy(*this);
    if (copy.m_data) {
        if (copy.m_data->properties)
            copy.m_data->properties = copy.m_data->properties->clone();
        copy.m_data->trace.clear();
    }
    return copy;
}

// Returns the pointer itself, so changes made through it reach every copy sharing it.
ShapePropertiesPtr ShapeInfo::getProperties() const { return m_data ? m_data->properties : ShapePropertiesPtr(); }

void ShapeInfo::setProperties(const ShapePropertiesPtr& properties)
{
    // Ignored on a moved-from object, which has no record to hold the pointer.
    if (m_data)
        m_data->properties = properties;
}

} // namespace Recognition
} // namespace Vek
