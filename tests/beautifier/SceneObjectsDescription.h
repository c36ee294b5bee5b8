#ifndef VEK_TESTS_BEAUTIFIER_SCENEOBJECTSDESCRIPTION_H
#define VEK_TESTS_BEAUTIFIER_SCENEOBJECTSDESCRIPTION_H

// Scene objects written out as short lines, so that a test compares a scene with what it
// expects in one readable check: kind, the data that tells objects apart, and the style.

#include <string>
#include <vector>

#include "beautifier/Scene.h"
#include "beautifier/SceneObjectVisitor.h"
#include "geometry/ConnectorInfo.h"
#include "geometry/ShapeInfo.h"

namespace Vek {
namespace Testing {

class SceneObjectDescriber : public Beautifier::SceneObjectVisitor {
public:
    void visit(Beautifier::SceneObjectShape& o) override
    {
        text = "shape " + Recognition::ShapeInfo::nameByType(o.getShapeInfo().getShapeType());
    }
    void visit(Beautifier::SceneObjectPolyline& o) override
    {
        text = "polyline of " + std::to_string(o.getPoints().size());
    }
    void visit(Beautifier::SceneObjectPolygon& o) override { text = "polygon of " + std::to_string(o.getPoints().size()); }
    void visit(Beautifier::SceneObjectConnector& o) override
    {
        const Recognition::ConnectorInfo& c = o.getConnectorInfo();
        text = "connector " + std::to_string(c.getConnectorType()) + " heads " + std::to_string(c.getBeginPointType()) +
               "/" + std::to_string(c.getEndPointType()) + " bends " + std::to_string(c.getBendPoints().size());
    }
    std::string text;
};

// One line per object: "<kind and data>, width <w>".
inline std::vector<std::string> describe(const Beautifier::Scene& scene)
{
    std::vector<std::string> lines;
    for (size_t i = 0; i < scene.getChildCount(); ++i) {
        SceneObjectDescriber d;
        Beautifier::SceneObject* o = scene.getChildAtIndex(i);
        o->accept(d);
        lines.push_back(d.text + ", width " + std::to_string(o->getStrokeStyle().getWidth()));
    }
    return lines;
}

} // namespace Testing
} // namespace Vek

#endif
