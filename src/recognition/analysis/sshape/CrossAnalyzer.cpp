#include "recognition/analysis/sshape/CrossAnalyzer.h"

#include <algorithm>
#include <cmath>

#include "geometry/Constants.h"
#include "recognition/algorithms/Convexity.h"
#include "recognition/analysis/sshape/PolygonGeometry.h"
#include "recognition/analysis/sshape/PolygonTerms.h"

namespace Vek {
namespace Recognition {
namespace SShape {

namespace {

const float CROSS_MAX_COS = 0.8f;    // no corner further than about 37° from square
const float CROSS_LOOSE_COS = 0.5f;  // and at most three further than 30°
const int CROSS_MAX_LOOSE = 3;
const float SQRT_TWO = 1.4142135f;   // an inner corner lies a side / √2 from the centre

class CrossAnalyzer : public SingleVertexAnalyzer, public SmartLines::IVertexesAdjuster {
public:
    float relevanceFactor() const override { return 1.2f; }

    bool accept(SShapeContext& c) override
    {
        const IndexVector inner = minorityCorners(c);
        if (c.vertexCount() != 12 || inner.size() != 4)
            return false;
        for (size_t k = 1; k < 4; ++k) {
            if (inner[k] - inner[k - 1] != 3)
                return false;
        }
        if (!cornersNearSquare(c, CROSS_MAX_COS, CROSS_LOOSE_COS, CROSS_MAX_LOOSE))
            return false;
        c.rotateVertices(inner[0]);
        c.setType(Cross);
        return adjustOrRefuse(c, *this, true);
    }

    // Corner 0 is an inner corner; every side of the ideal cross is a twelfth of the perimeter.
    PointFVector adjustVertexes(const SShapeContext& c) const override
    {
        if (c.vertexCount() != 12)
            return c.getVertices();
        const PointF centre = c.centroid();
        const float side = c.perimeter() / 12;
        const PointF u = unitVector(c.vertex(0) - centre);
        // An inner corner on the centre gives the cross no direction.
        if (!(u.dot(u) > 0) || !(side > 0))
            return PointFVector();
        const PointF p = u * (side / SQRT_TWO);
        const PointF k = rotateBy(p, HALF_PI_F);
        const PointF w = unitVector(k - p);
        const PointF wPerp(-w.y, w.x);
        const PointF arm[3] = {k, k + w * side, k + w * side + wPerp * side};
        PointFVector cross;
        for (int quarter = 0; quarter < 4; ++quarter) {
            for (const PointF& a : arm)
                cross.push_back(centre + rotateBy(a, quarter * HALF_PI_F));
        }
        if (!RecognitionAlgorithms::isCounterClockwise(c.getVertices())) {
            std::reverse(cross.begin(), cross.end());
            std::rotate(cross.begin(), cross.begin() + 2, cross.end());
        }
        return finiteOrNothing(cross);
    }
};

} // namespace

SingleVertexAnalyzerPtr makeCrossAnalyzer() { return std::make_shared<CrossAnalyzer>(); }

} // namespace SShape
} // namespace Recognition
} // namespace Vek
