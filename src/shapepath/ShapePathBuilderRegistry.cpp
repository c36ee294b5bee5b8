/*
 * Maps each recognized shape type to a shared path builder and to the path type its output is
 * tagged with, using one read-only table built on first use. add creates a single builder of a
 * class and files it under every shape type listed with it, so related types such as a callout and
 * its fusion variant share one instance. The public lookups read that table. buildShapePath uses
 * both lookups and hands the shape's recognized points and the looked-up path type to the builder.
 * Several shape types map to one path type: for example, Circle and Ellipse both map to
 * PATH_ELLIPSE through different builders.
 */
#include "shapepath/ShapePathBuilderRegistry.h"

#include <map>
#include <memory>

#include "shapepath/CurvedPathBuilders.h"
#include "shapepath/FlowchartPathBuilders.h"
#include "shapepath/LinePathBuilders.h"
#include "shapepath/PolygonPathBuilders.h"
#include "shapepath/QuadrilateralPathBuilders.h"
#include "shapepath/ShapePathType.h"
#include "shapepath/SolidPathBuilders.h"
#include "shapepath/StarPathBuilders.h"
#include "shapepath/TrianglePathBuilders.h"

namespace Vek {
namespace Recognition {

namespace {

// One row of the table: a builder, which may be shared among several types, and the path type
// passed to its build call.
struct Entry {
    ShapePathBuilderPtr builder;
    int pathType;
};

typedef std::map<ShapeType, Entry> Registry;

// If a later call lists a shape type again, r[t] overwrites the earlier row. The builder that row
// held is then dropped unless another type still refers to it.
template <typename B>
void add(Registry& r, std::initializer_list<ShapeType> types, int pathType)
{
    const ShapePathBuilderPtr builder = std::make_shared<B>();
    for (ShapeType t : types)
        r[t] = Entry{builder, pathType};
}

// The order of the add calls does not affect lookups, since std::map keys rows by shape type. It
// only decides which row wins if a type is listed twice.
Registry makeRegistry()
{
    Registry r;
    add<UnknownPathBuilder>(r, {Unknown}, PATH_UNKNOWN);
    add<LinePathBuilder>(r, {Line}, PATH_LINE);
    add<ArrowPathBuilder>(r, {Arrow}, PATH_ARROW);
    add<DoubleArrowPathBuilder>(r, {DoubleArrow}, PATH_DOUBLE_ARROW);
    // Equilateral triangles are tagged with the isosceles path type but keep their own builder
    // class.
    add<EquilateralTrianglePathBuilder>(r, {Triangle_Equilateral}, PATH_ISOSCELES_TRIANGLE);
    add<IsoscelesTrianglePathBuilder>(r, {Triangle_Isosceles, Triangle_RightAngled_Isosceles},
                                      PATH_ISOSCELES_TRIANGLE);
    add<RightTrianglePathBuilder>(r, {Triangle_RightAngled}, PATH_RIGHT_TRIANGLE);
    add<RectanglePathBuilder>(r, {Rect, Square}, PATH_RECTANGLE);
    add<ParallelogramPathBuilder>(r, {Parallelogram}, PATH_PARALLELOGRAM);
    add<IsoscelesTrapezoidPathBuilder>(r, {Isosceles_Trapezium}, PATH_ISOSCELES_TRAPEZOID);
    add<DiamondPathBuilder>(r, {Diamond}, PATH_DIAMOND);
    add<RegularPentagonPathBuilder>(r, {Pentagon_Equilateral}, PATH_REGULAR_PENTAGON);
    add<RegularHexagonPathBuilder>(r, {Hexagon}, PATH_REGULAR_HEXAGON);
    add<Star4PathBuilder>(r, {Star4}, PATH_STAR_4);
    add<Star5PathBuilder>(r, {Star5}, PATH_STAR_5);
    add<PentagramPathBuilder>(r, {Pentagram}, PATH_STAR_5);
    add<LShapePathBuilder>(r, {LShape}, PATH_L_SHAPE);
    add<CrossPathBuilder>(r, {Cross}, PATH_CROSS);
    add<CirclePathBuilder>(r, {Circle}, PATH_ELLIPSE);
    add<EllipsePathBuilder>(r, {Ellipse}, PATH_ELLIPSE);
    add<MoonPathBuilder>(r, {Moon}, PATH_MOON);
    add<DonutPathBuilder>(r, {Donut}, PATH_DONUT);
    add<HeartPathBuilder>(r, {Heart}, PATH_HEART);
    add<BlockArrowPathBuilder>(r, {LeftArrow, LeftArrow_Fusion}, PATH_BLOCK_ARROW);
    add<BlockDoubleArrowPathBuilder>(r, {LeftRightArrow, LeftRightArrow_Fusion}, PATH_BLOCK_DOUBLE_ARROW);
    add<NotchedArrowPathBuilder>(r, {NotchArrow}, PATH_NOTCHED_ARROW);
    add<RightPentagonPathBuilder>(r, {Pentagon}, PATH_RIGHT_PENTAGON);
    add<ChevronPathBuilder>(r, {Chevron}, PATH_CHEVRON);
    add<RightTrapezoidPathBuilder>(r, {RightAngled_Trapezium}, PATH_RIGHT_TRAPEZOID);
    add<RectCalloutPathBuilder>(r, {RectCallout, RectCallout_Fusion}, PATH_RECT_CALLOUT);
    add<OvalCalloutPathBuilder>(r, {OvalCallout, OvalCallout_Fusion}, PATH_OVAL_CALLOUT);
    add<TrianglePathBuilder>(r, {Triangle}, PATH_TRIANGLE);
    add<QuadrilateralPathBuilder>(r, {Quadrilateral}, PATH_QUADRILATERAL);
    add<ElongatedHexagonPathBuilder>(r, {Elongated_Hexagon}, PATH_ELONGATED_HEXAGON);
    add<Star6PathBuilder>(r, {Star6}, PATH_STAR_6);
    add<CubePathBuilder>(r, {Cube}, PATH_CUBE);
    add<CylinderPathBuilder>(r, {Cylinder}, PATH_CYLINDER);
    add<CylinderFusionPathBuilder>(r, {Cylinder_Fusion}, PATH_CYLINDER);
    add<WavePathBuilder>(r, {Wave, Wave_Fusion}, PATH_WAVE);
    add<FlowchartPredefinedProcessPathBuilder>(r, {FlowchartPredefinedProcess}, PATH_FLOWCHART_PROCESS);
    add<FlowchartDocumentPathBuilder>(r, {FlowchartDocument, FlowchartDocument_Fusion}, PATH_FLOWCHART_DOCUMENT);
    add<FlowchartCardPathBuilder>(r, {SnipCornerRectangle}, PATH_FLOWCHART_CARD);
    add<FlowchartStoredDataPathBuilder>(r, {FlowchartStoredData}, PATH_FLOWCHART_STORED_DATA);
    add<FlowchartDelayPathBuilder>(r, {FlowchartDelay}, PATH_FLOWCHART_DELAY);
    add<FlowchartTerminatorPathBuilder>(r, {FlowchartTerminator}, PATH_FLOWCHART_TERMINATOR);
    return r;
}

// The function-local static is built on the first call, and C++11 makes that initialisation
// thread-safe. Later calls return the same table without rebuilding it.
const Registry& registry()
{
    static const Registry r = makeRegistry();
    return r;
}

} // namespace

ShapePathBuilderPtr shapePathBuilderFor(ShapeType type)
{
    const Registry::const_iterator it = registry().find(type);
    // A type the table does not list yields a null pointer, not the Unknown builder. Unknown
    // itself does have a row.
    return it == registry().end() ? ShapePathBuilderPtr() : it->second.builder;
}

int shapePathTypeFor(ShapeType type)
{
    const Registry::const_iterator it = registry().find(type);
    // An absent type falls back to PATH_UNKNOWN, the same value the Unknown row carries.
    return it == registry().end() ? PATH_UNKNOWN : it->second.pathType;
}

ShapePath buildShapePath(const ShapeInfo& shape)
{
    // When there is no builder, no path type is looked up and a default-constructed path is
    // returned.
    const ShapePathBuilderPtr builder = shapePathBuilderFor(shape.getShapeType());
    if (!builder)
        return ShapePath();
    return builder->build(shape.getRecognizedPoints(), shapePathTypeFor(shape.getShapeType()));
}

} // namespace Recognition
} // namespace Vek
