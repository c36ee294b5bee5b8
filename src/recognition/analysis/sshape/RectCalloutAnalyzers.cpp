#include "recognition/analysis/sshape/RectCalloutAnalyzers.h"

#include <algorithm>
#include <cmath>

#include "geometry/RecognitionContext.h"
#include "recognition/analysis/sshape/PolygonGeometry.h"
#include "recognition/analysis/sshape/PolygonTerms.h"
#include "recognition/analysis/sshape/RectangleAdjustment.h"
#include "recognition/analysis/sshape/VertexCountAnalyzer.h"

namespace Vek {
namespace Recognition {
namespace SShape {

namespace {

const float MIN_TAIL_INCHES = 0.118f;      // a tail shorter than this is a wobble of the side
const float SEVEN_BOX_COS = 0.43f;         // the box's corners within about 25° of square
const float SEVEN_BOX_BALANCE = 0.51f;     // opposite box sides within a factor 2
const float SEVEN_ROUGH_COS = -0.1f;       // a blunt tip ...
const float SEVEN_ROUGH_STRAIGHT = 0.85f;  // ... on a curvy drawing lowers the score
const float ROUGH_SCORE = 0.9f;
const float SIX_BOX_COS = 0.318f;          // the box's corners within about 18.5° of square
const float SIX_NOTCH_NEAR_SIDE = 0.4f;    // the notch within this × the tail's reach of the side
const float SIX_MAX_REACH = 0.8f;          // a tail reaching beyond this × the box is suspect

float distanceToLine(const PointF& p, const PointF& a, const PointF& b) { return p.distanceTo(footOnLine(p, a, b)); }

float turn(const PointF& a, const PointF& b, const PointF& c) { return (b - a).cross(c - b); }

class RectangularCalloutAnalyzer : public SingleVertexAnalyzer, public SmartLines::IVertexesAdjuster {
public:
    explicit RectangularCalloutAnalyzer(size_t corners) : m_corners(corners) {}

    float relevanceFactor() const override { return score * (m_corners == 7 ? 1.1f : 1.06f); }

    bool accept(SShapeContext& c) override
    {
        if (c.vertexCount() != m_corners)
            return false;
        return m_corners == 7 ? acceptSeven(c) : acceptSix(c);
    }

    // Seven corners: the box squared up, the tail's base at the thirds of its side, the
    // tip where it was drawn. Six corners stay as drawn.
    PointFVector adjustVertexes(const SShapeContext& c) const override
    {
        if (c.vertexCount() != 7)
            return c.getVertices();
        PointFVector out = adjustRectangleVertexes(c);
        const PointF side = out[0] - out[3];
        out[4] = out[3] + side / 3;
        out[6] = out[0] - side / 3;
        return finiteOrNothing(out);
    }

private:
    bool acceptSeven(SShapeContext& c)
    {
        const IndexVector minority = minorityCorners(c);
        if (minority.size() != 2)
            return false;
        const int i = minority[0], j = minority[1];
        if (j - i != 2 && j - i != 5)
            return false;
        c.rotateVertices(j - i == 2 ? j + 1 : i + 1);
        for (int k = 0; k < 4; ++k) {
            if (!(std::fabs(c.angleCos(k)) <= SEVEN_BOX_COS))
                return false;
        }
        const float reach = distanceToLine(c.vertex(5), c.vertex(4), c.vertex(6));
        if (!(reach >= MIN_TAIL_INCHES * thresholdPPI(c.getPpi()) &&
              reach <= std::max(c.sideLength(0), c.sideLength(1))))
            return false;
        if (!balanced(c.sideLength(0), c.sideLength(2)) ||
            !balanced(c.sideLength(1), c.vertex(0).distanceTo(c.vertex(3))))
            return false;
        score = c.angleCos(5) < SEVEN_ROUGH_COS && c.getStraightFraction() < SEVEN_ROUGH_STRAIGHT ? ROUGH_SCORE : 1.0f;
        c.setType(RectCallout);
        if (!adjustOrRefuse(c, *this, false))
            return false;
        // The tail sticks out of the box: it turns against the box's corner before it.
        const float atCorner = turn(c.vertex(2), c.vertex(3), c.vertex(4));
        const float atBase = turn(c.vertex(3), c.vertex(4), c.vertex(5));
        return (atCorner > 0 && atBase < 0) || (atCorner < 0 && atBase > 0);
    }

    bool acceptSix(SShapeContext& c)
    {
        const IndexVector minority = minorityCorners(c);
        if (minority.size() != 1)
            return false;
        c.rotateVertices(minority[0] + 1);
        int tip = 4, notch = 5;
        if (!boxAt(c, 0)) {
            c.rotateVertices(1);
            tip = 5;
            notch = 4;
            if (!boxAt(c, 1))
                return fallBackToFive(c);
        }
        score = tailWellPlaced(c, c.vertex(tip), c.vertex(notch)) ? 1.0f : ROUGH_SCORE;
        c.setType(RectCallout);
        return adjustOrRefuse(c, *this, false);
    }

    // Three square corners of the box from `first` on, and the fourth measured
    // across the tail (between its two box neighbours).
    static bool boxAt(const SShapeContext& c, int first)
    {
        for (int k = first; k < first + 3; ++k) {
            if (!(std::fabs(c.angleCos(k)) < SIX_BOX_COS))
                return false;
        }
        const float across = first == 0 ? threePointCos(c.vertex(2), c.vertex(3), c.vertex(0))
                                        : threePointCos(c.vertex(3), c.vertex(0), c.vertex(1));
        return std::fabs(across) < SIX_BOX_COS;
    }

    // The tail on the side v(3)→v(0): its tip far enough out, its notch near the side,
    // and not reaching far beyond the box.
    static bool tailWellPlaced(const SShapeContext& c, const PointF& tip, const PointF& notch)
    {
        const float reach = distanceToLine(tip, c.vertex(3), c.vertex(0));
        return reach >= MIN_TAIL_INCHES * thresholdPPI(c.getPpi()) &&
               distanceToLine(notch, c.vertex(3), c.vertex(0)) <= SIX_NOTCH_NEAR_SIDE * reach &&
               reach <= SIX_MAX_REACH * std::max(c.sideLength(0), c.sideLength(1));
    }

    // Without the box's corners in place, the notch is dropped and the five-corner
    // analysis asked; only a RectCallout from it would be kept (none of the
    // five-corner shapes is one, so this refuses).
    bool fallBackToFive(SShapeContext& c)
    {
        SShapeContext five(c);
        PointFVector corners = c.getVertices();
        const IndexVector minority = minorityCorners(c);
        corners.erase(corners.begin() + (minority.empty() ? 0 : minority[0]));
        five.setVertices(corners);
        const VertexCountAnalyzerPtr analyzer = makeVertexCountAnalyzer(5);
        if (!analyzer)
            return false;
        for (const SingleVertexAnalyzerPtr& a : analyzer->getAnalyzers()) {
            const ShapeInfo info = evaluateCandidate(*a, five);
            if (info.isValid() && info.getShapeType() == RectCallout) {
                score = 1.0f;
                c.setVertices(info.getRecognizedPoints());
                c.setType(RectCallout);
                return true;
            }
        }
        return false;
    }

    static bool balanced(float a, float b)
    {
        const float larger = std::max(a, b);
        return larger > 0 && std::min(a, b) / larger >= SEVEN_BOX_BALANCE;
    }

    size_t m_corners;
    float score = 1.0f;
};

} // namespace

SingleVertexAnalyzerPtr makeRectangularCalloutAnalyzer(size_t corners)
{
    if (corners != 6 && corners != 7)
        return SingleVertexAnalyzerPtr();
    return std::make_shared<RectangularCalloutAnalyzer>(corners);
}

} // namespace SShape
} // namespace Recognition
} // namespace Vek
