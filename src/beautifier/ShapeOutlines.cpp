/*
 * Turns a shape's type and recognized points into outline primitives: segments, arcs over a
 * four-corner box, circular arcs through three points, and cubic curves. shapeOutline first
 * rejects point counts that do not fit the type's layout. ruleOf then maps the type to one
 * OutlineRule, and build runs that rule on an OutlineBuilder, which reads points by index and
 * appends primitives in drawing order. Several types share a rule, and a type without one gives an
 * empty outline. The builder keeps a reference to the caller's points, so it must not outlive
 * them.
 */
#include "beautifier/ShapeOutlines.h"

#include <cmath>
#include <optional>
#include <utility>

#include "beautifier/Midpoint.h"
#include "beautifier/PolylineOutline.h"
#include "beautifier/ShapeLayout.h"
#include "geometry/Constants.h"
#include "geometry/ShapePropertiesBase.h"
#include "recognition/analysis/sshape/PolygonGeometry.h"

namespace Vek {
namespace Beautifier {

using namespace Recognition;
using RecognitionAlgorithms::CubicBezier;

namespace {

// Control points of the heart's two curves in its own frame, as shares of the box width e
// and height f measured from the top middle.
const double HEART_INNER_SHARE = 0.20833333;  // across, for the control points above the box
const double HEART_OUTER_SHARE = 1.0208334;   // across, for the control points beside it
const double HEART_DIP_SHARE = 0.25;          // down, of the notch between the lobes
const double HEART_RISE_SHARE = 1.0 / 3;      // up, of the control points above the box

enum class OutlineRule {
    None,
    FullEllipse,
    ClosedPolygon,
    OpenPolyline,
    Arc,
    Curve,
    Moon,
    Hexagram,
    Heart,
    Pie,
    ChordOfCircle,
    Cylinder,
    Cube,
    RoundedEnds,
    PredefinedProcess,
    Donut,
    Delay,
    OvalCallout,
    Wave,
    Document,
    CylinderFusion,
    EllipticArc
};

// The two range checks depend on the order of ShapeType's enumerators: every type between Rect and
// Parallelogram, and between Diamond and Triangle_RightAngled_Isosceles, becomes a closed polygon
// before the switch is reached.
OutlineRule ruleOf(ShapeType type)
{
    if (type >= Recognition::Rect && type <= Parallelogram)
        return OutlineRule::ClosedPolygon;
    if (type >= Diamond && type <= Triangle_RightAngled_Isosceles)
        return OutlineRule::ClosedPolygon;
    switch (type) {
    case Circle:
    case Ellipse:
        return OutlineRule::FullEllipse;
    case LeftArrow:
    case LeftRightArrow:
    case ConcaveArrow:
    case Pentagram:
    case RectCallout:
    case QuadArrow:
    case LeftRightTopArrow:
    case Quadrilateral:
    case NotchArrow:
    case RectCallout_Fusion:
    case LeftArrow_Fusion:
    case LeftRightArrow_Fusion:
    case SnipCornerRectangle:
        return OutlineRule::ClosedPolygon;
    case Recognition::Line:
    case Angle:
    case LeftSquareBracket:
    case RightSquareBracket:
        return OutlineRule::OpenPolyline;
    case Arc:
        return OutlineRule::Arc;
    case Cubic_Bezier_curve:
        return OutlineRule::Curve;
    case Moon:
        return OutlineRule::Moon;
    case Hexagram:
        return OutlineRule::Hexagram;
    case Heart:
        return OutlineRule::Heart;
    case Pie:
        return OutlineRule::Pie;
    case Chord:
    case HalfCircle:
        return OutlineRule::ChordOfCircle;
    case Cylinder:
        return OutlineRule::Cylinder;
    case Cube:
        return OutlineRule::Cube;
    case FlowchartTerminator:
    case FlowchartStoredData:
        return OutlineRule::RoundedEnds;
    case FlowchartPredefinedProcess:
        return OutlineRule::PredefinedProcess;
    case Donut:
        return OutlineRule::Donut;
    case FlowchartDelay:
        return OutlineRule::Delay;
    case OvalCallout:
    case OvalCallout_Fusion:
        return OutlineRule::OvalCallout;
    case Wave:
    case Wave_Fusion:
        return OutlineRule::Wave;
    case FlowchartDocument:
    case FlowchartDocument_Fusion:
        return OutlineRule::Document;
    case Cylinder_Fusion:
        return OutlineRule::CylinderFusion;
    case Elliptic_Arc:
        return OutlineRule::EllipticArc;
    default:
        return OutlineRule::None;
    }
}

// The index overloads read p with no bounds checks. They rely on shapeOutline's fitsShapeLayout
// check to guarantee the points each rule reads.
class OutlineBuilder {
public:
    explicit OutlineBuilder(const PointFVector& points) : p(points) {}

    void segment(const PointF& a, const PointF& b) { outline.emplace_back(LineF(a, b)); }
    void segment(size_t a, size_t b) { segment(p[a], p[b]); }

    void curve(const PointF& a, const PointF& b, const PointF& c, const PointF& d)
    {
        outline.emplace_back(CubicBezier(a, b, c, d));
    }
    // Four consecutive points starting at `first`: the start, two control points and the end, so
    // curve(4) reads P4 to P7.
    void curve(size_t first) { curve(p[first], p[first + 1], p[first + 2], p[first + 3]); }

    // The circular arc x → y → z, or the segment x–z when the three points have no
    // usable circle.
    void circularArc(size_t x, size_t y, size_t z)
    {
        const std::optional<OutlineArc> arc = OutlineArc::throughPoints(p[x], p[y], p[z]);
        // When the three points give no arc, the chord from x to z still joins the outline's
        // pieces end to end.
        if (arc)
            outline.emplace_back(*arc);
        else
            segment(x, z);
    }

    void boxArc(const BoxCorners& box, const PointF& s, const PointF& e) { outline.emplace_back(OutlineArc::overBox(box, s, e)); }
    void fullEllipse(const BoxCorners& box) { outline.emplace_back(OutlineArc::fullEllipseOverBox(box)); }
    // The corners are taken in order first … first + 3. This is the box that the box-based arcs
    // and full ellipses are laid over.
    BoxCorners box(size_t first) const { return BoxCorners{p[first], p[first + 1], p[first + 2], p[first + 3]}; }

    const PointFVector& p;
    OutlinePrimitiveVector outline;
};

void buildPie(OutlineBuilder& b)
{
    const PointFVector& p = b.p;
    // The centre is the middle of the box diagonal P0–P2. P4 and P5 are the two ends of the arc.
    const PointF c = midpoint(p[0], p[2]);
    PointF s = p[4], e = p[5];
    // The arc always turns the positive way; the order of the radii picks its side.
    if ((double(s.x) - c.x) * (double(e.y) - c.y) - (double(s.y) - c.y) * (double(e.x) - c.x) > 0)
        std::swap(s, e);
    const OutlineArc arc = OutlineArc::overBox(b.box(0), s, e);
    b.outline.emplace_back(arc);
    // The radii start from the arc's own end points rather than P4 and P5, so the wedge closes
    // exactly where the arc ends.
    b.segment(arc.getStartPoint(), c);
    b.segment(c, arc.getEndPoint());
}

void buildCylinder(OutlineBuilder& b)
{
    const PointFVector& p = b.p;
    // d runs from the middle of the end P1P2 to P4. Shifting the corners by −d and +d gives the
    // half-depth of both end ellipses.
    const PointF d = p[4] - midpoint(p[1], p[2]);
    b.segment(0, 1);
    b.segment(2, 3);
    b.fullEllipse(BoxCorners{p[1] - d, p[2] - d, p[2] + d, p[1] + d});
    // The visible half of the far end: the half on the side away from d.
    const PointF m = midpoint(p[0], p[3]) + d;
    // This is (m − P0) × (P3 − P0), whose sign tells on which side of the line P0P3 the shifted
    // middle m lies. A positive value starts the half-arc at P3, a negative or zero value at P0.
    const double side = (double(m.x) - p[0].x) * (double(p[3].y) - p[0].y) - (double(m.y) - p[0].y) * (double(p[3].x) - p[0].x);
    const bool fromLast = side > 0;
    b.boxArc(BoxCorners{p[0] - d, p[3] - d, p[3] + d, p[0] + d}, fromLast ? p[3] : p[0],
             fromLast ? p[0] : p[3]);
}

void buildCube(OutlineBuilder& b)
{
    const PointFVector& p = b.p;
    // The back corners are P0 and P2 moved by the depth edge P1→P4, so only five points are read.
    // The front face, three depth edges and the two back edges that meet at P4 are drawn, but not
    // the corner behind P3.
    const PointF depth = p[4] - p[1];
    const PointF x = p[0] + depth;
    const PointF y = p[2] + depth;
    b.segment(0, 1);
    b.segment(1, 2);
    b.segment(2, 3);
    b.segment(0, 3);
    b.segment(1, 4);
    b.segment(p[0], x);
    b.segment(p[2], y);
    b.segment(p[4], x);
    b.segment(p[4], y);
}

// The unit vector from q to its foot on the line a–b. When q lies on the line any normal
// of the line will do (the ends' depth is then 0); a line without length has none.
PointF unitTowardLine(const PointF& q, const PointF& a, const PointF& b)
{
    const PointF toFoot = SShape::footOnLine(q, a, b) - q;
    const PointF unit = SShape::unitVector(toFoot);
    // A zero vector means q is its own foot, i.e. it lies on the line. The fallback turns the
    // line's direction (x, y) into its normal (−y, x).
    if (unit.x != 0 || unit.y != 0)
        return unit;
    const PointF along = SShape::unitVector(b - a);
    return PointF(-along.y, along.x);
}

double distanceToLine(const PointF& q, const PointF& a, const PointF& b)
{
    const PointF foot = SShape::footOnLine(q, a, b);
    return std::hypot(double(q.x) - foot.x, double(q.y) - foot.y);
}

void buildCylinderFusion(OutlineBuilder& b)
{
    const PointFVector& p = b.p;
    const PointF& q = p.back();
    // Both end ellipses use q's distance to the nearer of the lines P0P3 and P1P2 as their
    // half-depth. With q on either line, k is 0 and both ends are flat.
    const double k = std::min(distanceToLine(q, p[0], p[3]), distanceToLine(q, p[1], p[2]));
    const PointF n = unitTowardLine(q, p[0], p[3]);
    const PointF d(static_cast<float>(k * n.x), static_cast<float>(k * n.y));
    b.segment(0, 1);
    b.segment(2, 3);
    b.fullEllipse(BoxCorners{p[0] - d, p[3] - d, p[3] + d, p[0] + d});
    b.fullEllipse(BoxCorners{p[1] - d, p[2] - d, p[2] + d, p[1] + d});
}

void buildHeart(OutlineBuilder& b)
{
    const PointFVector& p = b.p;
    // θ turns P[0] → P[1] onto the +x axis.
    const double theta = std::fmod(TWO_PI - std::atan2(double(p[1].y) - p[0].y, double(p[1].x) - p[0].x), TWO_PI);
    const PointF c = SShape::meanPoint(p);
    PointFVector r{p[0], p[2]};
    ShapePropertiesBase::rotatePoints(r, c, theta);
    // e is the length of P0P1 and f the length of P0P3. These are the box sizes the share
    // constants scale.
    const double e = std::hypot(double(p[1].x) - p[0].x, double(p[1].y) - p[0].y);
    const double f = std::hypot(double(p[3].x) - p[0].x, double(p[3].y) - p[0].y);
    // h is the x halfway between the rotated P0 and P2, the heart's axis. m is the rotated P0's y,
    // the line the dip and rise are measured from.
    const double h = (double(r[0].x) + r[1].x) / 2;
    const double m = r[0].y;
    const auto at = [](double x, double y) { return PointF(static_cast<float>(x), static_cast<float>(y)); };
    PointFVector k{at(h, m + HEART_DIP_SHARE * f),                          // A, the notch
                   at(h, r[1].y),                                           // B, the tip
                   at(h + HEART_INNER_SHARE * e, m - HEART_RISE_SHARE * f),  // C1
                   at(h + HEART_OUTER_SHARE * e, m + HEART_DIP_SHARE * f),   // C2
                   at(h - HEART_OUTER_SHARE * e, m + HEART_DIP_SHARE * f),   // C3
                   at(h - HEART_INNER_SHARE * e, m - HEART_RISE_SHARE * f)}; // C4
    // The same centre c and the opposite angle put the six points back in the drawing's frame.
    ShapePropertiesBase::rotatePoints(k, c, -theta);
    // The first curve runs from the notch A over C1 and C2 to the tip B, and the second from B
    // over C3 and C4 back to A, so the two curves close one loop.
    b.curve(k[0], k[2], k[3], k[1]);
    b.curve(k[1], k[4], k[5], k[0]);
}

void build(OutlineRule rule, OutlineBuilder& b)
{
    const PointFVector& p = b.p;
    switch (rule) {
    case OutlineRule::None:
        return;
    case OutlineRule::FullEllipse:
        b.fullEllipse(b.box(0));
        return;
    case OutlineRule::ClosedPolygon:
        // The whole point list is passed, so every recognized point is a corner of the polygon, or
        // of the polyline in the open case.
        appendSides(p, true, b.outline);
        return;
    case OutlineRule::OpenPolyline:
        appendSides(p, false, b.outline);
        return;
    case OutlineRule::Arc:
        b.circularArc(0, 1, 2);
        return;
    case OutlineRule::Curve:
        b.curve(0);
        return;
    case OutlineRule::Moon:
        b.circularArc(0, 1, 2);
        // Both arcs run from P0 to P2, one through P1 and the other through P3, so the crescent
        // lies between two arcs that share their ends.
        b.circularArc(0, 3, 2);
        return;
    case OutlineRule::Hexagram:
        // Two triangles, P0P1P2 and P3P4P5, each closed back to its first point.
        for (size_t first : {size_t(0), size_t(3)}) {
            b.segment(first, first + 1);
            b.segment(first + 1, first + 2);
            b.segment(first + 2, first);
        }
        return;
    case OutlineRule::Heart:
        buildHeart(b);
        return;
    case OutlineRule::Pie:
        buildPie(b);
        return;
    case OutlineRule::ChordOfCircle:
        b.circularArc(0, 1, 2);
        b.segment(0, 2);
        return;
    case OutlineRule::Cylinder:
        buildCylinder(b);
        return;
    case OutlineRule::Cube:
        buildCube(b);
        return;
    case OutlineRule::RoundedEnds:
        b.circularArc(0, 1, 2);
        b.segment(2, 3);
        b.circularArc(3, 4, 5);
        b.segment(5, 0);
        return;
    case OutlineRule::PredefinedProcess:
        // Only the first four points form the box. P4–P5 and P6–P7 are drawn as the two separate
        // inner bars.
        appendSides(PointFVector(p.begin(), p.begin() + 4), true, b.outline);
        b.segment(4, 5);
        b.segment(6, 7);
        return;
    case OutlineRule::Donut:
        b.fullEllipse(b.box(0));
        // Two full ellipses over the boxes P0..P3 and P4..P7; this is why a Donut's layout allows
        // exactly eight points.
        b.fullEllipse(b.box(4));
        return;
    case OutlineRule::Delay:
        b.circularArc(0, 1, 2);
        b.segment(2, 3);
        b.segment(3, 4);
        b.segment(4, 0);
        return;
    case OutlineRule::OvalCallout:
        // The arc runs over the body from P5 to P4 and leaves the gap between them open. The two
        // tail sides P4–P6 and P5–P6 close it at the tip P6.
        b.boxArc(b.box(0), p[5], p[4]);
        b.segment(4, 6);
        b.segment(5, 6);
        return;
    case OutlineRule::Wave:
        // A curve over P0..P3, the side P3P4, a curve over P4..P7, then the side P7P0 back to the
        // start.
        b.curve(0);
        b.segment(3, 4);
        b.curve(4);
        b.segment(7, 0);
        return;
    case OutlineRule::Document:
        b.curve(0);
        b.segment(3, 4);
        b.segment(4, 5);
        b.segment(5, 0);
        return;
    case OutlineRule::CylinderFusion:
        buildCylinderFusion(b);
        return;
    case OutlineRule::EllipticArc:
        b.boxArc(b.box(0), p[4], p[5]);
        return;
    }
}

} // namespace

OutlinePrimitiveVector shapeOutline(ShapeType type, const PointFVector& points)
{
    // This must come before any indexing: a count outside the type's range would make the rules
    // read past the end of the points.
    if (!fitsShapeLayout(type, points.size()))
        return OutlinePrimitiveVector();
    OutlineBuilder builder(points);
    build(ruleOf(type), builder);
    // The outline is moved out, which leaves the builder empty just before it is discarded.
    return std::move(builder.outline);
}

} // namespace Beautifier
} // namespace Vek
