#include "recognition/analysis/sshape/ChevronAnalyzers.h"

#include <algorithm>
#include <cmath>

#include "recognition/analysis/sshape/PolygonGeometry.h"
#include "recognition/analysis/sshape/PolygonTerms.h"

namespace Vek {
namespace Recognition {
namespace SShape {

namespace {

const float FIVE_EDGES_COS = 0.5f;    // the two long edges within 60° of each other
const float SIX_EDGES_COS = 0.81f;    // ... within about 36° with both shoulders drawn
const float NOTCH_BALANCE = 0.5f;     // the notch's two sides within a factor 2

// Cosine of the angle between two vectors; true ("skipped") when either is zero.
bool directionsAgree(const PointF& u, const PointF& v, float minCos)
{
    if (!(u.dot(u) > 0) || !(v.dot(v) > 0))
        return true;
    return cosBetween(u, v) >= minCos;
}

bool notchBalanced(const PointF& notch, const PointF& a, const PointF& b)
{
    const float da = notch.distanceTo(a);
    const float db = notch.distanceTo(b);
    if (!(da > 0))
        return false;
    return std::min(da, db) / std::max(da, db) >= NOTCH_BALANCE;
}

// The ideal chevron of both forms: corners N, Ea, Ha, T, Hb, Eb (notch, end, shoulder,
// tip, shoulder, end), squared up about the axis from the ends' middle to the tip.
PointFVector adjustChevron(const SShapeContext& c)
{
    if (c.vertexCount() != 6)
        return c.getVertices();
    const PointF middle = (c.vertex(5) + c.vertex(1)) * 0.5f;
    const AxisFrame frame(middle, c.vertex(3), middle);
    if (!frame.valid())
        return PointFVector();
    FrameCorner k[6];
    for (int i = 0; i < 6; ++i)
        k[i] = frame.describe(c.vertex(i));
    const float width = (k[1].w + k[2].w + k[4].w + k[5].w) / 4;
    k[0].w = k[3].w = 0;
    k[1].w = k[2].w = k[4].w = k[5].w = width;
    const float m = ((k[3].l - k[0].l) + (k[4].l + k[2].l) / 2) / 2;
    k[2].l = k[4].l = m;
    k[0].l = k[3].l - m;
    k[1].l = k[5].l = 0;
    k[4].sideW = k[5].sideW;
    k[1].sideW = k[2].sideW = -k[5].sideW;
    for (int i = 0; i < 6; ++i)
        k[i].sideL = k[3].sideL;
    PointFVector out;
    for (int i = 0; i < 6; ++i)
        out.push_back(frame.rebuild(k[i]));
    return finiteOrNothing(out);
}

class SergeantArrowAnalyzer : public SingleVertexAnalyzer, public SmartLines::IVertexesAdjuster {
public:
    explicit SergeantArrowAnalyzer(size_t corners) : m_corners(corners) {}

    bool accept(SShapeContext& c) override
    {
        const IndexVector minority = minorityCorners(c);
        if (c.vertexCount() != m_corners || minority.size() != 1)
            return false;
        const int a = minority[0];
        if (!(m_corners == 5 ? acceptFive(c, a) : acceptSix(c, a)))
            return false;
        c.rotateVertices(a);
        if (m_corners == 5)
            completeBluntEnd(c);
        c.setType(Chevron);
        return adjustOrRefuse(c, *this, true);
    }

    PointFVector adjustVertexes(const SShapeContext& c) const override { return adjustChevron(c); }

private:
    static bool acceptFive(const SShapeContext& c, int a)
    {
        if (!directionsAgree(c.vertex(a + 2) - c.vertex(a + 1), c.vertex(a + 3) - c.vertex(a + 4), FIVE_EDGES_COS))
            return false;
        if (!notchBalanced(c.vertex(a), c.vertex(a + 1), c.vertex(a + 4)))
            return false;
        if (!(c.angleCos(a + 1) >= 0 && c.angleCos(a + 4) >= 0 && c.angleCos(a + 2) + c.angleCos(a + 3) <= 0))
            return false;
        const float front = c.sideLength(a + 2);
        return !(front > c.sideLength(a + 1) && front > c.sideLength(a + 3));
    }

    static bool acceptSix(const SShapeContext& c, int a)
    {
        if (!directionsAgree(c.vertex(a + 2) - c.vertex(a + 1), c.vertex(a + 4) - c.vertex(a + 5), SIX_EDGES_COS))
            return false;
        if (!notchBalanced(c.vertex(a), c.vertex(a + 1), c.vertex(a + 5)))
            return false;
        return c.angleCos(a + 1) >= 0 && c.angleCos(a + 5) >= 0 && c.angleCos(a + 2) <= 0 && c.angleCos(a + 4) <= 0;
    }

    // The blunt end gets the shoulder it lacks, parallel to the drawn one.
    static void completeBluntEnd(SShapeContext& c)
    {
        const PointF n = c.vertex(0);
        if (c.vertex(2).distanceTo(n) <= c.vertex(3).distanceTo(n))
            c.insertVertex(4, c.vertex(4) + (c.vertex(2) - c.vertex(1)));
        else
            c.insertVertex(2, c.vertex(1) + (c.vertex(3) - c.vertex(4)));
    }

    size_t m_corners;
};

} // namespace

SingleVertexAnalyzerPtr makeChevronAnalyzer(size_t corners)
{
    if (corners != 5 && corners != 6)
        return SingleVertexAnalyzerPtr();
    return std::make_shared<SergeantArrowAnalyzer>(corners);
}

} // namespace SShape
} // namespace Recognition
} // namespace Vek
