/*
 * Recognizes two six-corner shapes and idealizes them. The L analyzer needs exactly one corner
 * turning against the rest, corners near square and sides running two ways only. It rotates that
 * concave corner to index 0 and rebuilds the L with square arms. The hexagon analyzer needs a
 * convex, unpinched figure with even sides and corners near one radius. It stores the corner
 * nearest that radius in m_start, and fitRegularPolygon builds the regular hexagon from it. Both
 * set the type before adjustOrRefuse, which accepts the figure only if the adjusted corners come
 * back finite.
 */
#include "recognition/analysis/sshape/HexagonAnalyzers.h"

#include <cmath>

#include "geometry/Constants.h"
#include "recognition/algorithms/Convexity.h"
#include "recognition/analysis/sshape/PolygonGeometry.h"
#include "recognition/analysis/sshape/PolygonTerms.h"
#include "recognition/properties/FinitePoints.h"

namespace Vek {
namespace Recognition {
namespace SShape {

namespace {

const float L_MAX_COS = 0.63f;          // no corner of an L further than about 39° from square
const float L_LOOSE_COS = 0.32f;        // ... and at most three further than about 19°
const int L_MAX_LOOSE = 3;
const float L_PARALLEL_COS = 0.9063078f;  // cos 25°: sides of an L run two ways only
const int L_MAX_NOT_PARALLEL = 2;
// Side pairs of an L that run the same way (side i from corner a + i).
const int L_PARALLEL_PAIRS[6][2] = {{0, 2}, {0, 4}, {2, 4}, {1, 3}, {1, 5}, {3, 5}};

const float HEXAGON_WAIST = 0.45f;        // across the middle at least this × the longest diagonal
const float HEXAGON_MAX_VARIATION = 0.64f;  // side lengths' deviation / mean
// The shortest side divided by the longest must exceed this.
const float HEXAGON_MIN_SIDE_RATIO = 0.41f;
const float HEXAGON_RADIAL_FACTOR = 0.15f;  // corners within this × figure size of the mean radius

class HalfPlusAnalyzer : public SingleVertexAnalyzer, public SmartLines::IVertexesAdjuster {
public:
    float minRelevance() const override { return 0.6f; }

    bool accept(SShapeContext& c) override
    {
        const IndexVector minority = minorityCorners(c);
        if (c.vertexCount() != 6 || minority.size() != 1)
            return false;
        const int a = minority[0];
        if (!cornersNearSquare(c, L_MAX_COS, L_LOOSE_COS, L_MAX_LOOSE))
            return false;
        int notParallel = 0;
        // Each pair holds two sides of one direction group, and in an L these run opposite ways,
        // so the absolute cosine is tested. A zero-length side gives cosine 0 and counts as not
        // parallel.
        for (const auto& pair : L_PARALLEL_PAIRS) {
            const PointF s = c.vertex(a + pair[0] + 1) - c.vertex(a + pair[0]);
            const PointF t = c.vertex(a + pair[1] + 1) - c.vertex(a + pair[1]);
            if (!(std::fabs(cosBetween(s, t)) >= L_PARALLEL_COS))
                ++notParallel;
        }
        if (notParallel > L_MAX_NOT_PARALLEL)
            return false;
        // adjustVertexes relies on the concave corner being corner 0.
        c.rotateVertices(a);
        c.setType(LShape);
        return adjustOrRefuse(c, *this, true);
    }

    // Corner 0 is the inner corner; the arms are squared and their lengths balanced.
    PointFVector adjustVertexes(const SShapeContext& c) const override
    {
        if (c.vertexCount() != 6)
            return c.getVertices();
        const PointF u = unitVector(c.vertex(1) - c.vertex(0));
        const PointF n = normalToward(u, c.vertex(5) - c.vertex(0));
        const float e = c.sideLength(0), f = c.sideLength(4), d = c.sideLength(2);
        const float cc = c.sideLength(5), b = c.sideLength(1), a = c.sideLength(3);
        // Zero-length arm pairs leave nothing to scale: no L can be built.
        if (!(u.dot(u) > 0) || !(e + f > 0) || !(b + cc > 0))
            return PointFVector();
        // Scales the two short sides along u so that their sum becomes the mean of that sum and
        // the long side d. With e = 3, f = 1 and d = 5, kU = 4.5 / 4 = 1.125, giving sides 3.375
        // and 1.125, which sum to 4.5. kN does the same for b and cc against a.
        const float kU = (d + e + f) / 2 / (e + f);
        const float kN = (a + b + cc) / 2 / (b + cc);
        const PointF v1 = c.vertex(0) + u * (e * kU);
        const PointF v5 = c.vertex(0) + n * (cc * kN);
        // Working from corner 0, the arm ends v1 and v5 come first, then v2 and v4 across each
        // arm, then the outer corner v3. The outer sides thus equal the sums of the scaled inner
        // ones, and every corner is square because n is perpendicular to u.
        const PointF v2 = v1 - n * (b * kN);
        const PointF v4 = v5 - u * (f * kU);
        const PointF v3 = v2 - u * ((e + f) * kU);
        return finiteOrNothing({c.vertex(0), v1, v2, v3, v4, v5});
    }
};

class EquilateralHexagonAnalyzer : public SingleVertexAnalyzer, public SmartLines::IVertexesAdjuster {
public:
    float relevanceFactor() const override { return 1.16f; }

    bool accept(SShapeContext& c) override
    {
        if (c.vertexCount() != 6 || !c.isConvex() || !wideAcross(c))
            return false;
        float variation = 0, ratio = 0;
        if (!sideSpread(c.getVertices(), variation, ratio) || !(variation < HEXAGON_MAX_VARIATION) ||
            !(ratio > HEXAGON_MIN_SIDE_RATIO))
            return false;
        int closest = 0;
        // closest is the corner whose distance from the centroid is nearest the mean radius; it
        // anchors the fitted hexagon.
        if (!radiallyRegular(c.getVertices(), HEXAGON_RADIAL_FACTOR * figureSize(c), &closest))
            return false;
        // adjustVertexes reads m_start, so it must be set before adjustOrRefuse. No rotation
        // happens in this analyzer, so the index refers to the drawn order.
        m_start = closest;
        c.setType(Hexagon);
        return adjustOrRefuse(c, *this, true);
    }

    PointFVector adjustVertexes(const SShapeContext& c) const override
    {
        if (c.vertexCount() != 6)
            return c.getVertices();
        return fitRegularPolygon(c.getVertices(), static_cast<size_t>(m_start) % 6);
    }

private:
    // When the two farthest corners are opposite, the figure is not pinched between them.
    static bool wideAcross(const SShapeContext& c)
    {
        int bi = 0, bj = 1;
        // Starting at −1 means the first pair is always taken. A later pair replaces it only when
        // strictly farther, so ties keep the earliest pair.
        float farthest = -1;
        for (int i = 0; i < 6; ++i) {
            for (int j = i + 1; j < 6; ++j) {
                const float d = c.vertex(i).distanceTo(c.vertex(j));
                if (d > farthest) {
                    farthest = d;
                    bi = i;
                    bj = j;
                }
            }
        }
        if (bj != bi + 3)
            return true;
        // Averages the two chords that cut off the diagonal's end corners. A regular hexagon of
        // side 1 has chords of about 1.73 against a diagonal of 2, well above 0.45 × 2 = 0.9.
        const float across = (c.vertex(bi + 1).distanceTo(c.vertex(bi + 5)) +
                              c.vertex(bi + 2).distanceTo(c.vertex(bi + 4))) / 2;
        return across > HEXAGON_WAIST * farthest;
    }

    int m_start = 0;
};

} // namespace

PointFVector fitRegularPolygon(const PointFVector& corners, size_t start)
{
    const size_t n = corners.size();
    if (n < 3 || start >= n || !allPointsFinite(corners))
        return PointFVector();
    const PointF centre = meanPoint(corners);
    double radius = 0;
    for (const PointF& p : corners)
        radius += p.distanceTo(centre);
    radius /= double(n);
    const PointF u = unitVector(corners[start] - centre);
    if (!(u.dot(u) > 0))
        return PointFVector();
    // The sign follows the drawn winding, so the fitted corners go round the centre in the drawn
    // order.
    const float step = (RecognitionAlgorithms::isCounterClockwise(corners) ? 1.0f : -1.0f) * TWO_PI_F / float(n);
    PointFVector fitted(n);
    // Corner start lands on its own ray, and corner start + k lands k steps further on. For six
    // counter-clockwise corners with start 2, fitted[3] is 60° on and fitted[1] is 300° on.
    for (size_t k = 0; k < n; ++k)
        fitted[(start + k) % n] = centre + rotateBy(u * float(radius), step * float(k));
    return finiteOrNothing(fitted);
}

SingleVertexAnalyzerPtr makeHalfPlusAnalyzer() { return std::make_shared<HalfPlusAnalyzer>(); }
SingleVertexAnalyzerPtr makeEquilateralHexagonAnalyzer() { return std::make_shared<EquilateralHexagonAnalyzer>(); }

} // namespace SShape
} // namespace Recognition
} // namespace Vek
