#include "recognition/analysis/relevance/PolylineSimilarity.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace Vek {
namespace Recognition {

namespace {

double pointDistance(const PointF& p, const PointF& q)
{
    const double dx = double(p.x) - q.x;
    const double dy = double(p.y) - q.y;
    return std::sqrt(dx * dx + dy * dy);
}

// Perpendicular distance when the foot falls inside the segment, else to the nearer end.
double segmentDistance(const PointF& p, const PointF& a, const PointF& b)
{
    const double dx = double(b.x) - a.x;
    const double dy = double(b.y) - a.y;
    const double length2 = dx * dx + dy * dy;
    if (!(length2 > 0))
        return pointDistance(p, a);
    const double t = ((double(p.x) - a.x) * dx + (double(p.y) - a.y) * dy) / length2;
    if (t <= 0)
        return pointDistance(p, a);
    if (t >= 1)
        return pointDistance(p, b);
    return std::fabs((double(p.x) - a.x) * dy - (double(p.y) - a.y) * dx) / std::sqrt(length2);
}

double polylineLength(const PointFVector& points)
{
    double length = 0;
    for (size_t i = 1; i < points.size(); ++i)
        length += pointDistance(points[i - 1], points[i]);
    return length;
}

// Consecutive segments of a polyline with their bounding box. No point of the run is
// nearer to a point than the box is, so a point skips every run whose box is farther than
// the nearest segment found so far: the sum stays the minimum over the same segment
// distances, found at a fraction of the work.
struct SegmentRun {
    size_t first = 0; // index of the first segment's start point
    size_t end = 0;   // one past the last segment's end point
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
};

// Long enough that the boxes are few, short enough that a box near a point holds little
// that is far from it.
const size_t SEGMENTS_PER_RUN = 16;

// A box and a segment inside it round their distances differently: a run is skipped only
// when its box is clearly farther than the best segment, never on a near tie.
const double RUN_SKIP_MARGIN = 1 + 1e-9;

std::vector<SegmentRun> segmentRuns(const PointFVector& points)
{
    std::vector<SegmentRun> runs;
    for (size_t first = 0; first + 1 < points.size(); first += SEGMENTS_PER_RUN) {
        SegmentRun run;
        run.first = first;
        run.end = std::min(first + SEGMENTS_PER_RUN + 1, points.size());
        run.minX = run.maxX = points[first].x;
        run.minY = run.maxY = points[first].y;
        for (size_t i = first + 1; i < run.end; ++i) {
            run.minX = std::min(run.minX, double(points[i].x));
            run.maxX = std::max(run.maxX, double(points[i].x));
            run.minY = std::min(run.minY, double(points[i].y));
            run.maxY = std::max(run.maxY, double(points[i].y));
        }
        runs.push_back(run);
    }
    return runs;
}

double squaredBoxDistance(const PointF& p, const SegmentRun& run)
{
    const double dx = std::max({run.minX - p.x, 0.0, p.x - run.maxX});
    const double dy = std::max({run.minY - p.y, 0.0, p.y - run.maxY});
    return dx * dx + dy * dy;
}

// Nearest distance from `p` to the run's segments if below `best`, else `best`.
double nearerInRun(const PointF& p, const PointFVector& to, const SegmentRun& run, double best)
{
    if (squaredBoxDistance(p, run) > best * best * RUN_SKIP_MARGIN)
        return best;
    for (size_t i = run.first + 1; i < run.end; ++i)
        best = std::min(best, segmentDistance(p, to[i - 1], to[i]));
    return best;
}

// Sum over the points of `from` of the distance to the nearest segment of `to` (which
// holds at least one point).
double distanceSum(const PointFVector& from, const PointFVector& to)
{
    if (to.size() == 1) {
        double sum = 0;
        for (const PointF& p : from)
            sum += pointDistance(p, to[0]);
        return sum;
    }
    const std::vector<SegmentRun> runs = segmentRuns(to);
    double sum = 0;
    size_t nearestRun = 0;
    for (const PointF& p : from) {
        // Successive points lie close together: the run nearest to the previous point
        // gives a tight bound first, so that most other runs are skipped.
        const size_t previousRun = nearestRun;
        double best = nearerInRun(p, to, runs[previousRun], std::numeric_limits<double>::infinity());
        for (size_t r = 0; r < runs.size(); ++r) {
            if (r == previousRun)
                continue;
            const double nearer = nearerInRun(p, to, runs[r], best);
            if (nearer < best) {
                best = nearer;
                nearestRun = r;
            }
        }
        sum += best;
    }
    return sum;
}

// Mean distance in tenths of the other polyline's length; infinite when that length is 0
// and the distance is not.
double relativeDistance(double sum, double otherLength, size_t count)
{
    if (sum == 0)
        return 0;
    const double scale = otherLength * double(count) / 10;
    if (!(scale > 0))
        return std::numeric_limits<double>::infinity();
    return sum / scale;
}

// Finite and not the missing-point marker.
bool allValid(const PointFVector& points)
{
    for (const PointF& p : points)
        if (!p.isValid())
            return false;
    return true;
}

} // namespace

PointFVector similarityPoints(const PointFVector& points)
{
    const size_t n = points.size();
    if (n <= MAX_SIMILARITY_POINTS)
        return points;
    PointFVector kept;
    kept.reserve(MAX_SIMILARITY_POINTS);
    for (size_t i = 0; i < MAX_SIMILARITY_POINTS; ++i)
        // 64-bit product: size_t is 32 bits on 32-bit ARM.
        kept.push_back(points[size_t(uint64_t(i) * (n - 1) / (MAX_SIMILARITY_POINTS - 1))]);
    return kept;
}

float polylineSimilarity(const PointFVector& drawnPoints, const PointFVector& idealPoints)
{
    if (drawnPoints.empty() || idealPoints.empty() || !allValid(drawnPoints) || !allValid(idealPoints))
        return 0;
    const PointFVector drawn = similarityPoints(drawnPoints);
    const PointFVector ideal = similarityPoints(idealPoints);
    const double o = relativeDistance(distanceSum(drawn, ideal), polylineLength(ideal), drawn.size());
    const double t = relativeDistance(distanceSum(ideal, drawn), polylineLength(drawn), ideal.size());
    const double similarity = 1 - std::max(o, t);
    if (!(similarity > 0))
        return 0;
    return float(similarity);
}

} // namespace Recognition
} // namespace Vek
