/*
 * Describes a beautified scene as JSON and as text. ObjectJson visits each object and writes the
 * members of its kind, and objectJson adds the id, style and parent common to all objects.
 * printScene first builds the JSON with sceneJson and then prints each object from it, so the text
 * and JSON reports carry the same values. sceneObjectKind and sceneObjectTypeName reuse the
 * visitor to read one member for picture labels.
 */
#include "shape/SceneReport.h"

#include <cstdio>

#include "beautifier/SceneObjectVisitor.h"
#include "geometry/Constants.h"
#include "geometry/ShapeInfo.h"
#include "shape/RecognitionReport.h"

namespace Vek {
namespace Tools {

using namespace Beautifier;
using Recognition::ConnectorInfo;
using Recognition::ShapeInfo;

namespace {

// Text output lists this many points of an object; JSON lists all.
const size_t TEXT_POINTS = 12;

// Non-finite coordinates become null through jsonNumber; pointText later shows such a point as
// "(none)".
nlohmann::json pointJson(const PointF& p)
{
    return nlohmann::json::array({jsonNumber(p.x), jsonNumber(p.y)});
}

nlohmann::json pointsJson(const PointFVector& points)
{
    nlohmann::json list = nlohmann::json::array();
    for (const PointF& p : points)
        list.push_back(pointJson(p));
    return list;
}

// Any value other than the straight, elbow and curved constants reads as "None".
const char* connectorTypeName(int type)
{
    switch (type) {
    case ConnectorInfo::CONNECTOR_STRAIGHT:
        return "Straight";
    case ConnectorInfo::CONNECTOR_ELBOW:
        return "Elbow";
    case ConnectorInfo::CONNECTOR_CURVED:
        return "Curved";
    default:
        return "None";
    }
}

// An end that is neither an open nor a closed arrow reads as "plain".
const char* endKindName(int kind)
{
    switch (kind) {
    case ConnectorInfo::END_OPEN_ARROW:
        return "open arrow";
    case ConnectorInfo::END_CLOSED_ARROW:
        return "closed arrow";
    default:
        return "plain";
    }
}

// Each object's own members: the data of its kind.
class ObjectJson : public SceneObjectVisitor {
public:
    // Filled by whichever visit matches the object's kind. Callers may add their own members
    // before and after the visit.
    nlohmann::json doc;

    void visit(SceneObjectShape& object) override
    {
        const ShapeInfo& shape = object.getShapeInfo();
        doc["kind"] = "shape";
        doc["type"] = ShapeInfo::nameByType(shape.getShapeType());
        doc["number"] = static_cast<int>(shape.getShapeType());
        doc["relevance"] = jsonNumber(shape.getRelevance());
        // The angle is stored in degrees; printObject shows 0.0 when it comes out null.
        doc["angle"] = jsonNumber(static_cast<float>(toDegrees(shape.angle())));
        doc["points"] = pointsJson(shape.getRecognizedPoints());
    }
    void visit(SceneObjectPolyline& object) override
    {
        doc["kind"] = "polyline";
        doc["points"] = pointsJson(object.getPoints());
    }
    void visit(SceneObjectPolygon& object) override
    {
        doc["kind"] = "polygon";
        doc["points"] = pointsJson(object.getPoints());
    }
    void visit(SceneObjectConnector& object) override
    {
        // Begin and end each carry their own arrow kind, and the bend points are listed as given,
        // possibly empty.
        const ConnectorInfo& c = object.getConnectorInfo();
        doc["kind"] = "connector";
        doc["type"] = connectorTypeName(c.getConnectorType());
        doc["begin"] = pointJson(c.getBeginPoint());
        doc["beginKind"] = endKindName(c.getBeginPointType());
        doc["end"] = pointJson(c.getEndPoint());
        doc["endKind"] = endKindName(c.getEndPointType());
        doc["bends"] = pointsJson(c.getBendPoints());
    }
};

// Merges the kind-specific members from the visitor with the id, style and parent that every
// object has.
nlohmann::json objectJson(SceneObjectImpl& object)
{
    ObjectJson visitor;
    visitor.doc["id"] = object.getId();
    object.accept(static_cast<SceneObjectVisitor&>(visitor));
    const SceneStrokeStyle style = object.getStrokeStyle();
    visitor.doc["style"] = {{"width", style.getWidth()}, {"color", style.getColor()}, {"pen", style.getPen()}};
    // The parent is held weakly and is written only while it still exists; printObject turns it
    // into ", inside N".
    if (const SceneObjectImplPtr parent = object.getParent().lock())
        visitor.doc["parent"] = parent->getId();
    return visitor.doc;
}

// If either coordinate is null, as jsonNumber makes it for non-finite values, the whole point
// prints as "(none)".
std::string pointText(const nlohmann::json& p)
{
    if (!p[0].is_number() || !p[1].is_number())
        return "(none)";
    return "(" + coordinate(p[0].get<float>()) + ", " + coordinate(p[1].get<float>()) + ")";
}

// Uses the same cap as the recognition report: 15 points print the first 12 and then "... (15
// points)".
std::string pointListText(const nlohmann::json& points)
{
    if (points.empty())
        return " none";
    std::string out;
    for (size_t i = 0; i < points.size() && i < TEXT_POINTS; ++i)
        out += " " + pointText(points[i]);
    if (points.size() > TEXT_POINTS)
        out += " ... (" + std::to_string(points.size()) + " points)";
    return out;
}

std::string styleText(const nlohmann::json& style)
{
    char colour[16];
    // Prints the colour as eight hex digits of its 32-bit pattern, so -1 reads as #ffffffff.
    std::snprintf(colour, sizeof(colour), "#%08x", style["color"].get<int>() & 0xffffffffu);
    return "width " + std::to_string(style["width"].get<int>()) + ", colour " + colour + ", pen " +
           std::to_string(style["pen"].get<int>());
}

void printObject(std::ostream& out, const nlohmann::json& o)
{
    const std::string kind = o["kind"];
    out << "  " << o["id"].get<unsigned>() << " " << kind;
    // Shapes and connectors have their own layout; every other kind only lists its points.
    if (kind == "shape") {
        char numbers[64];
        std::snprintf(numbers, sizeof(numbers), "relevance %.3f, angle %.1f", o["relevance"].get<double>(),
                      o["angle"].is_number() ? o["angle"].get<double>() : 0.0);
        out << " " << o["type"].get<std::string>() << " (" << o["number"].get<int>() << "), " << numbers
            << ", points" << pointListText(o["points"]);
    } else if (kind == "connector") {
        out << " " << o["type"].get<std::string>() << ", begin " << pointText(o["begin"]) << " "
            << o["beginKind"].get<std::string>() << ", end " << pointText(o["end"]) << " "
            << o["endKind"].get<std::string>() << ", bends" << pointListText(o["bends"]);
    } else {
        out << ", points" << pointListText(o["points"]);
    }
    if (o.contains("parent"))
        out << ", inside " << o["parent"].get<unsigned>();
    out << "; " << styleText(o["style"]) << "\n";
}

} // namespace

// Runs the whole visitor only to read the kind that it sets.
std::string sceneObjectKind(SceneObject& object)
{
    ObjectJson visitor;
    object.accept(visitor);
    return visitor.doc["kind"];
}

std::string sceneObjectTypeName(SceneObject& object)
{
    ObjectJson visitor;
    object.accept(visitor);
    // Polylines and polygons write no "type", so value() falls back to an empty string for them.
    return visitor.doc.value("type", std::string());
}

nlohmann::json sceneJson(const InkDrawing& drawing, float density, const Scene& scene)
{
    nlohmann::json doc = drawingJson(drawing, density);
    doc["strokes"] = drawing.strokes.size();
    doc["objects"] = nlohmann::json::array();
    for (const SceneObjectImplPtr& object : scene.getObjects())
        doc["objects"].push_back(objectJson(*object));
    return doc;
}

// Builds the JSON first so that the count and each object line come from exactly the data
// sceneJson reports.
void printScene(std::ostream& out, const InkDrawing& drawing, float density, const Scene& scene)
{
    const nlohmann::json doc = sceneJson(drawing, density, scene);
    const size_t count = doc["objects"].size();
    printDrawingHeader(out, drawing, density);
    out << ", " << count << (count == 1 ? " object" : " objects") << "\n";
    for (const nlohmann::json& o : doc["objects"])
        printObject(out, o);
}

} // namespace Tools
} // namespace Vek
