#include "recognition/analysis/sshape/PentagonAnalyzers.h"

#include <algorithm>
#include <cmath>

#include "geometry/Constants.h"
#include "recognition/analysis/sshape/PolygonGeometry.h"
#include "recognition/analysis/sshape/PolygonTerms.h"

namespace Vek {
namespace Recognition {
namespace SShape {

namespace {

const float FLAG_SIDE_COS = 0.45f;          // the far corners about square
const float FLAG_NOTCH_MIN_COS = -0.7f;     // the notch no flatter than about 134°
const float FLAG_BALANCE = 0.5f;            // paired sides within a factor 2
const float FLAG_MIN_NOTCH_DEPTH = 0.1f;    // a notch shallower than this × the height is no notch

const float PENTAGON_BASE_ANGLE = 0.34906584f;  // 20°: the base corners about square
const float PENTAGON_MAX_APEX = 2.6179938f;     // 150°: a flatter apex is no roof
const float PENTAGON_BALANCE = 0.45f;           // walls alike, roof sides alike

// min / max of two lengths; 0 when both are 0 (refused by every ratio test).
float ratio(float a, float b)
{
    const float larger = std::max(a, b);
    return larger > 0 ? std::min(a, b) / larger : 0.0f;
}

class FlagAnalyzer : public SingleVertexAnalyzer, public SmartLines::IVertexesAdjuster {
public:
    float minRelevance() const override { return 0.65f; }

    bool accept(SShapeContext& c) override
    {
        const IndexVector minority = minorityCorners(c);
        if (c.vertexCount() != 5 || minority.size() != 1)
            return false;
        const int a = minority[0];
        if (!(std::fabs(c.angleCos(a + 2)) <= FLAG_SIDE_COS && std::fabs(c.angleCos(a + 3)) <= FLAG_SIDE_COS &&
              c.angleCos(a) >= FLAG_NOTCH_MIN_COS))
            return false;
        const PointF notch = c.vertex(a);
        if (!(ratio(notch.distanceTo(c.vertex(a + 1)), notch.distanceTo(c.vertex(a + 4))) >= FLAG_BALANCE &&
              ratio(c.sideLength(a + 1), c.sideLength(a + 3)) >= FLAG_BALANCE))
            return false;
        if (!deepEnough(c.vertex(a + 1), notch, c.vertex(a + 4)))
            return false;
        c.rotateVertices((a + 2) % 5);
        c.setType(ConcaveFlag);
        return adjustOrRefuse(c, *this, true);
    }

    // Corners 0 and 1 are the far edge, 3 the notch.
    PointFVector adjustVertexes(const SShapeContext& c) const override
    {
        if (c.vertexCount() != 5)
            return c.getVertices();
        const PointF w = ((c.vertex(1) - c.vertex(0)) + (c.vertex(2) - c.vertex(4))) * 0.5f;
        const PointF l = ((c.vertex(2) - c.vertex(1)) + (c.vertex(4) - c.vertex(0))) * 0.5f;
        const float h = std::sqrt(l.dot(l));
        const PointF middle = c.vertex(0) + w * 0.5f;
        // The flag runs from its far edge's middle toward the notch; toward a corner of
        // the notched end it would come out sheared by half its width.
        const PointF u = unitVector(c.vertex(3) - middle);
        if (!(u.dot(u) > 0))
            return PointFVector();
        const float depth = c.vertex(3).distanceTo((c.vertex(0) + c.vertex(1)) * 0.5f);
        const PointF v1 = c.vertex(0) + w;
        const PointF v2 = v1 + u * h;
        return finiteOrNothing({c.vertex(0), v1, v2, middle + u * depth, v2 - w});
    }

private:
    // The notch's distance from the line joining its neighbours, per that line's length.
    static bool deepEnough(const PointF& before, const PointF& notch, const PointF& after)
    {
        const float height = before.distanceTo(after);
        // Neighbours on one point give no height to measure the depth against.
        if (!(height > 0))
            return false;
        return notch.distanceTo(footOnLine(notch, before, after)) / height >= FLAG_MIN_NOTCH_DEPTH;
    }
};

class PentagonAnalyzer : public SingleVertexAnalyzer, public SmartLines::IVertexesAdjuster {
public:
    float relevanceFactor() const override { return score * 0.98f; }
    float minRelevance() const override { return 0.55f; }

    bool accept(SShapeContext& c) override
    {
        if (c.vertexCount() != 5 || !minorityCorners(c).empty())
            return false;
        const int a = findBase(c);
        if (a < 0)
            return false;
        if (!(std::acos(clampCos(c.angleCos(a + 3))) <= PENTAGON_MAX_APEX))
            return false;
        if (!(ratio(c.sideLength(a + 1), c.sideLength(a + 4)) >= PENTAGON_BALANCE &&
              ratio(c.sideLength(a + 2), c.sideLength(a + 3)) >= PENTAGON_BALANCE))
            return false;
        c.rotateVertices(a);
        const float squares = c.angleCos(0) * c.angleCos(0) + c.angleCos(1) * c.angleCos(1) +
                              c.angleCos(3) * c.angleCos(3);
        const float spread = 0.33f * squares;
        score = 1.06f - 5 * spread * spread;
        c.setType(Pentagon);
        return adjustOrRefuse(c, *this, true);
    }

    // Corners 0 and 1 are the base, 3 the apex.
    PointFVector adjustVertexes(const SShapeContext& c) const override
    {
        if (c.vertexCount() != 5)
            return c.getVertices();
        const float wall = (c.vertex(1).distanceTo(c.vertex(2)) + c.vertex(0).distanceTo(c.vertex(4))) / 2;
        const PointF foot = footOnLine(c.vertex(3), c.vertex(0), c.vertex(1));
        const PointF u = unitVector(c.vertex(3) - foot);
        // An apex on the base line gives the walls no direction to rise in.
        if (!(u.dot(u) > 0))
            return PointFVector();
        const float apex = c.vertex(3).distanceTo(foot);
        return finiteOrNothing({c.vertex(0), c.vertex(1), c.vertex(1) + u * wall,
                                (c.vertex(0) + c.vertex(1)) * 0.5f + u * apex, c.vertex(0) + u * wall});
    }

private:
    // The neighbouring pair of about square corners whose worse corner is best; −1 for none.
    static int findBase(const SShapeContext& c)
    {
        int best = -1;
        float bestDeviation = 0;
        for (int a = 0; a < 5; ++a) {
            const float d0 = std::fabs(std::acos(clampCos(c.angleCos(a))) - HALF_PI_F);
            const float d1 = std::fabs(std::acos(clampCos(c.angleCos(a + 1))) - HALF_PI_F);
            if (!(d0 < PENTAGON_BASE_ANGLE && d1 < PENTAGON_BASE_ANGLE))
                continue;
            const float worse = std::max(d0, d1);
            if (best < 0 || worse < bestDeviation) {
                best = a;
                bestDeviation = worse;
            }
        }
        return best;
    }

    float score = 1.0f;
};

} // namespace

SingleVertexAnalyzerPtr makeFlagAnalyzer() { return std::make_shared<FlagAnalyzer>(); }
SingleVertexAnalyzerPtr makePentagonAnalyzer() { return std::make_shared<PentagonAnalyzer>(); }

} // namespace SShape
} // namespace Recognition
} // namespace Vek
