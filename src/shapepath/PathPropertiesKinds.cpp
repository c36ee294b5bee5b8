/*
 * Works out the bounds of particular shapes from the commands of their built paths. Arc shapes
 * read their rectangle from the first ARCTO. Callout and stored-data shapes bound only chosen
 * commands. The wave and the document add points taken along their cubics. When the expected
 * commands are missing, each falls back to ShapePathProperties::computeBounds. The axis and point
 * adjustments overridden here do nothing.
 */
#include "shapepath/PathPropertiesKinds.h"

#include <initializer_list>

#include "shapepath/CubicTangentPoints.h"

namespace Vek {
namespace Recognition {

namespace {

const PathSegment* firstArc(const PathSegmentVector& segments)
{
    for (const PathSegment& s : segments) {
        if (s.type == PathSegment::TYPE_ARCTO)
            return &s;
    }
    return nullptr;
}

// The bounds of the listed commands that exist.
RectF boundsOfSegments(const PathSegmentVector& segments, std::initializer_list<size_t> indexes)
{
    // Indexes past the end are skipped, so a short list gives the bounds of whatever exists.
    PathSegmentVector chosen;
    for (size_t i : indexes) {
        if (i < segments.size())
            chosen.push_back(segments[i]);
    }
    return pathSegmentsBounds(chosen);
}

bool hasTypes(const PathSegmentVector& segments, std::initializer_list<int> types)
{
    // Matches only the leading commands; a list shorter than the pattern fails.
    if (segments.size() < types.size())
        return false;
    size_t i = 0;
    for (int t : types) {
        if (segments[i++].type != t)
            return false;
    }
    return true;
}

PointF endOf(const PathSegment& s)
{
    // A cubic keeps its end point in x2, y2; the other commands keep it in x, y.
    return s.type == PathSegment::TYPE_CUBICTO ? PointF(s.x2, s.y2) : PointF(s.x, s.y);
}

} // namespace

void ArrowPathProperties::adjustToAxis(float) {}

void MoonPathProperties::rectifyPoints(float) {}

RectF MoonPathProperties::computeBounds() const
{
    const PathSegment* arc = firstArc(getSegments());
    if (!arc)
        return ShapePathProperties::computeBounds();
    // The rectangle spans from the arc's x, y to x plus half of x1 and y plus y1.
    return RectF(arc->x, arc->y, arc->x + arc->x1 / 2, arc->y + arc->y1);
}

// Commands 0, 1, 2 and 6 only; the others are left out.
RectF RectCalloutPathProperties::computeBounds() const { return boundsOfSegments(getSegments(), {0, 1, 2, 6}); }

void OvalCalloutPathProperties::rectifyPoints(float) {}

RectF OvalCalloutPathProperties::computeBounds() const
{
    const PathSegment* arc = firstArc(getSegments());
    if (!arc)
        return ShapePathProperties::computeBounds();
    return RectF(arc->x, arc->y, arc->x + arc->x1, arc->y + arc->y1);
}

RectF WavePathProperties::computeBounds() const
{
    const PathSegmentVector& s = getSegments();
    if (!hasTypes(s, {PathSegment::TYPE_MOVETO, PathSegment::TYPE_CUBICTO, PathSegment::TYPE_LINETO,
                      PathSegment::TYPE_CUBICTO}))
        return ShapePathProperties::computeBounds();
    // Checks for MOVETO, CUBICTO, LINETO, CUBICTO. The two curves are rebuilt as P0 … P3 and P4 …
    // P7 from the command fields.
    const PointF p0(s[0].x, s[0].y), p1(s[1].x, s[1].y), p2(s[1].x1, s[1].y1), p3 = endOf(s[1]);
    const PointF p4(s[2].x, s[2].y), p5(s[3].x, s[3].y), p6(s[3].x1, s[3].y1), p7 = endOf(s[3]);
    PointFVector points = {p0, p3, p4, p7};
    // Besides the end points, each curve adds the points cubicPointsParallelTo returns for its own
    // chord direction.
    for (const PointF& p : cubicPointsParallelTo(p0, p1, p2, p3, p3 - p0))
        points.push_back(p);
    for (const PointF& p : cubicPointsParallelTo(p4, p5, p6, p7, p7 - p4))
        points.push_back(p);
    return boundsOf(points);
}

RectF FlowchartDocumentPathProperties::computeBounds() const
{
    const PathSegmentVector& s = getSegments();
    if (!hasTypes(s, {PathSegment::TYPE_MOVETO, PathSegment::TYPE_LINETO, PathSegment::TYPE_LINETO,
                      PathSegment::TYPE_CUBICTO}))
        return ShapePathProperties::computeBounds();
    const PointF p0(s[0].x, s[0].y), p1(s[1].x, s[1].y), p2(s[2].x, s[2].y);
    const PointF p3(s[3].x, s[3].y), p4(s[3].x1, s[3].y1), p5 = endOf(s[3]);
    PointFVector points = {p0, p1, p2, p5};
    // Unlike the wave, the curve uses the direction of the first side P0 → P1, not its own chord.
    for (const PointF& p : cubicPointsParallelTo(p2, p3, p4, p5, p1 - p0))
        points.push_back(p);
    return boundsOf(points);
}

// As FlowchartStoredDataPathBuilder builds its path, commands 0, 1 and 3 are the first arc, the
// line to P1 and the line to P4; the second arc is left out.
RectF FlowchartStoredDataPathProperties::computeBounds() const { return boundsOfSegments(getSegments(), {0, 1, 3}); }

void ConnectorPathProperties::adjustToAxis(float) {}

} // namespace Recognition
} // namespace Vek
