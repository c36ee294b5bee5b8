#include "beautifier/ShapeLayout.h"

namespace Vek {
namespace Beautifier {

using namespace Recognition;

namespace {

// Fewest and most recognized points the rules of a type read.
struct PointRange {
    size_t fewest;
    size_t most;
};

const size_t ANY_COUNT = static_cast<size_t>(-1);

PointRange pointRange(ShapeType type)
{
    switch (type) {
    case SandGlass:
    case Arc:
        return {3, ANY_COUNT};
    case Circle:
    case Ellipse:
    case SmileHappy:
    case SmileSad:
    case SmileDisappointed:
    case SmileSurprised:
    case SmileConfused:
    case Heart:
    case Chord:
    case HalfCircle:
    case Tetrahedron:
    case TetrahedronTopView:
    case Cubic_Bezier_curve:
        return {4, ANY_COUNT};
    case Pentagram:
    case Cylinder:
    case Cylinder_Fusion:
    case Cube:
    case FlowchartDelay:
    case TriangularPrismTopView:
        return {5, ANY_COUNT};
    case Sphere:
    case Ellipsoid:
    case Moon:
    case FlowchartDocument:
    case FlowchartDocument_Fusion:
    case Hexagram:
    case Pie:
    case TriangularPrism:
    case Elliptic_Arc:
        return {6, ANY_COUNT};
    // Their middle points read P[3k + 2] for the k-th group of three: a seventh point
    // would make them read past the end.
    case FlowchartTerminator:
    case FlowchartStoredData:
        return {6, 6};
    case Cone:
    case OvalCallout:
    case OvalCallout_Fusion:
        return {7, ANY_COUNT};
    case FlowchartPredefinedProcess:
    case Wave:
    case Wave_Fusion:
        return {8, ANY_COUNT};
    // Two boxes of four; the anchors pair each point with one of its own box.
    case Donut:
        return {8, 8};
    default:
        return {0, ANY_COUNT};
    }
}

} // namespace

bool fitsShapeLayout(ShapeType type, size_t pointCount)
{
    const PointRange range = pointRange(type);
    return pointCount >= range.fewest && pointCount <= range.most;
}

} // namespace Beautifier
} // namespace Vek
