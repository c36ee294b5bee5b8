/*
 * Declares the numeric shape-path kinds and the lookup of their display names. The numeric values
 * are fixed, because callers receive them across the Java boundary.
 */
#ifndef VEK_SHAPEPATH_SHAPEPATHTYPE_H
#define VEK_SHAPEPATH_SHAPEPATHTYPE_H

#include <string>

namespace Vek {
namespace Recognition {

// The kinds of shape path; the numbers cross the Java boundary unchanged.
enum ShapePathType : int {
    // Each value is also the index of its name in shapePathTypeName's table. Adding or reordering
    // a value means updating that table in step.
    PATH_UNKNOWN = 0,
    PATH_LINE = 1,
    PATH_ARROW = 2,
    PATH_DOUBLE_ARROW = 3,
    PATH_ISOSCELES_TRIANGLE = 4,
    PATH_RIGHT_TRIANGLE = 5,
    PATH_RECTANGLE = 6,
    PATH_PARALLELOGRAM = 7,
    PATH_ISOSCELES_TRAPEZOID = 8,
    PATH_DIAMOND = 9,
    PATH_REGULAR_PENTAGON = 10,
    PATH_REGULAR_HEXAGON = 11,
    PATH_STAR_4 = 12,
    PATH_STAR_5 = 13,
    PATH_L_SHAPE = 14,
    PATH_CROSS = 15,
    PATH_ELLIPSE = 16,
    PATH_MOON = 17,
    PATH_DONUT = 18,
    PATH_HEART = 19,
    PATH_BLOCK_ARROW = 20,
    PATH_BLOCK_DOUBLE_ARROW = 21,
    PATH_NOTCHED_ARROW = 22,
    PATH_RIGHT_PENTAGON = 23,
    PATH_CHEVRON = 24,
    PATH_RIGHT_TRAPEZOID = 25,
    PATH_RECT_CALLOUT = 26,
    PATH_OVAL_CALLOUT = 27,
    PATH_TRIANGLE = 28,
    PATH_QUADRILATERAL = 29,
    PATH_ELONGATED_HEXAGON = 30,
    PATH_STAR_6 = 31,
    PATH_CUBE = 32,
    PATH_CYLINDER = 33,
    PATH_WAVE = 34,
    PATH_FLOWCHART_PROCESS = 35,
    PATH_FLOWCHART_DOCUMENT = 36,
    PATH_FLOWCHART_CARD = 37,
    PATH_FLOWCHART_STORED_DATA = 38,
    PATH_FLOWCHART_DELAY = 39,
    PATH_FLOWCHART_TERMINATOR = 40,
    // The connector kinds close the range, and 43 is the last index the name table covers.
    PATH_CONNECTOR_STRAIGHT = 41,
    PATH_CONNECTOR_ELBOW = 42,
    PATH_CONNECTOR_CURVED = 43
};

// The path type's name ("Rectangle"); the empty string for a value outside 0 … 43.
std::string shapePathTypeName(int type);

} // namespace Recognition
} // namespace Vek

#endif
