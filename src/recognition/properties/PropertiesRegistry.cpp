/*
 * Builds a process-wide map from shape type to up to three factories: one that makes the
 * properties object from recognised points, one that makes it from points and an angle, and an
 * optional one that turns a rectangle into the type's ideal points through RectangleLayouts. The
 * three entry helpers differ only in how fromPoints picks the orientation edge: a fixed pair of
 * point indices, no edge, or a rule run on the points. The free make functions look the type up in
 * the singleton and return a null pointer when the type or the needed factory is missing.
 * makePropertiesFromRect passes the layout's points through fromPoints, so each layout's point
 * order must agree with the edge or rule registered for that type.
 */
#include "recognition/properties/PropertiesRegistry.h"

#include <memory>
#include <utility>

#include "recognition/properties/ArcProperties.h"
#include "recognition/properties/ArrowProperties.h"
#include "recognition/properties/BraceProperties.h"
#include "recognition/properties/ClosedPolygonProperties.h"
#include "recognition/properties/CubicBezierCurveProperties.h"
#include "recognition/properties/DonutProperties.h"
#include "recognition/properties/DoubleArrowProperties.h"
#include "recognition/properties/EllipsePropertiesBase.h"
#include "recognition/properties/HeartProperties.h"
#include "recognition/properties/MoonProperties.h"
#include "recognition/properties/OrientationRules.h"
#include "recognition/properties/OvalCalloutProperties.h"
#include "recognition/properties/PolylineProperties.h"
#include "recognition/properties/RectangleLayouts.h"

namespace Vek {
namespace Recognition {

namespace {

// Indices of the two points whose direction gives the properties their orientation edge.
typedef std::pair<size_t, size_t> IndexPair;
// Same signature as Entry::rectToPoints. An empty Layout leaves that slot empty, and
// makePropertiesFromRect then returns null for the type.
typedef std::function<PointFVector(const RectF&)> Layout;
// A plain function pointer run on the actual points, so the edge can differ from stroke to stroke.
typedef IndexPair (*EdgeRule)(const PointFVector&);

// Fixed edge for every stroke of the type. Only fromPoints uses the edge; the angle path builds
// from the angle alone.
template <class Properties>
PropertiesRegistry::Entry entryWithEdge(const IndexPair& edge, Layout layout = {})
{
    PropertiesRegistry::Entry e;
    // The edge is captured by value, so each entry keeps its own copy after the helper returns.
    e.fromPoints = [edge](ShapeType t, const PointFVector& p) -> ShapePropertiesPtr {
        return std::make_shared<Properties>(t, p, edge);
    };
    // Identical in all three helpers: an explicit angle replaces any edge choice.
    e.fromPointsAndAngle = [](ShapeType t, const PointFVector& p, float a) -> ShapePropertiesPtr {
        return std::make_shared<Properties>(t, p, a);
    };
    e.rectToPoints = std::move(layout);
    return e;
}

// For types whose properties are built from the type and points alone, with no edge argument.
template <class Properties>
PropertiesRegistry::Entry entryWithoutEdge(Layout layout = {})
{
    PropertiesRegistry::Entry e;
    e.fromPoints = [](ShapeType t, const PointFVector& p) -> ShapePropertiesPtr {
        return std::make_shared<Properties>(t, p);
    };
    e.fromPointsAndAngle = [](ShapeType t, const PointFVector& p, float a) -> ShapePropertiesPtr {
        return std::make_shared<Properties>(t, p, a);
    };
    e.rectToPoints = std::move(layout);
    return e;
}

// The orientation edge is chosen from the points by `rule`.
template <class Properties>
PropertiesRegistry::Entry entryWithRule(EdgeRule rule, Layout layout = {})
{
    PropertiesRegistry::Entry e;
    // The rule runs on every call with the points given, not once at registration.
    e.fromPoints = [rule](ShapeType t, const PointFVector& p) -> ShapePropertiesPtr {
        return std::make_shared<Properties>(t, p, rule(p));
    };
    e.fromPointsAndAngle = [](ShapeType t, const PointFVector& p, float a) -> ShapePropertiesPtr {
        return std::make_shared<Properties>(t, p, a);
    };
    e.rectToPoints = std::move(layout);
    return e;
}


} // namespace

// Each type is assigned once here. A type not listed has no entry, so find returns null for it and
// every make function returns a null pointer. The table is not changed after this constructor.
PropertiesRegistry::PropertiesRegistry()
{
    namespace L = RectangleLayouts;
    // Shared edge constants. Each index must exist in the points the type supplies, including the
    // points its layout produces.
    const IndexPair e01(0, 1), e02(0, 2), e03(0, 3), e04(0, 4), e12(1, 2), e23(2, 3);

    // Open polylines.
    m_entries[Unknown] = entryWithoutEdge<PolylineProperties>();
    // The line layout puts point 0 at the left-top corner and point 1 at the right-bottom corner,
    // so edge 0→1 is the diagonal of the rectangle.
    m_entries[Line] = entryWithEdge<PolylineProperties>(e01, L::line);
    m_entries[Angle] = entryWithRule<PolylineProperties>(armEdge, L::angle);
    m_entries[Radical] = entryWithEdge<PolylineProperties>(e23);
    m_entries[Sigma] = entryWithEdge<PolylineProperties>(e01);
    // The bracket layout lists (r,t), (l,t), (l,b), (r,b), so edge 2→3 runs along the bottom arm
    // from left to right.
    m_entries[LeftSquareBracket] = entryWithEdge<PolylineProperties>(e23, L::bracket);
    m_entries[Tick] = entryWithoutEdge<PolylineProperties>(L::tick);
    m_entries[Polyline] = entryWithEdge<PolylineProperties>(e01);

    // Closed polygons.
    typedef ClosedPolygonProperties Polygon_;
    // For rectangle (0,0)-(10,5), corners gives (0,0), (10,0), (10,5), (0,5), so edge 0→1 runs
    // along the top from (0,0) to (10,0).
    m_entries[Rect] = entryWithEdge<Polygon_>(e01, L::corners);
    m_entries[Square] = entryWithEdge<Polygon_>(e01, L::corners);
    // In the star4 layout, point 0 is the left tip (l,my) and point 4 is the right tip (r,my), so
    // the edge spans the star horizontally.
    m_entries[Star4] = entryWithEdge<Polygon_>(e04, L::star4);
    m_entries[Star5] = entryWithRule<Polygon_>(starFiveEdge);
    m_entries[Star6] = entryWithRule<Polygon_>(starSixEdge);
    m_entries[Cross] = entryWithEdge<Polygon_>(e01, L::cross);
    m_entries[LShape] = entryWithEdge<Polygon_>(e01, L::lShape);
    // The chevron layout's points 1 and 2 are (l,t) and (r−s,t), which is its top edge.
    m_entries[Chevron] = entryWithEdge<Polygon_>(e12, L::chevron);
    m_entries[Hexagon] = entryWithRule<Polygon_>(edgeNearestAxis, L::hexagon);
    // Uses a fixed top edge, while Hexagon picks its edge by rule. Both draw from the same layout.
    m_entries[Elongated_Hexagon] = entryWithEdge<Polygon_>(e12, L::hexagon);
    m_entries[Triangle] = entryWithRule<Polygon_>(edgeNearestAxis, L::triangle);
    m_entries[Parallelogram] = entryWithRule<Polygon_>(edgeNearestAxis, L::parallelogram);
    m_entries[LeftArrow] = entryWithEdge<Polygon_>(e23);
    m_entries[LeftRightArrow] = entryWithEdge<Polygon_>(e23);
    m_entries[ConcaveArrow] = entryWithEdge<Polygon_>(e02);
    // The diamond layout's points 0 and 2 are its left and right tips, so the edge is the
    // horizontal diagonal.
    m_entries[Diamond] = entryWithEdge<Polygon_>(e02, L::diamond);
    // In these three layouts, edges 1→2, 0→1 and 1→2 are the top, bottom and top edges
    // respectively.
    m_entries[Trapezium] = entryWithEdge<Polygon_>(e12, L::trapezium);
    m_entries[Isosceles_Trapezium] = entryWithEdge<Polygon_>(e01, L::isoscelesTrapezium);
    m_entries[RightAngled_Trapezium] = entryWithEdge<Polygon_>(e12, L::rightTrapezium);
    // Each type in the list receives its own copy of an identical entry.
    for (ShapeType t : {Pentagon, ConcaveFlag, Heptagon, SandGlass})
        m_entries[t] = entryWithEdge<Polygon_>(e01);
    m_entries[Pentagon_Equilateral] = entryWithRule<Polygon_>(edgeNearestAxis);
    m_entries[Triangle_Equilateral] = entryWithRule<Polygon_>(edgeNearestAxis, L::triangle);
    m_entries[Triangle_Isosceles] = entryWithRule<Polygon_>(edgeNearestAxis, L::triangle);
    m_entries[Triangle_RightAngled] = entryWithRule<Polygon_>(edgeNearestAxis, L::rightTriangle);
    m_entries[Triangle_RightAngled_Isosceles] = entryWithRule<Polygon_>(edgeNearestAxis, L::rightTriangle);
    m_entries[Pentagram] = entryWithRule<Polygon_>(edgeNearestHorizontal);
    for (ShapeType t : {RectCallout, ArrowCallout, RectCallout_Fusion})
        m_entries[t] = entryWithEdge<Polygon_>(e12);
    for (ShapeType t : {QuadArrow, LeftRightTopArrow, SnipCornerRectangle, Polygon})
        m_entries[t] = entryWithEdge<Polygon_>(e01);
    m_entries[Quadrilateral] = entryWithRule<Polygon_>(edgeNearestAxis);
    for (ShapeType t : {NotchArrow, LeftArrow_Fusion, LeftRightArrow_Fusion})
        m_entries[t] = entryWithEdge<Polygon_>(e23);

    // Curves and composite shapes.
    m_entries[Circle] = entryWithEdge<EllipsePropertiesBase>(e01, L::corners);
    // Circle and Ellipse share one properties class and differ only by the type passed through.
    m_entries[Ellipse] = entryWithEdge<EllipsePropertiesBase>(e01, L::corners);
    m_entries[Arc] = entryWithEdge<ArcProperties>(e02);
    m_entries[Cubic_Bezier_curve] = entryWithEdge<CubicBezierCurveProperties>(e03);
    m_entries[Arrow] = entryWithEdge<ArrowProperties>(e03);
    m_entries[DoubleArrow] = entryWithEdge<DoubleArrowProperties>(e03);
    m_entries[Moon] = entryWithEdge<MoonProperties>(e02);
    m_entries[Heart] = entryWithEdge<HeartProperties>(e01, L::corners);
    // Both braces use the rectangle's corners as their ideal points, with no edge.
    m_entries[LeftBrace] = entryWithoutEdge<BraceProperties>(L::corners);
    m_entries[RightBrace] = entryWithoutEdge<BraceProperties>(L::corners);
    m_entries[Donut] = entryWithoutEdge<DonutProperties>();
    m_entries[OvalCallout] = entryWithEdge<OvalCalloutProperties>(e01);
    m_entries[OvalCallout_Fusion] = entryWithEdge<OvalCalloutProperties>(e01);
}

// Built on the first call. C++11 initialises a function-local static exactly once, even when first
// calls run concurrently.
const PropertiesRegistry& PropertiesRegistry::instance()
{
    static const PropertiesRegistry kRegistry;
    return kRegistry;
}

// The returned pointer stays valid because the map is never modified after construction.
const PropertiesRegistry::Entry* PropertiesRegistry::find(ShapeType type) const
{
    const auto it = m_entries.find(type);
    return it == m_entries.end() ? nullptr : &it->second;
}

// Null when the type has no entry or its fromPoints is empty.
ShapePropertiesPtr makeProperties(ShapeType type, const PointFVector& points)
{
    const PropertiesRegistry::Entry* e = PropertiesRegistry::instance().find(type);
    return e && e->fromPoints ? e->fromPoints(type, points) : ShapePropertiesPtr();
}

// Same lookup as makeProperties, but the angle sets the orientation, so no edge or rule applies.
ShapePropertiesPtr makePropertiesWithAngle(ShapeType type, const PointFVector& points, float angle)
{
    const PropertiesRegistry::Entry* e = PropertiesRegistry::instance().find(type);
    return e && e->fromPointsAndAngle ? e->fromPointsAndAngle(type, points, angle) : ShapePropertiesPtr();
}

// Needs both a layout and fromPoints. The layout's points then go through the type's usual edge or
// rule, exactly as recognised points would.
ShapePropertiesPtr makePropertiesFromRect(ShapeType type, const RectF& rect)
{
    const PropertiesRegistry::Entry* e = PropertiesRegistry::instance().find(type);
    if (!e || !e->fromPoints || !e->rectToPoints)
        return ShapePropertiesPtr();
    return e->fromPoints(type, e->rectToPoints(rect));
}

} // namespace Recognition
} // namespace Vek
