/*
 * Seven analyzers try to read a four-corner outline as one named quadrilateral. Each accept() runs
 * its own tests on the SShapeContext, may reorder the corners into the layout its adjustVertexes
 * expects, sets the type, and hands itself to applyAdjuster as the IVertexesAdjuster that redraws
 * the ideal shape. Four of them also compute a score in accept that relevanceFactor later reads,
 * so accept must run first for that answer to belong to the current outline. The shared tests come
 * from QuadrilateralTests, and makeQuadrilateralAnalyzers builds a fresh set of all seven.
 */
#include "recognition/analysis/sshape/QuadrilateralAnalyzers.h"

#include <cmath>

#include "geometry/Constants.h"
#include "recognition/analysis/sshape/PolygonGeometry.h"
#include "recognition/analysis/sshape/PolygonScores.h"
#include "recognition/analysis/sshape/QuadrilateralTests.h"
#include "recognition/analysis/sshape/RectangleAdjustment.h"

namespace Vek {
namespace Recognition {
namespace SShape {

namespace {

// 0.173 is about cos 80°: every parallelogram corner must be more than about 10° off square, so
// outlines with near-right corners fail here.
const float PARALLELOGRAM_MIN_COS = 0.173f;
const float PARALLELOGRAM_SIDES_COS = -0.94f;
const float RIGHT_TRAPEZIUM_COS = 0.34f;
const float ISOSCELES_LEGS_FACTOR = 0.7f;
const float DIAMOND_AXIS_ANGLE = 0.43633232f;
const float DIAMOND_ANGLE_SUM = 0.6108652f;
const float DIAMOND_PARALLEL_COS = 0.8910065f;

// The first readable turn fixes the sign and each later one must match it, so a single reversed or
// zero turn among the four fails the whole outline.
bool sameTurnEverywhere(const SShapeContext& c)
{
    int sign = 0;
    for (int i = 0; i < 4; ++i) {
        const float s = c.turnSine(i);
        if (!(s != 0))
            return false;  // straight, degenerate or NaN
        const int here = s > 0 ? 1 : -1;
        if (sign != 0 && here != sign)
            return false;
        sign = here;
    }
    return true;
}

class ParallelogramAnalyzer : public SingleVertexAnalyzer, public SmartLines::IVertexesAdjuster {
public:
    // This analyzer overrides the minimum relevance instead of scaling by a score, as the other
    // six analyzers here do.
    float minRelevance() const override { return 0.65f; }

    bool accept(SShapeContext& c) override
    {
        // Both diagonals, v(0)–v(2) and v(1)–v(3), must cross strictly inside each other, which
        // rejects self-crossing corner orders.
        if (!oppositeSidesBalanced(c) || !properlyCross(c.vertex(0), c.vertex(2), c.vertex(1), c.vertex(3)))
            return false;
        for (int i = 0; i < 4; ++i) {
            if (!(std::fabs(c.angleCos(i)) > PARALLELOGRAM_MIN_COS))
                return false;
        }
        // Sides k and k + 2 run in opposite directions round the outline, so parallel opposite
        // sides give a cosine near −1; −0.94 allows about 20° of tilt.
        for (int k = 0; k < 2; ++k) {
            if (!(cosBetween(c.vertex(k + 1) - c.vertex(k), c.vertex(k + 3) - c.vertex(k + 2)) <=
                  PARALLELOGRAM_SIDES_COS))
                return false;
        }
        c.setType(Parallelogram);
        applyAdjuster(c, *this, true);
        return true;
    }

    // Each new side is the mean of a pair of opposite sides, the second one reversed so both point
    // the same way, and v(0) stays put. Example: v0 (0,0), v1 (10,0), v2 (12,5), v3 (1,6) give a =
    // (10.5,−0.5) and b = (1.5,5.5), so the new corners are (10.5,−0.5), (12,5) and (1.5,5.5).
    PointFVector adjustVertexes(const SShapeContext& c) const override
    {
        const PointF a = ((c.vertex(1) - c.vertex(0)) + (c.vertex(2) - c.vertex(3))) * 0.5f;
        const PointF b = ((c.vertex(2) - c.vertex(1)) + (c.vertex(3) - c.vertex(0))) * 0.5f;
        const PointF v1 = c.vertex(0) + a;
        const PointF v2 = v1 + b;
        return {c.vertex(0), v1, v2, v2 - a};
    }
};

class SquareAnalyzer : public SingleVertexAnalyzer, public SmartLines::IVertexesAdjuster {
public:
    // The score from the last successful accept, raised by 2%.
    float relevanceFactor() const override { return score * 1.02f; }

    bool accept(SShapeContext& c) override
    {
        if (!squareCorners(c))
            return false;
        // The score is set only after squareCorners passes, so a refusal leaves the previous score
        // in place.
        score = squareScore(c);
        c.setType(Square);
        applyAdjuster(c, *this, true);
        return true;
    }

    // Keeps v(0) and the direction of its first side, and builds a square whose side is a quarter
    // of the perimeter, with the second side along n taken against v(2) − v(0). For example, a
    // perimeter of 40 gives sides of 10.
    PointFVector adjustVertexes(const SShapeContext& c) const override
    {
        const float side = c.perimeter() / 4;
        const PointF u = unitVector(c.vertex(1) - c.vertex(0));
        const PointF n = normalToward(u, c.vertex(2) - c.vertex(0));
        const PointF v1 = c.vertex(0) + u * side;
        return {c.vertex(0), v1, v1 + n * side, c.vertex(0) + n * side};
    }

private:
    // Set by accept and read by relevanceFactor; it stays 1 until the first accept.
    float score = 1.0f;
};

class RectangleAnalyzer : public SingleVertexAnalyzer, public SmartLines::IVertexesAdjuster {
public:
    float relevanceFactor() const override { return score; }

    bool accept(SShapeContext& c) override
    {
        if (!rectangleCorners(c))
            return false;
        score = rectangleScore(c);
        c.setType(Rect);
        applyAdjuster(c, *this, true);
        return true;
    }

    PointFVector adjustVertexes(const SShapeContext& c) const override { return adjustRectangleVertexes(c); }

private:
    float score = 1.0f;
};

class TrapeziumAnalyzer : public SingleVertexAnalyzer, public SmartLines::IVertexesAdjuster {
public:
    float relevanceFactor() const override { return 0.8f; }

    bool accept(SShapeContext& c) override
    {
        // findParallelPair runs last because it rotates the corners. On success, v(1)→v(2) is the
        // longer base and v(3)→v(0) the shorter, which is the layout adjustVertexes relies on.
        if (c.vertexCount() != 4 || !sameTurnEverywhere(c) || !c.isConvex() || !findParallelPair(c))
            return false;
        c.setType(Trapezium);
        applyAdjuster(c, *this, true);
        return true;
    }

    PointFVector adjustVertexes(const SShapeContext& c) const override
    {
        // Replaces v(3) so that the shorter base runs from v(0) parallel to the longer one while
        // keeping its drawn length. A zero or NaN base returns the corners unchanged. Example:
        // bases of 10 and 6 put v(3) at v(0) + 0.6 × (v(2) − v(1)).
        const PointF base = c.vertex(2) - c.vertex(1);
        const float longer = std::sqrt(base.dot(base));
        if (!(longer > 0))
            return c.getVertices();
        const float shorter = c.vertex(3).distanceTo(c.vertex(0));
        return {c.vertex(0), c.vertex(1), c.vertex(2), c.vertex(0) + base * (shorter / longer)};
    }
};

class RightAngledTrapeziumAnalyzer : public SingleVertexAnalyzer, public SmartLines::IVertexesAdjuster {
public:
    float relevanceFactor() const override { return score * 0.903f; }

    bool accept(SShapeContext& c) override
    {
        if (c.vertexCount() != 4 || !c.isConvex() || !findParallelPair(c))
            return false;
        // At least one corner must have |cos| of at most 0.34 (within about 20° of square), or the
        // outline is refused.
        bool allOblique = true;
        for (int i = 0; i < 4; ++i)
            allOblique = allOblique && std::fabs(c.angleCos(i)) > RIGHT_TRAPEZIUM_COS;
        if (allOblique)
            return false;
        // Reversing keeps v(1)→v(2) on the longer base and v(3)→v(0) on the shorter, but swaps the
        // legs. Afterwards, corners 0 and 1 are the pair nearer square.
        if (std::fabs(c.angleCos(0)) + std::fabs(c.angleCos(1)) > std::fabs(c.angleCos(2)) + std::fabs(c.angleCos(3)))
            c.setVertices({c.vertex(3), c.vertex(2), c.vertex(1), c.vertex(0)});
        score = rightTrapeziumScore(c);
        c.setType(RightAngled_Trapezium);
        applyAdjuster(c, *this, true);
        return true;
    }

    PointFVector adjustVertexes(const SShapeContext& c) const override
    {
        const PointF v0 = c.vertex(0);
        const PointF v1 = c.vertex(1);
        const PointF v2 = c.vertex(2);
        const PointF v3 = c.vertex(3);
        // The shorter base is set parallel to the longer one, at the mean height of v(0) and v(3)
        // above line v(1)v(2), offset along n toward v(0)'s side.
        const PointF f0 = footOnLine(v0, v1, v2);
        const PointF f3 = footOnLine(v3, v1, v2);
        const float h = (v0.distanceTo(f0) + v3.distanceTo(f3)) / 2;
        const PointF n = normalToward(unitVector(v2 - v1), v0 - v1);
        PointF w0 = f0 + n * h;
        PointF w3 = f3 + n * h;
        // When f0 is closer to v(1) than v(3) is to its foot, w0 lands straight above v(1);
        // otherwise w3 lands straight above v(2). Example: v1 (0,0), v2 (10,0), v0 (1,4), v3 (6,6)
        // give h = 5, offset 1 < 6 and shift (−1,0), so w0 = (0,5) and w3 = (5,5).
        const PointF shift = f0.distanceTo(v1) < f3.distanceTo(v3) ? v1 - f0 : v2 - f3;
        w0 += shift;
        w3 += shift;
        return {w0, v1, v2, w3};
    }

private:
    float score = 1.0f;
};

class IsoscelesTrapeziumAnalyzer : public SingleVertexAnalyzer, public SmartLines::IVertexesAdjuster {
public:
    float relevanceFactor() const override { return 0.903f; }

    bool accept(SShapeContext& c) override
    {
        if (c.vertexCount() != 4 || !c.isConvex() || !findParallelPair(c))
            return false;
        // Both corners at the ends of the longer base need non-negative cosines. The legs
        // v(0)→v(1) and v(2)→v(3) must be within a factor of 0.7 of each other; for example, legs
        // of 5 and 3.4 fail because 3.4 < 3.5.
        if (!(c.angleCos(1) >= 0 && c.angleCos(2) >= 0))
            return false;
        const float s0 = c.sideLength(0);
        const float s2 = c.sideLength(2);
        if (!(s0 >= ISOSCELES_LEGS_FACTOR * s2 && s2 >= ISOSCELES_LEGS_FACTOR * s0))
            return false;
        // Shifting by one makes side 0 the longer base, side 2 the shorter, and sides 1 and 3 the
        // legs, as adjustVertexes reads them.
        c.rotateVertices(1);
        c.setType(Isosceles_Trapezium);
        applyAdjuster(c, *this, true);
        return true;
    }

    PointFVector adjustVertexes(const SShapeContext& c) const override
    {
        // Rebuilds from v(0) and v(1). The base angle e comes from the bases' overhang and the
        // mean leg; v(3) lies one leg from v(0) at angle e, and v(2) = v(3) + the short base
        // parallel to d. Example: a = 10, b = 4 and leg = 5 give cos e = 0.6, e ≈ 53.13° and a
        // height of 4, with v(3) 3 and v(2) 7 along the base.
        const float a = c.sideLength(0);
        const float b = c.sideLength(2);
        const float leg = (c.sideLength(1) + c.sideLength(3)) / 2;
        if (!(a > 0) || !(leg > 0))
            return c.getVertices();
        // Bases further apart than the legs can span still give a defined (flat) angle.
        float e = std::acos(clampCos((a - b) / 2 / leg));
        const PointF v0 = c.vertex(0);
        const PointF d = c.vertex(1) - v0;
        // The sign of e follows the side of d on which v(2) lies, so the legs turn toward the rest
        // of the outline.
        if (d.cross(c.vertex(2) - v0) < 0)
            e = -e;
        const PointF v3 = v0 + rotateBy(d * (leg / a), e);
        return {v0, c.vertex(1), v3 + d * (b / a), v3};
    }
};

class DiamondAnalyzer : public SingleVertexAnalyzer, public SmartLines::IVertexesAdjuster {
public:
    float relevanceFactor() const override { return score * 1.07f; }

    bool accept(SShapeContext& c) override
    {
        if (c.vertexCount() != 4)
            return false;
        // Sides 3 and 0 meet at v(0), and sides 1 and 2 meet at v(2). Each such pair may differ by
        // at most perimeter / 6.4; for example, a perimeter of 40 allows 6.25.
        const float q = c.perimeter() / 4 / 1.6f;
        if (!(std::fabs(c.sideLength(0) - c.sideLength(3)) <= q && std::fabs(c.sideLength(1) - c.sideLength(2)) <= q))
            return false;

        const PointF d1[2] = {c.vertex(0), c.vertex(2)};
        const PointF d2[2] = {c.vertex(1), c.vertex(3)};
        // Each diagonal needs distinct end points, and the two diagonals must cross strictly
        // inside each other.
        if (d1[0].compare(d1[1]) || d2[0].compare(d2[1]) || !properlyCross(d1[0], d1[1], d2[0], d2[1]))
            return false;

        bool horizontal1 = false;
        bool horizontal2 = false;
        float deviation1 = 0;
        float deviation2 = 0;
        if (!axisOf(d1[1] - d1[0], horizontal1, deviation1) || !axisOf(d2[1] - d2[0], horizontal2, deviation2))
            return false;
        // One diagonal must lie near horizontal and the other near vertical, and their two
        // deviations may sum to at most 0.611 rad (35°).
        if (horizontal1 == horizontal2 || !(deviation1 + deviation2 <= DIAMOND_ANGLE_SUM))
            return false;

        // Opposite sides must be parallel in either direction to within |cos| 0.891, about 27°.
        if (!(std::fabs(cosBetween(c.vertex(1) - c.vertex(0), c.vertex(3) - c.vertex(2))) >= DIAMOND_PARALLEL_COS &&
              std::fabs(cosBetween(c.vertex(2) - c.vertex(1), c.vertex(0) - c.vertex(3))) >= DIAMOND_PARALLEL_COS))
            return false;

        c.setType(Diamond);
        // The corners are reordered to: the horizontal diagonal's smaller-x end, the vertical
        // diagonal's smaller-y end, then the other two ends. This puts the horizontal diagonal at
        // v(0)–v(2), which adjustVertexes rebuilds along x.
        const PointF* h = horizontal1 ? d1 : d2;
        const PointF* v = horizontal1 ? d2 : d1;
        const bool leftFirst = h[0].x <= h[1].x;
        const bool topFirst = v[0].y <= v[1].y;
        c.setVertices({leftFirst ? h[0] : h[1], topFirst ? v[0] : v[1], leftFirst ? h[1] : h[0],
                       topFirst ? v[1] : v[0]});
        score = diamondScore(c);
        // align is false here, unlike every other analyzer in this file.
        applyAdjuster(c, *this, false);
        return true;
    }

    PointFVector adjustVertexes(const SShapeContext& c) const override
    {
        // Rebuilds an axis-aligned diamond round the centroid with the drawn diagonal lengths. For
        // example, diagonals of 12 and 8 put the corners at −6 and +6 in x and −4 and +4 in y from
        // the centroid.
        const PointF centre = c.centroid();
        const float half1 = c.vertex(2).distanceTo(c.vertex(0)) / 2;
        const float half2 = c.vertex(3).distanceTo(c.vertex(1)) / 2;
        return {centre - PointF(half1, 0), centre - PointF(0, half2), centre + PointF(half1, 0),
                centre + PointF(0, half2)};
    }

private:
    // Within the limit of horizontal (tested first) or of vertical; the deviation from that axis.
    static bool axisOf(const PointF& d, bool& horizontal, float& deviation)
    {
        // atan2 of absolute values lies in [0, π/2], so one angle serves both axes. Example:
        // (10,3) gives 0.291 rad, horizontal; (2,10) gives 1.373 rad, whose complement of 0.197
        // rad makes it vertical. A 45° direction fails both tests.
        const float fromHorizontal = std::atan2(std::fabs(d.y), std::fabs(d.x));
        if (fromHorizontal <= DIAMOND_AXIS_ANGLE) {
            horizontal = true;
            deviation = fromHorizontal;
            return true;
        }
        const float fromVertical = HALF_PI_F - fromHorizontal;
        if (fromVertical <= DIAMOND_AXIS_ANGLE) {
            horizontal = false;
            deviation = fromVertical;
            return true;
        }
        return false;
    }

    float score = 1.0f;
};

} // namespace

SingleVertexAnalyzerVector makeQuadrilateralAnalyzers()
{
    // Each call builds a new set, so scores are not shared between sets.
    return {std::make_shared<ParallelogramAnalyzer>(),        std::make_shared<SquareAnalyzer>(),
            std::make_shared<RectangleAnalyzer>(),            std::make_shared<TrapeziumAnalyzer>(),
            std::make_shared<RightAngledTrapeziumAnalyzer>(), std::make_shared<IsoscelesTrapeziumAnalyzer>(),
            std::make_shared<DiamondAnalyzer>()};
}

} // namespace SShape
} // namespace Recognition
} // namespace Vek
