#ifndef VEK_SHAPEPATH_PATHPOINTORDER_H
#define VEK_SHAPEPATH_PATHPOINTORDER_H

#include <initializer_list>

#include "geometry/Point.h"
#include "shapepath/PathSegment.h"

namespace Vek {
namespace Recognition {

// Helpers the path builders put a shape's points into their canonical order with.
namespace PathPointOrder {

// (b − a) × (c − a): positive when a → b → c turns clockwise on screen (y down).
float turn(const PointF& a, const PointF& b, const PointF& c);
// Rotates the list so that point k (mod size) comes first.
void startAt(PointFVector& points, size_t k);
// Reverses P1 … Pn−1 in place, keeping P0: the same polygon run the other way.
void reverseTail(PointFVector& points);
// Reverses the tail when the turn P(a) → P(b) → P(c) is negative.
void turnClockwise(PointFVector& points, size_t a = 0, size_t b = 1, size_t c = 2);
// Shoelace area, positive for a clockwise polygon on screen.
float signedArea(const PointFVector& points);

// The topmost of points first, first + step, … ≤ last: the smallest y, a y within the
// tolerance of the best counting as equal and then the smaller x winning.
size_t topVertex(const PointFVector& points, size_t first, size_t last, size_t step = 1);
// The same with x first, then y (the block double arrow's search).
size_t leftVertexFirstByX(const PointFVector& points, size_t first, size_t last);
// The leftmost of the listed points: a smaller x by at least the tolerance wins; an x
// within it and a smaller y by at least the tolerance wins.
size_t leftmostVertex(const PointFVector& points, std::initializer_list<size_t> candidates);

// The edge whose direction has the largest absolute cosine with the horizontal (or, unless
// `horizontalOnly`, with the vertical) among the edges P(i) → P(i+1), i < last, and the
// closing edge P(last) → P(0) tested first when `withClosing`.
struct EdgeChoice {
    size_t first = 0;
    bool horizontal = true;
};
EdgeChoice mostAxisParallelEdge(const PointFVector& points, size_t last, bool withClosing, bool horizontalOnly);

// v over its length; `fallback` for a vector of zero or non-finite length.
PointF unitOr(const PointF& v, const PointF& fallback);
// Direction of v from the x axis, radians.
float direction(const PointF& v);

// The commands to a point.
PathSegment moveTo(const PointF& p);
PathSegment lineTo(const PointF& p);
// MOVETO the first point, LINETO each further one, CLOSE when `closed`; nothing for no points.
PathSegmentVector polylineSegments(const PointFVector& points, bool closed);

} // namespace PathPointOrder

} // namespace Recognition
} // namespace Vek

#endif
