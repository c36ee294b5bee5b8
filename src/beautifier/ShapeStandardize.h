#ifndef VEK_BEAUTIFIER_SHAPESTANDARDIZE_H
#define VEK_BEAUTIFIER_SHAPESTANDARDIZE_H

#include "beautifier/SceneObjectImplVisitor.h"
#include "geometry/Point.h"
#include "geometry/ShapeType.h"

namespace Vek {
namespace Beautifier {

// Gives a few shape types their standard proportions. Only shapes take part; a shape
// whose points changed gets a new ShapeInfo of the same type and relevance (so it no
// longer shares properties with the caller's copy). Cube, FlowchartPredefinedProcess,
// Wave and FlowchartDocument are the types with rules, and none of them has properties:
// a ShapeInfo of those types keeps no points, so in a scene the stage changes nothing
// unless the host gave such a shape properties of its own (whose points then change).
class ShapeStandardize : public SceneObjectImplVisitor {
public:
    ShapeStandardize();
    ~ShapeStandardize() override;

    void visit(SceneObjectShapeImpl& object) override;
    void visit(SceneObjectPolylineImpl& object) override;
    void visit(SceneObjectPolygonImpl& object) override;
    void visit(SceneObjectConnectorImpl& object) override;
};

// The rule of a type over its recognized points; false (points untouched) for a type
// without a rule or a list shorter than the type's layout.
bool standardizeShapePoints(Recognition::ShapeType type, PointFVector& points);

// The four rules, each needing the layout's points (false and untouched otherwise).
// Cube: the front face P0..P3 made a rectangle as the rectangle analyzer does; needs 4.
bool standardizeCube(PointFVector& points);
// FlowchartPredefinedProcess: the inner bars P4P5 and P6P7 at 1/8 and 7/8 of the box
// P0..P3 (P4 on P1P2, P5 on P0P3, and so on); needs 8.
bool standardizePredefinedProcess(PointFVector& points);
// Wave: the inner control points of both sides made mirror images round each side's
// midpoint; needs 8.
bool standardizeWave(PointFVector& points);
// FlowchartDocument: the wavy side P0..P3 set at fixed fractions of the offset from the
// straight side P4P5, its deeper bulge kept on the side where it was drawn; needs 6.
bool standardizeDocument(PointFVector& points);

} // namespace Beautifier
} // namespace Vek

#endif
