#include "recognition/properties/OrientationRules.h"

#include <algorithm>

#include "recognition/algorithms/AxisAlignedEdge.h"

namespace Vek {
namespace Recognition {

namespace RA = RecognitionAlgorithms;

namespace {

// Edge search over the closed polygon of the given vertices; the winner b is
// returned as the vertex pair (b, (b + 1) mod n) of that polygon.
OrientationEdge closedPolygonEdge(const PointFVector& vertices, int mode)
{
    const size_t n = vertices.size();
    if (n < 2)
        return OrientationEdge(0, 0);
    PointFVector edges;
    edges.reserve(n);
    for (size_t i = 0; i < n; ++i)
        edges.push_back(vertices[(i + 1) % n] - vertices[i]);
    const size_t b = RA::mostAxisAlignedEdge(edges, mode);
    return OrientationEdge(b, (b + 1) % n);
}

// The star's tips p0, p2, ... (at most `tips` of them) and the edge among them,
// translated back to point indices.
OrientationEdge starEdge(const PointFVector& points, size_t tips, int mode)
{
    PointFVector corners;
    for (size_t i = 0; i < tips && 2 * i < points.size(); ++i)
        corners.push_back(points[2 * i]);
    const OrientationEdge e = closedPolygonEdge(corners, mode);
    return OrientationEdge(2 * e.first, 2 * e.second);
}

} // namespace

OrientationEdge armEdge(const PointFVector& points)
{
    if (points.size() < 2)
        return OrientationEdge(0, 0);
    PointFVector arms;
    for (size_t i = 0; i < 2 && i + 1 < points.size(); ++i)
        arms.push_back(points[i + 1] - points[i]);
    const size_t a = RA::mostAxisAlignedEdge(arms, RA::ALIGN_EITHER);
    return OrientationEdge(a, a + 1);
}

OrientationEdge edgeNearestAxis(const PointFVector& points) { return closedPolygonEdge(points, RA::ALIGN_EITHER); }

OrientationEdge edgeNearestHorizontal(const PointFVector& points)
{
    return closedPolygonEdge(points, RA::ALIGN_HORIZONTAL);
}

OrientationEdge starFiveEdge(const PointFVector& points) { return starEdge(points, 5, RA::ALIGN_HORIZONTAL); }

OrientationEdge starSixEdge(const PointFVector& points) { return starEdge(points, 4, RA::ALIGN_EITHER); }

} // namespace Recognition
} // namespace Vek
