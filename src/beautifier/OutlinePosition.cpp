#include "beautifier/OutlinePosition.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace Vek {
namespace Beautifier {

namespace {

// Samples over the whole arc or curve before refining round the best one: enough that a
// convex piece has one nearest sample next to the true nearest point.
const int SEARCH_SAMPLES = 64;
// Golden-section steps round the best sample; each shrinks the interval by 0.618, so the
// two samples' spacing of 1/32 ends below 10⁻⁷.
const int REFINE_STEPS = 30;
const double GOLDEN = 0.6180339887498949;

bool isFinite(const PointF& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

double squaredDistance(const PointF& a, const PointF& b)
{
    const double dx = double(a.x) - b.x, dy = double(a.y) - b.y;
    return dx * dx + dy * dy;
}

// The parameter in [0, 1] of the point of `at` nearest to p: the best of evenly spaced
// samples, then a golden-section search between its neighbours.
double nearestParameter(const std::function<PointF(double)>& at, const PointF& p)
{
    int best = 0;
    double bestDistance = squaredDistance(at(0), p);
    for (int i = 1; i <= SEARCH_SAMPLES; ++i) {
        const double d = squaredDistance(at(double(i) / SEARCH_SAMPLES), p);
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    double lo = double(std::max(best - 1, 0)) / SEARCH_SAMPLES;
    double hi = double(std::min(best + 1, SEARCH_SAMPLES)) / SEARCH_SAMPLES;
    double a = hi - (hi - lo) * GOLDEN;
    double b = lo + (hi - lo) * GOLDEN;
    double da = squaredDistance(at(a), p);
    double db = squaredDistance(at(b), p);
    for (int step = 0; step < REFINE_STEPS; ++step) {
        // Each step keeps one of the two inner samples and computes only the other.
        if (da <= db) {
            hi = b;
            b = a;
            db = da;
            a = hi - (hi - lo) * GOLDEN;
            da = squaredDistance(at(a), p);
        } else {
            lo = a;
            a = b;
            da = db;
            b = lo + (hi - lo) * GOLDEN;
            db = squaredDistance(at(b), p);
        }
    }
    const double refined = (lo + hi) / 2;
    // The sample stays when refining found nothing nearer (an end of the piece).
    return squaredDistance(at(refined), p) < bestDistance ? refined : double(best) / SEARCH_SAMPLES;
}

OutlinePosition nearestOnLine(const LineF& line, const PointF& p)
{
    const PointF& s = line.getStartPoint();
    const PointF& e = line.getEndPoint();
    const double dx = double(e.x) - s.x, dy = double(e.y) - s.y;
    const double length2 = dx * dx + dy * dy;
    double f = 0;
    if (length2 > 0)
        f = std::min(1.0, std::max(0.0, ((double(p.x) - s.x) * dx + (double(p.y) - s.y) * dy) / length2));
    OutlinePosition position;
    // Stored squared, as the point is read back through its root.
    position.parameter = static_cast<float>(f * f);
    position.point = PointF(static_cast<float>(s.x + dx * f), static_cast<float>(s.y + dy * f));
    return position;
}

} // namespace

OutlinePosition nearestOutlinePosition(const OutlinePrimitive& primitive, const PointF& p)
{
    OutlinePosition position;
    position.point = PointF::infinitePoint();
    if (!isFinite(p))
        return position;
    if (primitive.isLine())
        return nearestOnLine(primitive.getLine(), p);
    if (primitive.isArc() && primitive.getArc().isSet()) {
        const OutlineArc& arc = primitive.getArc();
        position.parameter = static_cast<float>(nearestParameter([&](double s) { return arc.pointAt(s); }, p));
    } else if (primitive.isCurve() && primitive.getCurve().isValid()) {
        position.parameter = static_cast<float>(
            nearestParameter([&](double t) { return primitive.curvePoint(static_cast<float>(t)); }, p));
    } else {
        return position;
    }
    position.point = outlinePointAt(primitive, position.parameter);
    return position;
}

PointF outlinePointAt(const OutlinePrimitive& primitive, float parameter)
{
    if (!(parameter >= 0 && parameter <= 1))
        return PointF::infinitePoint();
    if (primitive.isLine()) {
        const LineF& line = primitive.getLine();
        const double f = std::sqrt(double(parameter));
        const PointF& s = line.getStartPoint();
        const PointF& e = line.getEndPoint();
        return PointF(static_cast<float>(s.x + (double(e.x) - s.x) * f), static_cast<float>(s.y + (double(e.y) - s.y) * f));
    }
    if (primitive.isArc() && primitive.getArc().isSet())
        return primitive.getArc().pointAt(parameter);
    if (primitive.isCurve() && primitive.getCurve().isValid())
        return primitive.curvePoint(parameter);
    return PointF::infinitePoint();
}

} // namespace Beautifier
} // namespace Vek
