/*
 * Grades three-corner figures as equilateral, right-angled, isosceles or plain triangles. Each
 * special analyzer tests angles or sides, reorders the corners into the layout its adjustVertexes
 * expects, and stores a score from the polygon scoring helpers. It then replaces the corners with
 * its ideal triangle fitted onto the drawing. The stored score becomes the relevance factor, so it
 * reflects the candidate last accepted.
 */
#include "recognition/analysis/sshape/TriangleAnalyzers.h"

#include <cmath>

#include "recognition/analysis/sshape/PolygonGeometry.h"
#include "recognition/analysis/sshape/PolygonScores.h"

namespace Vek {
namespace Recognition {
namespace SShape {

namespace {

const float COS_80 = 0.17364822f;
const float COS_40 = 0.76604444f;
const float COS_70 = 0.34202015f;
const float COS_85 = 0.08715574f;
const float ANGLE_20 = 0.34906584f;

class EquilateralTriangleAnalyzer : public SingleVertexAnalyzer, public SmartLines::IVertexesAdjuster {
public:
    float relevanceFactor() const override { return score * 1.08f; }

    bool accept(SShapeContext& c) override
    {
        if (c.vertexCount() != 3)
            return false;
        // Only sides 0 and 1 are tested. A perimeter of 33 gives a third of 11 and a tolerance of
        // 2, so sides from 9 to 13 pass.
        const float third = c.perimeter() / 3;
        for (int i = 0; i < 2; ++i) {
            if (!(std::fabs(c.sideLength(i) - third) <= third / 5.5f))
                return false;
            // The magnitude is tested, so an angle's supplement passes as well as the angle
            // itself.
            const float k = std::fabs(c.angleCos(i));
            if (!(k > COS_80 && k < COS_40))
                return false;
        }
        score = equilateralScore(c);
        c.setType(Triangle_Equilateral);
        applyAdjuster(c, *this, true);
        return true;
    }

    PointFVector adjustVertexes(const SShapeContext& c) const override
    {
        const float side = c.perimeter() / 3;
        // The base is centred on the midpoint of side 0 with a third of the perimeter as its
        // length, and the apex goes out from that midpoint along n, turned toward vertex 2's side.
        const PointF m = (c.vertex(0) + c.vertex(1)) * 0.5f;
        const PointF u = unitVector(c.vertex(0) - m);
        const PointF n = normalToward(u, c.vertex(2) - m);
        return {m + u * (side / 2), m - u * (side / 2), m + n * (side * 0.8660254f)};
    }

private:
    float score = 1.0f;
};

class RightAngleTriangleAnalyzer : public SingleVertexAnalyzer, public SmartLines::IVertexesAdjuster {
public:
    float relevanceFactor() const override { return score; }
    float minRelevance() const override { return 0.45f; }

    bool accept(SShapeContext& c) override
    {
        if (c.vertexCount() != 3)
            return false;
        // The corner with the smallest |cos| is the one nearest a right angle.
        int best = 0;
        for (int i = 1; i < 3; ++i) {
            if (std::fabs(c.angleCos(i)) < std::fabs(c.angleCos(best)))
                best = i;
        }
        if (!(std::fabs(c.angleCos(best)) < (strictRightAngle ? COS_85 : COS_70)))
            return false;
        // The right corner moves to index 2 and the cyclic order is kept: with best = 0, the order
        // becomes v1, v2, v0.
        c.setVertices({c.vertex(best + 1), c.vertex(best + 2), c.vertex(best)});
        score = rightTriangleScore(c);
        c.setType(Triangle_RightAngled);
        applyAdjuster(c, *this, true);
        return true;
    }

    PointFVector adjustVertexes(const SShapeContext& c) const override
    {
        const PointF v0 = c.vertex(0);
        const PointF v2 = c.vertex(2);
        // Vertex 1 is rebuilt at vertex 2, perpendicular to v0–v2 and at the drawn length of side
        // 1, so the right angle sits exactly at vertex 2.
        const PointF n = normalToward(unitVector(v2 - v0), c.vertex(1) - v2);
        return {v0, v2 + n * c.sideLength(1), v2};
    }

private:
    float score = 1.0f;
    bool strictRightAngle = false;
};

class IsoscelesTriangleAnalyzer : public SingleVertexAnalyzer, public SmartLines::IVertexesAdjuster {
public:
    float relevanceFactor() const override { return score; }

    bool accept(SShapeContext& c) override
    {
        if (c.vertexCount() != 3)
            return false;
        float angles[3];
        for (int i = 0; i < 3; ++i)
            angles[i] = std::acos(clampCos(c.angleCos(i)));
        // a is the first corner of the neighbouring pair whose angles differ least. Angles of 50°,
        // 80° and 50° give differences of 30°, 30° and 0°, so a = 2.
        int a = -1;
        float smallest = 0;
        for (int i = 0; i < 3; ++i) {
            const float d = std::fabs(angles[i] - angles[(i + 1) % 3]);
            if (a < 0 || d < smallest) {
                a = i;
                smallest = d;
            }
        }
        if (!(smallest < ANGLE_20))
            return false;
        // The pair becomes corners 0 and 1, leaving the apex at index 2.
        c.rotateVertices(a);
        score = isoscelesScore(c);
        c.setType(Triangle_Isosceles);
        applyAdjuster(c, *this, true);
        return true;
    }

    PointFVector adjustVertexes(const SShapeContext& c) const override
    {
        const PointF apex = c.vertex(2);
        // Both legs take their mean length, and the base corners slide along their drawn
        // directions from the apex.
        const float leg = (c.sideLength(1) + c.sideLength(2)) / 2;
        return {apex + unitVector(c.vertex(0) - apex) * leg, apex + unitVector(c.vertex(1) - apex) * leg, apex};
    }

private:
    float score = 1.0f;
};

// Any three corners; the low factor lets a better-fitting special triangle win.
class ScaleneTriangle : public SingleVertexAnalyzer {
public:
    float relevanceFactor() const override { return 0.85f; }
    float minRelevance() const override { return 0.5f; }

    // Sets the type without checking the corner count or shape.
    bool accept(SShapeContext& c) override
    {
        c.setType(Triangle);
        return true;
    }
};

} // namespace

// Each call builds fresh instances, so the stored scores are not shared between vectors.
SingleVertexAnalyzerVector makeTriangleAnalyzers()
{
    return {std::make_shared<EquilateralTriangleAnalyzer>(), std::make_shared<RightAngleTriangleAnalyzer>(),
            std::make_shared<IsoscelesTriangleAnalyzer>(), std::make_shared<ScaleneTriangle>()};
}

} // namespace SShape
} // namespace Recognition
} // namespace Vek
