#ifndef VEK_SHAPEPATH_SHAPEPATHCONVERTER_H
#define VEK_SHAPEPATH_SHAPEPATHCONVERTER_H

#include "beautifier/SceneObjectVisitor.h"
#include "shapepath/ShapePath.h"

namespace Vek {
namespace Recognition {

// Turns one scene object into its path: a shape through its type's builder, a connector
// into its connector path; free polylines and polygons have no path and give a default one.
class ShapePathConverter : public Beautifier::SceneObjectVisitor {
public:
    void visit(Beautifier::SceneObjectShape& object) override;
    void visit(Beautifier::SceneObjectPolyline& object) override;
    void visit(Beautifier::SceneObjectPolygon& object) override;
    void visit(Beautifier::SceneObjectConnector& object) override;

    // The path of the object last visited; a default path before any visit.
    const ShapePath& getPath() const { return m_path; }

private:
    ShapePath m_path;
};

// The path of one scene object.
ShapePath convertToShapePath(Beautifier::SceneObject& object);

} // namespace Recognition
} // namespace Vek

#endif
