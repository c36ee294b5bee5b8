/*
 * Holds one figure's corners together with caches of side lengths, angle cosines and turn areas
 * that are built only when needed. Every mutator ends in changed(), which empties the caches, and
 * each cached query calls buildCaches() first, so results follow the current corners. Indexes pass
 * through wrap(), so callers may step past either end of the list. A float mark list, a direction
 * flag and a cursor are scratch state for the analyzers, and the figure pointer is only read, for
 * its points.
 */
#include "recognition/analysis/sshape/SShapeContext.h"

#include <cmath>
#include <limits>

#include "recognition/algorithms/Convexity.h"
#include "recognition/analysis/sshape/PolygonGeometry.h"

namespace Vek {
namespace Recognition {
namespace SShape {

namespace {

const float CONVEXITY_TOLERANCE = 0.017453292f;

} // namespace

SShapeContext::SShapeContext() : SShapeContext(PointFVector(), 0, 0, nullptr) {}

SShapeContext::SShapeContext(const PointFVector& corners, float straight, float density,
                             const RecognitionAlgorithms::ShapePartsInfo* drawn)
    : forward(true), cursor(0), straightFraction(straight), vertices(corners), type(Unknown), ppi(density),
      figure(drawn)
{
}

// Brings any index into 0..n−1: with 5 corners, −1 gives 4 and 7 gives 2. n must not be zero,
// which is why each caller checks for an empty list first.
size_t SShapeContext::wrap(int i) const
{
    const long n = static_cast<long>(vertices.size());
    long k = static_cast<long>(i) % n;
    if (k < 0)
        k += n;
    return static_cast<size_t>(k);
}

PointF SShapeContext::vertex(int i) const
{
    if (vertices.empty())
        return PointF();
    return vertices[wrap(i)];
}

void SShapeContext::setVertex(int i, const PointF& p)
{
    if (vertices.empty())
        return;
    vertices[wrap(i)] = p;
    changed();
}

// Because the index wraps, i equal to the count lands on 0 and the point goes to the front, not
// the end.
void SShapeContext::insertVertex(int i, const PointF& p)
{
    if (vertices.empty())
        vertices.push_back(p);
    else
        vertices.insert(vertices.begin() + static_cast<long>(wrap(i)), p);
    changed();
}

void SShapeContext::appendVertex(const PointF& p)
{
    vertices.push_back(p);
    changed();
}

void SShapeContext::clearVertices()
{
    vertices.clear();
    changed();
}

// With 5 corners and i = 2, the new order is 2, 3, 4, 0, 1.
void SShapeContext::rotateVertices(int i)
{
    if (vertices.empty())
        return;
    PointFVector rotated;
    rotated.reserve(vertices.size());
    const size_t start = wrap(i);
    for (size_t k = 0; k < vertices.size(); ++k)
        rotated.push_back(vertices[(start + k) % vertices.size()]);
    vertices.swap(rotated);
    changed();
}

void SShapeContext::setVertices(const PointFVector& points)
{
    vertices = points;
    changed();
}

void SShapeContext::changed()
{
    sideLengths.clear();
    angleCosines.clear();
    turnAreas.clear();
}

// Rebuilds only when a cache's size differs from the corner count. changed() leaves the caches
// empty, so any mutation forces a rebuild, while an empty corner list needs none.
void SShapeContext::buildCaches() const
{
    const size_t n = vertices.size();
    if (sideLengths.size() == n && angleCosines.size() == n && turnAreas.size() == n)
        return;
    sideLengths.assign(n, 0);
    angleCosines.assign(n, 1);
    turnAreas.assign(n, 0);
    for (size_t i = 0; i < n; ++i) {
        const PointF& v = vertices[i];
        const PointF& prev = vertices[(i + n - 1) % n];
        const PointF& next = vertices[(i + 1) % n];
        sideLengths[i] = v.distanceTo(next);

        // A neighbour on the vertex leaves the cosine at 1.
        if ((prev - v).dot(prev - v) > 0 && (next - v).dot(next - v) > 0)
            angleCosines[i] = cosBetween(prev - v, next - v);

        // Swapping prev and next with the direction flips the sign of the area, so convex and
        // concave corners trade places when the traversal is reversed.
        const PointF& p = forward ? prev : next;
        const PointF& q = forward ? next : prev;
        turnAreas[i] = (v - p).cross(q - p);
    }
}

float SShapeContext::sideLength(int i) const
{
    if (vertices.empty())
        return 0;
    buildCaches();
    return sideLengths[wrap(i)];
}

float SShapeContext::perimeter() const
{
    buildCaches();
    float sum = 0;
    for (float s : sideLengths)
        sum += s;
    return sum;
}

float SShapeContext::angleCos(int i) const
{
    if (vertices.empty())
        return 1;
    buildCaches();
    return angleCosines[wrap(i)];
}

bool SShapeContext::isConvexAt(int i) const
{
    if (vertices.empty())
        return false;
    buildCaches();
    // A zero area, from collinear neighbours, counts as neither convex nor concave.
    return turnAreas[wrap(i)] > 0;
}

bool SShapeContext::isConcaveAt(int i) const
{
    if (vertices.empty())
        return false;
    buildCaches();
    return turnAreas[wrap(i)] < 0;
}

float SShapeContext::turnSine(int i) const
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    if (vertices.empty())
        return nan;
    const PointF v = vertex(i);
    const PointF in = v - vertex(i - 1);
    const PointF out = vertex(i + 1) - v;
    // The negated tests also send NaN lengths to the NaN result.
    if (!(in.dot(in) > 0) || !(out.dot(out) > 0))
        return nan;
    return unitVector(in).cross(unitVector(out));
}

bool SShapeContext::isConvex() const
{
    SizeTVector indexes(vertices.size());
    for (size_t i = 0; i < indexes.size(); ++i)
        indexes[i] = i;
    return RecognitionAlgorithms::isStarConvex(vertices, indexes, CONVEXITY_TOLERANCE);
}

PointF SShapeContext::centroid(bool ofPoints) const
{
    return meanPoint(ofPoints ? getPoints() : vertices);
}

float SShapeContext::mark(int i) const
{
    if (i < 0 || static_cast<size_t>(i) >= marks.size())
        return 0;
    return marks[static_cast<size_t>(i)];
}

// Any negative index appends. With two marks, setMark(5, 4) gives m0, m1, 0, 0, 5.
void SShapeContext::setMark(float value, int i)
{
    if (i < 0) {
        marks.push_back(value);
        return;
    }
    if (static_cast<size_t>(i) >= marks.size())
        marks.resize(static_cast<size_t>(i) + 1, 0);
    marks[static_cast<size_t>(i)] = value;
}

// The cursor itself is never wrapped: going backward from 0 returns 0 and leaves −1.
int SShapeContext::nextIndex()
{
    const int current = cursor;
    cursor += forward ? 1 : -1;
    return current;
}

const PointFVector& SShapeContext::getPoints() const
{
    // The static empty vector keeps the returned reference valid when there is no figure.
    static const PointFVector none;
    return figure ? figure->getPoints() : none;
}

} // namespace SShape
} // namespace Recognition
} // namespace Vek
