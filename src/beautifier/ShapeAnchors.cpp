#include "beautifier/ShapeAnchors.h"

#include <cmath>
#include <vector>

#include "beautifier/Midpoint.h"
#include "beautifier/ShapeLayout.h"
#include "geometry/Line.h"
#include "recognition/algorithms/CubicBezier.h"

namespace Vek {
namespace Beautifier {

using namespace Recognition;
using RecognitionAlgorithms::CubicBezier;

namespace {

// cos 45°: the share of a box corner's offset from the centre at which the inscribed
// ellipse, or a round end, passes.
const double ELLIPSE_CORNER_SHARE = 0.70710677;
// (1 − cos 45°) / 2: the weight of each neighbouring corner in the same point.
const double ELLIPSE_NEIGHBOUR_SHARE = 0.14644662;
// A side whose rise is below this share of its run counts as level (about 10°).
const float LEVEL_SLOPE = 0.175f;

// Vertices of a Wave: the ends of its two curves.
const size_t WAVE_VERTICES[4] = {0, 3, 4, 7};

PointF weighted(double wa, const PointF& a, double wb, const PointF& b)
{
    return PointF(static_cast<float>(wa * a.x + wb * b.x), static_cast<float>(wa * a.y + wb * b.y));
}

// p + k·(q − r)
PointF shifted(const PointF& p, double k, const PointF& q, const PointF& r)
{
    return PointF(static_cast<float>(p.x + k * (double(q.x) - r.x)), static_cast<float>(p.y + k * (double(q.y) - r.y)));
}

bool isCircleFamily(ShapeType type)
{
    switch (type) {
    case Circle:
    case Ellipse:
    case SmileHappy:
    case SmileSad:
    case SmileDisappointed:
    case SmileSurprised:
    case SmileConfused:
    case Sphere:
    case Ellipsoid:
        return true;
    default:
        return false;
    }
}

// The point of the ellipse inscribed in the box P[base .. base + 3] in the direction of
// P[corner], whose neighbours in the box are the corners before and after position i.
PointF ellipseCornerPoint(const PointFVector& p, size_t corner, size_t base, size_t i)
{
    const PointF& before = p[base + (i + 3) % 4];
    const PointF& after = p[base + (i + 1) % 4];
    return PointF(static_cast<float>(ELLIPSE_CORNER_SHARE * p[corner].x +
                                     ELLIPSE_NEIGHBOUR_SHARE * (double(before.x) + after.x)),
                  static_cast<float>(ELLIPSE_CORNER_SHARE * p[corner].y +
                                     ELLIPSE_NEIGHBOUR_SHARE * (double(before.y) + after.y)));
}

// The point of the circle about `centre` through `onCircle`, in the direction of m. A
// centre that is missing belongs to a straight arc: m itself lies on it.
PointF circlePointToward(const PointF& centre, const PointF& onCircle, const PointF& m)
{
    if (!centre.isValid())
        return m;
    const double r = std::hypot(double(onCircle.x) - centre.x, double(onCircle.y) - centre.y);
    const double dx = double(m.x) - centre.x, dy = double(m.y) - centre.y;
    const double d = std::hypot(dx, dy);
    if (!(d > 0))
        return centre;
    return PointF(static_cast<float>(centre.x + r * dx / d), static_cast<float>(centre.y + r * dy / d));
}

// The Pentagram's corners: odd ones are its tips, even ones the crossings of its lines.
PointF pentagramVertex(const PointFVector& p, size_t i)
{
    if (i % 2 == 1)
        return p[i % 5];
    const LineF first(p[i % 5], p[(i + 1) % 5]);
    const LineF second(p[(i + 2) % 5], p[(i + 3) % 5]);
    return first.getCrossPoint(second);
}

PointF hexagramVertex(const PointFVector& p, size_t i)
{
    const size_t c = i / 2;
    if (i % 2 == 0)
        return p[c];
    const PointF& far = p[(c + 1) % 3 + 3 * (i / 6)];
    return PointF(static_cast<float>((double(p[c].x) + 2.0 * far.x) / 3),
                  static_cast<float>((double(p[c].y) + 2.0 * far.y) / 3));
}

PointF cubeVertex(const PointFVector& p, size_t i)
{
    if (i <= 4)
        return p[i];
    // The back corners use the offset P[4] − P[2].
    return shifted(i == 5 ? p[3] : p[1], 1.0, p[4], p[2]);
}

bool isLevel(const PointF& from, const PointF& to)
{
    return std::fabs(to.x - from.x) * LEVEL_SLOPE > std::fabs(to.y - from.y);
}

// Middle points 4 to 7 of a Wave: where a curve's tangent is parallel to the reference
// direction (the x axis when the first curve runs level, else its chord). With exactly two
// such parameters (outside [0, 1] too) the even points take the larger, the odd ones the
// smaller; otherwise the curve's start.
PointF waveTurningPoint(const PointFVector& p, size_t i)
{
    const size_t first = i < 6 ? 0 : 4;
    const CubicBezier curve(p[first], p[first + 1], p[first + 2], p[first + 3]);
    const PointF reference = isLevel(p[0], p[3]) ? PointF(1, 0) : p[3] - p[0];
    const std::vector<double> roots = RecognitionAlgorithms::offsetStationaryParameters(curve, reference);
    double t = 0;
    if (roots.size() == 2)
        t = i % 2 == 0 ? roots[1] : roots[0];
    return curve.evaluate(static_cast<float>(t));
}

// The first parameter in [0, 1] of the list, 0 when there is none.
double firstInUnitRange(const std::vector<double>& parameters)
{
    for (double t : parameters) {
        if (t >= 0 && t <= 1)
            return t;
    }
    return 0;
}

// Middle points 3 and 4 of a FlowchartDocument's wavy top (P[0] … P[3]): where its tangent
// is parallel to the bottom side, and where it crosses the line through the bottom's
// midpoint parallel to the left side (upright when the bottom is level).
PointF documentWavePoint(const PointFVector& p, size_t i)
{
    const CubicBezier curve(p[0], p[1], p[2], p[3]);
    const bool level = isLevel(p[4], p[5]);
    double t;
    if (i == 3) {
        const PointF direction = level ? PointF(1, 0) : p[4] - p[5];
        t = firstInUnitRange(RecognitionAlgorithms::offsetStationaryParameters(curve, direction));
    } else {
        const PointF direction = level ? PointF(0, 1) : p[0] - p[5];
        t = firstInUnitRange(RecognitionAlgorithms::lineCrossingParameters(curve, midpoint(p[4], p[5]), direction));
    }
    return curve.evaluate(static_cast<float>(t));
}

// c + cos 45°·((P[i] − c) + (P[i + 1] − c)): the middle of a round end between P[i] and
// P[i + 1] about the centre c.
PointF roundEndMiddle(const PointFVector& p, size_t i, const PointF& c)
{
    const double dx = (double(p[i].x) - c.x) + (double(p[i + 1].x) - c.x);
    const double dy = (double(p[i].y) - c.y) + (double(p[i + 1].y) - c.y);
    return PointF(static_cast<float>(c.x + ELLIPSE_CORNER_SHARE * dx), static_cast<float>(c.y + ELLIPSE_CORNER_SHARE * dy));
}

size_t vertexCountOf(ShapeType type, size_t n)
{
    switch (type) {
    case Moon:
    case FlowchartPredefinedProcess:
    case Wave:
    case Wave_Fusion:
    case FlowchartDocument:
    case FlowchartDocument_Fusion:
        return 4;
    case Pentagram:
        return 10;
    case Hexagram:
        return 12;
    case Heart:
        return 1;
    case Pie:
    case OvalCallout:
    case OvalCallout_Fusion:
        return 0;
    case Chord:
    case HalfCircle:
        return 3;
    case Cone:
        return 5;
    case Cylinder:
    case Cylinder_Fusion:
        return 8;
    case Cube:
        return 7;
    default:
        return n;
    }
}

PointF vertexOf(ShapeType type, const PointFVector& p, size_t i)
{
    if (isCircleFamily(type))
        return midpoint(p[i], p[(i + 1) % 4]);
    switch (type) {
    case Wave:
    case Wave_Fusion:
        return p[WAVE_VERTICES[i]];
    case FlowchartDocument:
    case FlowchartDocument_Fusion:
        return i == 0 ? p[0] : p[i + 2];
    case Pentagram:
        return pentagramVertex(p, i);
    case Hexagram:
        return hexagramVertex(p, i);
    case Heart:
        return midpoint(p[2], p[3]);
    case Cone:
        return i <= 3 ? midpoint(p[3 + i], p[3 + (i + 1) % 4]) : p[1];
    case Cylinder:
    case Cylinder_Fusion:
        return i <= 4 ? p[i] : p[0];
    case Cube:
        return cubeVertex(p, i);
    case Donut:
        return midpoint(p[i], p[4 * (i / 4) + (i + 1) % 4]);
    default:
        return p[i];
    }
}

size_t middlePointCountOf(ShapeType type, size_t n)
{
    switch (type) {
    case Moon:
        return 4;
    case SandGlass:
    case Chord:
    case HalfCircle:
        return 3;
    case Pentagram:
        return 15;
    case Hexagram:
        return 18;
    case Heart:
    case Pie:
    case OvalCallout:
    case OvalCallout_Fusion:
        return 0;
    case Cone:
    case Sphere:
    case Ellipsoid:
    case FlowchartPredefinedProcess:
    case TetrahedronTopView:
    case TriangularPrismTopView:
        return 6;
    case Tetrahedron:
    case FlowchartDocument:
    case FlowchartDocument_Fusion:
        return 5;
    case Cylinder:
    case Cylinder_Fusion:
        return 10;
    case Cube:
        return 9;
    case TriangularPrism:
    case Wave:
    case Wave_Fusion:
        return 8;
    default:
        return n;
    }
}

PointF pentagramMiddle(const PointFVector& p, size_t i)
{
    if (i >= 10)
        return midpoint(p[i - 10], p[(i - 9) % 5]);
    // Between corner i and the next one round the star; the last wraps to corner 0.
    return midpoint(pentagramVertex(p, i), pentagramVertex(p, (i + 1) % 10));
}

PointF hexagramMiddle(const PointFVector& p, size_t i)
{
    const size_t k = i % 3;
    const size_t a = 3 * (i / 9) + (i / 3) % 3;
    const size_t b = 3 * (i / 9) + (i / 3 + 1) % 3;
    return weighted((2.0 * k + 1) / 6, p[a], (5.0 - 2.0 * k) / 6, p[b]);
}

PointF middleOf(ShapeType type, const PointFVector& p, size_t i)
{
    if (isCircleFamily(type))
        return ellipseCornerPoint(p, i, 0, i);
    switch (type) {
    case Donut:
        return ellipseCornerPoint(p, i, 4 * (i / 4), i % 4);
    case Cone:
        return i <= 3 ? ellipseCornerPoint(p, 3 + i, 3, i) : midpoint(p[2 * (i - 4)], p[1]);
    case Pentagram:
        return pentagramMiddle(p, i);
    case Hexagram:
        return hexagramMiddle(p, i);
    case Tetrahedron:
        return i < 3 ? midpoint(p[0], p[i + 1]) : midpoint(p[1], p[i - 1]);
    case TetrahedronTopView:
        if (i < 3)
            return midpoint(p[i], p[(i + 1) % 3]);
        // Four points (a centre and three corners) leave the last two without partner.
        return i < p.size() ? midpoint(p[i], p[3]) : p[3];
    case Cylinder:
    case Cylinder_Fusion:
        return p[0];
    case Moon: {
        const PointF& centre = i < 2 ? p[4] : p[5];
        return circlePointToward(centre, p[i], midpoint(p[i], p[(i + 1) % 4]));
    }
    case Chord:
    case HalfCircle:
        if (i == 2)
            return midpoint(p[0], p[2]);
        return circlePointToward(p[3], p[i], midpoint(p[i], p[i + 1]));
    case Cube:
        if (i <= 3)
            return midpoint(p[i], p[(i + 1) % 4]);
        if (i <= 6)
            return shifted(p[i - 3], 0.5, p[4], p[1]);
        return midpoint(p[4], cubeVertex(p, i - 2));
    case FlowchartTerminator:
    case FlowchartStoredData:
        if (i == 2 || i == 5)
            return midpoint(p[i], p[(i + 1) % 6]);
        return roundEndMiddle(p, i, midpoint(p[3 * (i / 3)], p[3 * (i / 3) + 2]));
    case FlowchartDelay:
        if (i >= 2)
            return midpoint(p[i], p[(i + 1) % 5]);
        return roundEndMiddle(p, i, midpoint(p[0], p[2]));
    case TriangularPrism:
        if (i < 3)
            return midpoint(p[i], p[(i + 1) % 3]);
        if (i < 6)
            return midpoint(p[i], p[i - 3]);
        return i == 6 ? midpoint(p[3], p[4]) : midpoint(p[4], p[5]);
    case TriangularPrismTopView:
        if (i < 3)
            return midpoint(p[i], p[(i + 1) % 3]);
        if (i == 3)
            return midpoint(p[3], p[2]);
        return i == 4 ? midpoint(p[4], p[1]) : midpoint(p[3], p[4]);
    case Wave:
    case Wave_Fusion:
        switch (i) {
        case 0:
            return midpoint(p[0], p[7]);
        case 1:
            return midpoint(p[3], p[4]);
        case 2:
            return midpoint(p[0], p[3]);
        case 3:
            return midpoint(p[4], p[7]);
        default:
            return waveTurningPoint(p, i);
        }
    case FlowchartDocument:
    case FlowchartDocument_Fusion:
        switch (i) {
        case 0:
            return midpoint(p[0], p[5]);
        case 1:
            return midpoint(p[3], p[4]);
        case 2:
            return midpoint(p[4], p[5]);
        default:
            return documentWavePoint(p, i);
        }
    default: {
        // Every other type: the midpoints of the sides between consecutive points.
        const size_t vertices = vertexCountOf(type, p.size());
        return midpoint(p[i], p[(i + 1) % vertices]);
    }
    }
}

} // namespace

size_t shapeVertexCount(ShapeType type, const PointFVector& points)
{
    if (!fitsShapeLayout(type, points.size()))
        return 0;
    return vertexCountOf(type, points.size());
}

PointF shapeVertex(ShapeType type, const PointFVector& points, size_t index)
{
    if (index >= shapeVertexCount(type, points))
        return PointF::infinitePoint();
    return vertexOf(type, points, index);
}

size_t shapeMiddlePointCount(ShapeType type, const PointFVector& points)
{
    if (!fitsShapeLayout(type, points.size()))
        return 0;
    return middlePointCountOf(type, points.size());
}

PointF shapeMiddlePoint(ShapeType type, const PointFVector& points, size_t index)
{
    if (index >= shapeMiddlePointCount(type, points))
        return PointF::infinitePoint();
    return middleOf(type, points, index);
}

} // namespace Beautifier
} // namespace Vek
