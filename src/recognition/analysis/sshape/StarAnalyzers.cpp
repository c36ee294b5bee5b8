#include "recognition/analysis/sshape/StarAnalyzers.h"

#include <algorithm>
#include <cmath>

#include "geometry/Constants.h"
#include "recognition/algorithms/Convexity.h"
#include "recognition/analysis/sshape/PolygonGeometry.h"
#include "recognition/analysis/sshape/PolygonTerms.h"
#include "recognition/analysis/sshape/QuadrilateralTests.h"

namespace Vek {
namespace Recognition {
namespace SShape {

namespace {

const float PENTAGRAM_MIN_TIP_COS = 0.42261824f;  // a tip no wider than 65°
const float PENTAGRAM_MAX_TIP_COS = 0.9659258f;   // nor sharper than 15°
const float PENTAGRAM_ANGLE_SUM_TOLERANCE = 0.17453292f;  // 10°: the tips of a star sum to π
const float PENTAGRAM_RADIUS_SPREAD = 0.55f;      // tips this far (× mean) from the mean radius
// The sides of a pentagram that cross each other (side i runs from corner i to i + 1).
const int PENTAGRAM_CROSSINGS[5][2] = {{0, 2}, {0, 3}, {1, 3}, {1, 4}, {2, 4}};

// Opposite corners of a four-pointed star lie across the centre: the angle between
// their directions from the centre is at least 135°.
const float STAR4_ACROSS_COS = -0.70710678f;

const float STAR5_MAX_SIDE_VARIATION = 0.6f;   // the tips' pentagon is roughly regular
const float STAR5_MIN_SIDE_RATIO = 0.2f;
const float STAR5_RADIAL_FACTOR = 0.25f;       // tips within this × figure size of the mean radius
const float STAR5_MIN_SIDE_SUM_RATIO = 0.66f;  // the two sides of the points are about as long
const float STAR5_SECTOR = 1.2566371f;         // 72°: one tip per fifth of the turn

// Signs of the turns at every corner (in × out); false when a turn is straight or undefined.
bool turnsAlternate(const SShapeContext& c)
{
    const int n = static_cast<int>(c.vertexCount());
    int previous = 0;
    for (int i = 0; i < n; ++i) {
        const float t = (c.vertex(i) - c.vertex(i - 1)).cross(c.vertex(i + 1) - c.vertex(i));
        if (!(t != 0))
            return false;
        const int sign = t > 0 ? 1 : -1;
        if (sign == previous)
            return false;
        previous = sign;
    }
    // With an even count the last turn and the first differ as well.
    return n % 2 == 0;
}

float meanDistance(const SShapeContext& c, const PointF& centre, int first, int step)
{
    double sum = 0;
    int count = 0;
    for (int i = first; i < static_cast<int>(c.vertexCount()); i += step, ++count)
        sum += c.vertex(i).distanceTo(centre);
    return count ? static_cast<float>(sum / count) : 0.0f;
}

class PentagonStarAnalyzer : public SingleVertexAnalyzer, public SmartLines::IVertexesAdjuster {
public:
    float minRelevance() const override { return 0.2f; }

    bool accept(SShapeContext& c) override
    {
        if (c.vertexCount() != 5)
            return false;
        float angleSum = 0;
        for (int i = 0; i < 5; ++i) {
            const float cosine = c.angleCos(i);
            if (!(cosine >= PENTAGRAM_MIN_TIP_COS && cosine <= PENTAGRAM_MAX_TIP_COS))
                return false;
            angleSum += std::acos(cosine);
        }
        c.clearMarks();
        c.setMark(angleSum);
        if (!(std::fabs(angleSum - PI_F) <= PENTAGRAM_ANGLE_SUM_TOLERANCE))
            return false;
        if (!tipsAtSimilarRadius(c))
            return false;
        for (const auto& pair : PENTAGRAM_CROSSINGS) {
            if (!properlyCross(c.vertex(pair[0]), c.vertex(pair[0] + 1), c.vertex(pair[1]), c.vertex(pair[1] + 1)))
                return false;
        }
        c.setType(Pentagram);
        return adjustOrRefuse(c, *this, true);
    }

    PointFVector adjustVertexes(const SShapeContext& c) const override
    {
        if (c.vertexCount() != 5)
            return c.getVertices();
        const PointF centre = c.centroid();
        const float radius = meanDistance(c, centre, 0, 1);
        const PointF u = unitVector(c.vertex(0) - centre);
        // A first tip on the centre gives no direction to start the star from.
        if (!(u.dot(u) > 0))
            return PointFVector();
        const float d = (c.vertex(0) - centre).cross(c.vertex(1) - centre) < 0 ? -1.0f : 1.0f;
        PointFVector star;
        PointF tip = u * radius;
        for (int k = 0; k < 5; ++k) {
            star.push_back(centre + tip);
            tip = rotateBy(tip, d * 2 * (TWO_PI_F / 5));
        }
        return finiteOrNothing(star);
    }

private:
    static bool tipsAtSimilarRadius(const SShapeContext& c)
    {
        const PointF centre = c.centroid();
        const float g = meanDistance(c, centre, 0, 1);
        float lo = c.vertex(0).distanceTo(centre), hi = lo;
        for (int i = 1; i < 5; ++i) {
            lo = std::min(lo, c.vertex(i).distanceTo(centre));
            hi = std::max(hi, c.vertex(i).distanceTo(centre));
        }
        return hi - g <= PENTAGRAM_RADIUS_SPREAD * g && g - lo <= PENTAGRAM_RADIUS_SPREAD * g;
    }
};

class EightStarAnalyzer : public SingleVertexAnalyzer, public SmartLines::IVertexesAdjuster {
public:
    float minRelevance() const override { return 0.35f; }

    bool accept(SShapeContext& c) override
    {
        if (c.vertexCount() != 8 || !turnsAlternate(c))
            return false;
        if (!c.isConvexAt(0))
            c.rotateVertices(1);
        const PointF centre = c.centroid();
        for (int i = 0; i < 4; ++i) {
            if (!(cosBetween(c.vertex(i) - centre, c.vertex(i + 4) - centre) <= STAR4_ACROSS_COS))
                return false;
        }
        // Orientation: the tips are the four corners farther from the centre.
        if (meanDistance(c, centre, 1, 2) > meanDistance(c, centre, 0, 2))
            c.rotateVertices(1);
        c.setType(Star4);
        return adjustOrRefuse(c, *this, true);
    }

    PointFVector adjustVertexes(const SShapeContext& c) const override
    {
        if (c.vertexCount() != 8)
            return c.getVertices();
        const PointF centre = c.centroid();
        const float outer = meanDistance(c, centre, 0, 2);
        const float inner = meanDistance(c, centre, 1, 2);
        PointF u = unitVector(c.vertex(0) - centre);
        if (!(u.dot(u) > 0))
            u = PointF(0, 1);
        const PointF tip = u * outer;
        const PointF notch = rotateBy(u * inner, PI_F / 4);
        PointFVector star;
        for (int k = 0; k < 4; ++k) {
            star.push_back(centre + rotateBy(tip, k * HALF_PI_F));
            star.push_back(centre + rotateBy(notch, k * HALF_PI_F));
        }
        if (!RecognitionAlgorithms::isCounterClockwise(c.getVertices())) {
            std::reverse(star.begin(), star.end());
            std::rotate(star.begin(), star.end() - 1, star.end());
        }
        return finiteOrNothing(star);
    }
};

class EquilateralStarAnalyzer : public SingleVertexAnalyzer, public SmartLines::IVertexesAdjuster {
public:
    float minRelevance() const override { return 0.5f; }

    bool accept(SShapeContext& c) override
    {
        if (c.vertexCount() != 10 || !turnsAlternate(c))
            return false;
        const PointF centre = c.centroid();
        const int tips = tipParity(c, centre);
        PointFVector tipCorners;
        for (int i = tips; i < 10; i += 2)
            tipCorners.push_back(c.vertex(i));
        if (!tipsSpreadAround(tipCorners, centre))
            return false;
        float variation = 0, ratio = 0;
        if (!sideSpread(tipCorners, variation, ratio) || !(variation <= STAR5_MAX_SIDE_VARIATION) ||
            !(ratio >= STAR5_MIN_SIDE_RATIO))
            return false;
        if (!radiallyRegular(tipCorners, STAR5_RADIAL_FACTOR * figureSize(c)))
            return false;
        if (!pointsSymmetric(c, tips))
            return false;
        c.setType(Star5);
        return adjustOrRefuse(c, *this, true);
    }

    PointFVector adjustVertexes(const SShapeContext& c) const override
    {
        if (c.vertexCount() != 10)
            return c.getVertices();
        const PointF centre = c.centroid();
        const int tips = tipParity(c, centre);
        const float f = meanDistance(c, centre, tips, 2);
        const float e = meanDistance(c, centre, 1 - tips, 2);
        const PointF reference = c.vertex(tips == 0 ? 2 : 1) - centre;
        const float d = std::sqrt(reference.dot(reference));
        if (!(d > 0) || !(e > 0) || !(f > 0))
            return c.getVertices();
        const float s = (c.vertex(0) - centre).cross(c.vertex(2) - centre) < 0 ? -1.0f : 1.0f;
        PointFVector star;
        star.push_back(reference * (f / d));
        star.push_back(rotateBy(star[0] * (e / f), s * STAR5_SECTOR / 2));
        for (int k = 2; k < 10; ++k)
            star.push_back(rotateBy(star[size_t(k - 2)], s * STAR5_SECTOR));
        for (PointF& p : star)
            p += centre;
        // With the tips at the odd corners the ideal star starts one place later, so
        // that tips face tips when it is fitted onto the drawing.
        if (tips == 1)
            std::rotate(star.begin(), star.end() - 1, star.end());
        return finiteOrNothing(star);
    }

private:
    // 0 when the even corners are the tips, 1 when the odd ones are.
    static int tipParity(const SShapeContext& c, const PointF& centre)
    {
        return c.vertex(0).distanceTo(centre) > c.vertex(1).distanceTo(centre) ? 0 : 1;
    }

    // Each tip in its own fifth of the turn about the centre, counted from the first.
    static bool tipsSpreadAround(const PointFVector& tips, const PointF& centre)
    {
        bool taken[5] = {false, false, false, false, false};
        const PointF first = tips[0] - centre;
        for (const PointF& t : tips) {
            const PointF v = t - centre;
            const float angle = std::atan2(first.cross(v), first.dot(v));
            if (!std::isfinite(angle))
                return false;
            int sector = static_cast<int>(std::lround(angle / STAR5_SECTOR)) % 5;
            if (sector < 0)
                sector += 5;
            if (taken[sector])
                return false;
            taken[sector] = true;
        }
        return true;
    }

    // The sides leaving the tips against the sides reaching them: a star whose points
    // lean one way has one set much longer than the other. (Distances from the centre
    // cannot be meant: a regular star's inner radius is 0.38 of its outer one.)
    static bool pointsSymmetric(const SShapeContext& c, int tips)
    {
        double leaving = 0, reaching = 0;
        for (int i = tips; i < 10; i += 2) {
            leaving += c.sideLength(i);
            reaching += c.sideLength(i - 1);
        }
        const double smaller = std::min(leaving, reaching), larger = std::max(leaving, reaching);
        return larger > 0 && smaller / larger >= STAR5_MIN_SIDE_SUM_RATIO;
    }
};

} // namespace

SingleVertexAnalyzerPtr makePentagonStarAnalyzer() { return std::make_shared<PentagonStarAnalyzer>(); }
SingleVertexAnalyzerPtr makeEightStarAnalyzer() { return std::make_shared<EightStarAnalyzer>(); }
SingleVertexAnalyzerPtr makeEquilateralStarAnalyzer() { return std::make_shared<EquilateralStarAnalyzer>(); }

} // namespace SShape
} // namespace Recognition
} // namespace Vek
