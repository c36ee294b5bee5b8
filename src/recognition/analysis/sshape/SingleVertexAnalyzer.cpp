/*
 * Shared steps of the per-shape analyzers. evaluateCandidate takes the context by value, so accept
 * can reorder and rewrite corners without touching the caller's context; scoreCandidate then
 * grades the result. Adjusters build ideal corners, which applyAdjuster may fit onto the drawn
 * ones with alignToVertices, a rigid rotation about the centroids found in closed form.
 */
#include "recognition/analysis/sshape/SingleVertexAnalyzer.h"

#include <cmath>

#include "recognition/analysis/relevance/AreaOverlap.h"
#include "recognition/analysis/relevance/Relevance.h"
#include "recognition/analysis/sshape/PolygonGeometry.h"
#include "recognition/properties/FinitePoints.h"

namespace Vek {
namespace Recognition {
namespace SShape {

namespace {

// Rotates v by the angle whose sine and cosine are given; the pair is used as it stands, without
// normalizing.
PointF rotated(const PointF& v, double sine, double cosine)
{
    return PointF(static_cast<float>(v.x * cosine - v.y * sine), static_cast<float>(v.x * sine + v.y * cosine));
}

} // namespace

ShapeInfo evaluateCandidate(SingleVertexAnalyzer& analyzer, SShapeContext copy)
{
    if (!analyzer.accept(copy))
        return ShapeInfo();
    return scoreCandidate(analyzer, copy);
}

ShapeInfo scoreCandidate(const SingleVertexAnalyzer& analyzer, const SShapeContext& context)
{
    const PointFVector& corners = context.getVertices();
    // A corner lost to overflow or a degenerate adjustment cannot be drawn or graded.
    if (corners.empty() || !allPointsFinite(corners))
        return ShapeInfo();
    float raw = 1.0f;
    if (context.getFigure())
        raw = areaOverlap(*context.getFigure(), context.getType(), corners);
    raw *= analyzer.relevanceFactor();
    // The minimum is compared before normalization; a NaN grade is a refusal.
    if (!(raw >= analyzer.minRelevance()))
        return ShapeInfo();
    return ShapeInfo(context.getType(), corners, normalizeRelevance(raw));
}

void applyAdjuster(SShapeContext& context, const SmartLines::IVertexesAdjuster& adjuster, bool align)
{
    // The adjuster reads the corners before they are replaced, and alignment fits the result onto
    // those same drawn corners.
    PointFVector corners = adjuster.adjustVertexes(context);
    if (align)
        alignToVertices(corners, context.getVertices());
    context.setVertices(corners);
}

void alignToVertices(PointFVector& corners, const PointFVector& drawn)
{
    if (corners.size() != drawn.size() || corners.empty())
        return;
    const PointF cN = meanPoint(corners);
    const PointF cD = meanPoint(drawn);
    double s = 0;
    double c = 0;
    // s and c are the summed cross and dot products of the centred pairs. The angle with this sine
    // and cosine, up to scale, minimizes the summed squared distances.
    for (size_t i = 0; i < corners.size(); ++i) {
        const PointF n = corners[i] - cN;
        const PointF d = drawn[i] - cD;
        s += static_cast<double>(n.cross(d));
        c += static_cast<double>(n.dot(d));
    }
    const double r = std::sqrt(s * s + c * c);
    double sine = 0;
    double cosine = 1;
    if (r > 0 && std::isfinite(r)) {
        double best = -1;
        // Both signs of r are tried, giving that angle and the one half a turn away, and the
        // smaller sum of squared distances wins. The first candidate is always taken because best
        // starts at −1.
        for (double sign : {1.0, -1.0}) {
            const double si = s / (sign * r);
            const double co = c / (sign * r);
            double sum = 0;
            for (size_t i = 0; i < corners.size(); ++i) {
                const PointF p = cD + rotated(corners[i] - cN, si, co);
                sum += static_cast<double>(p.squareDistance(drawn[i]));
            }
            if (best < 0 || sum < best) {
                best = sum;
                sine = si;
                cosine = co;
            }
        }
    }
    // When r is zero or not finite the rotation stays the identity, leaving only the move of
    // centroid onto centroid.
    for (PointF& p : corners)
        p = cD + rotated(p - cN, sine, cosine);
}

} // namespace SShape
} // namespace Recognition
} // namespace Vek
