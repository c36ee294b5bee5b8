/*
 * Picks the direction vector with the smallest sine, cosine, or smaller of both against the x
 * axis. The segment overload turns each line into such a vector and delegates.
 */
#include "recognition/algorithms/AxisAlignedEdge.h"

#include <algorithm>
#include <cmath>

namespace Vek {
namespace RecognitionAlgorithms {

size_t mostAxisAlignedEdge(const PointFVector& edges, int mode)
{
    // Any |sine| or |cosine| is at most 1, so the first usable edge always wins.
    double best = 2.0;
    // Index 0 is returned both when no edge qualifies and when edge 0 wins.
    size_t winner = 0;
    for (size_t i = 0; i < edges.size(); ++i) {
        const double dx = edges[i].x;
        const double dy = edges[i].y;
        const double length = std::sqrt(dx * dx + dy * dy);
        // The negated comparison also rejects a NaN length.
        if (!(length > 0) || !std::isfinite(length))
            continue;
        // Edge (3, 4): length 5, s = 0.8, c = 0.6. Horizontal mode scores 0.8, vertical 0.6,
        // either 0.6.
        const double s = std::fabs(dy) / length;
        const double c = std::fabs(dx) / length;
        double m;
        if (mode == ALIGN_HORIZONTAL)
            m = s;
        else if (mode == ALIGN_VERTICAL)
            m = c;
        else
            m = std::min(s, c);
        if (m < best) {
            best = m;
            winner = i;
        }
    }
    return winner;
}

size_t mostAxisAlignedEdge(const LinesFVector& edges, int mode)
{
    PointFVector vectors;
    vectors.reserve(edges.size());
    for (const LineF& line : edges)
        vectors.push_back(line.getEndPoint() - line.getStartPoint());
    return mostAxisAlignedEdge(vectors, mode);
}

} // namespace RecognitionAlgorithms
} // namespace Vek
