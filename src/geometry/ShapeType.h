/*
 * Defines the numbered shape types that recognition can report, along with a vector of them, their
 * count, a process-wide name table and a range check on raw ints. The values run without gaps from
 * Unknown at 0 to Polyline at 108. That lets SHAPE_TYPE_COUNT bound them, and lets allShapeTypes
 * cast each int below the count straight to a ShapeType.
 */
#ifndef VEK_GEOMETRY_SHAPETYPE_H
#define VEK_GEOMETRY_SHAPETYPE_H

#include <map>
#include <string>
#include <vector>

namespace Vek {
namespace Recognition {

// The numbers cross the Java boundary unchanged: never renumber. The fixed
// underlying type makes every int a valid value, as any jint may arrive from Java.
enum ShapeType : int {
    // Unknown is 0, so a value-initialized ShapeType, or a zero arriving as a raw int, reads as no
    // recognized shape.
    Unknown = 0,
    Circle = 1,
    Ellipse = 2,
    Rect = 3,
    Star4 = 4,
    Star5 = 5,
    Star6 = 6,
    Cross = 7,
    LShape = 8,
    Chevron = 9,
    Hexagon = 10,
    Elongated_Hexagon = 11,
    Triangle = 12,
    Parallelogram = 13,
    Line = 14,
    Arc = 15,
    Angle = 16,
    Cubic_Bezier_curve = 17,
    Arrow = 18,
    DoubleArrow = 19,
    LeftArrow = 20,
    LeftRightArrow = 21,
    ConcaveArrow = 22,
    Moon = 23,
    Diamond = 24,
    Square = 25,
    Trapezium = 26,
    Isosceles_Trapezium = 27,
    RightAngled_Trapezium = 28,
    Pentagon = 29,
    Pentagon_Equilateral = 30,
    ConcaveFlag = 31,
    Heptagon = 32,
    SandGlass = 33,
    Triangle_Equilateral = 34,
    Triangle_Isosceles = 35,
    Triangle_RightAngled = 36,
    Triangle_RightAngled_Isosceles = 37,
    Table = 38,
    SmileHappy = 39,
    SmileSad = 40,
    SmileDisappointed = 41,
    SmileSurprised = 42,
    SmileConfused = 43,
    PieChart = 44,
    ChartAxis = 45,
    Radical = 46,
    Summation = 47,
    Integral = 48,
    Sigma = 49,
    Pentagram = 50,
    Hexagram = 51,
    Infinity = 52,
    Heart = 53,
    Pie = 54,
    Chord = 55,
    LeftBrace = 56,
    RightBrace = 57,
    Cone = 58,
    Sphere = 59,
    Ellipsoid = 60,
    Tetrahedron = 61,
    ColumnChart = 62,
    BarChart = 63,
    PyramidChartVertical = 64,
    PyramidChartHorizontal = 65,
    LineChart = 66,
    Cylinder = 67,
    Cube = 68,
    LeftSquareBracket = 69,
    RightSquareBracket = 70,
    FlowchartTerminator = 71,
    CheckItem = 72,
    ColumnUpDirection = 73,
    ColumnDownDirection = 74,
    Envelope = 75,
    BulletItem = 76,
    FlowchartPredefinedProcess = 77,
    TetrahedronTopView = 78,
    MarkItem = 79,
    RectCallout = 80,
    FlowchartStoredData = 81,
    TriangularPrism = 82,
    Donut = 83,
    FlowchartDelay = 84,
    Tick = 85,
    NoSymbol = 86,
    ArrowCallout = 87,
    QuadArrow = 88,
    LeftRightTopArrow = 89,
    OvalCallout = 90,
    BentArrow = 91,
    Quadrilateral = 92,
    NotchArrow = 93,
    TriangularPrismTopView = 94,
    HalfCircle = 95,
    RectCallout_Fusion = 96,
    OvalCallout_Fusion = 97,
    LeftArrow_Fusion = 98,
    LeftRightArrow_Fusion = 99,
    SnipCornerRectangle = 100,
    Wave = 101,
    Wave_Fusion = 102,
    FlowchartDocument = 103,
    FlowchartDocument_Fusion = 104,
    Cylinder_Fusion = 105,
    Elliptic_Arc = 106,
    Polygon = 107,
    // Polyline holds the largest value. A type added after it must take 109 and raise
    // SHAPE_TYPE_COUNT to match.
    Polyline = 108
};

typedef std::vector<ShapeType> ShapeTypeVector;

// One past the largest enumerator: 108 + 1 = 109. A loop over 0 .. SHAPE_TYPE_COUNT - 1 visits
// each enumerator exactly once only because the numbering has no gaps.
const int SHAPE_TYPE_COUNT = 109;

// Process-wide table of display names, built once.
const std::map<ShapeType, std::string>& shapeTypeNames();

// True for the values 0 .. 108.
bool isShapeTypeValue(int value);

} // namespace Recognition
} // namespace Vek

#endif
