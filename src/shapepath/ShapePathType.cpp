/*
 * Maps a shape-path type number to its display name.
 */
#include "shapepath/ShapePathType.h"

namespace Vek {
namespace Recognition {

std::string shapePathTypeName(int type)
{
    // Entry i is the name of the ShapePathType with value i, so this order must match the enum
    // exactly.
    static const char* const names[] = {
        "Unknown", "Line", "Arrow", "Double_Arrow", "Isosceles_Triangle", "Right_Triangle", "Rectangle",
        "Parallelogram", "Isosceles_Trapezoid", "Diamond", "Regular_Pentagon", "Regular_Hexagon", "Star_4",
        "Star_5", "L_Shape", "Cross", "Ellipse", "Moon", "Donut", "Heart", "Block_Arrow", "Block_Double_Arrow",
        "Notched_Arrow", "Right_Pentagon", "Chevron", "Right_Trapezoid", "Rect_Callout", "Oval_Callout",
        "Triangle", "Quadrilateral", "Elongated_Hexagon", "Star_6", "Cube", "Cylinder", "Wave",
        "Flowchart_Process", "Flowchart_Document", "Flowchart_Card", "Flowchart_StoredData", "Flowchart_Delay",
        "Flowchart_Terminator", "Connector_Straight", "Connector_Elbow", "Connector_Curved"};
    const int count = static_cast<int>(sizeof names / sizeof names[0]);
    // Values outside 0 … 43, the size of the table, give the empty string instead of indexing past
    // it.
    if (type < 0 || type >= count)
        return std::string();
    return names[type];
}

} // namespace Recognition
} // namespace Vek
