/*
 * Recognises block arrows from a polygon's vertices: one-headed with seven vertices, notched with
 * eight, and two-headed with ten. Each accept checks the vertex count and where the minority
 * corners lie, rotates the vertices so that fixed indexes hold known roles, and tests corner
 * angles and side separation. It then sets the type and, where needed, marks naming the roles, and
 * passes itself to adjustOrRefuse as the IVertexesAdjuster. adjustVertexes reads those roles back,
 * averages matching corners in an AxisFrame and writes them to their original indexes. When the
 * frame is not valid it returns nothing.
 */
#include "recognition/analysis/sshape/BlockArrowVertexAnalyzers.h"

#include <algorithm>
#include <cmath>

#include "recognition/analysis/arrows/NotchArrowAnalysis.h"
#include "recognition/analysis/sshape/PolygonGeometry.h"
#include "recognition/analysis/sshape/PolygonTerms.h"

namespace Vek {
namespace Recognition {
namespace SShape {

namespace {

using SmartLines::ArrowAnalyzers::ArrowHead;

const float ONE_BARB_MIN_COS = -0.6f;     // barbs no flatter than about 127° at the junctions
const float ONE_TAIL_MAX_COS = 0.64f;     // the tail corners within about 40° of square
const float NOTCH_HEAD_MAX_COS = 0.7f;    // head–body junctions between about 45° and 135°
const float TWO_SHRINK = 0.97f;           // sides shortened so that shared ends do not count as touching

// Collects the vertices at the listed indexes, in list order, as the point sets that separates
// compares.
PointFVector pick(const SShapeContext& c, std::initializer_list<int> indices)
{
    PointFVector out;
    for (int i : indices)
        out.push_back(c.vertex(i));
    return out;
}

// Index form of separates: the line through vertices `from` and `to`, and the vertex groups named
// by p and q; an empty q leaves only p to test.
bool separatedBy(const SShapeContext& c, int from, int to, std::initializer_list<int> p, std::initializer_list<int> q)
{
    return separates(c.vertex(from), c.vertex(to), pick(c, p), pick(c, q));
}

// Every call here passes four values, so the division never sees a count of zero.
float average(std::initializer_list<float> values)
{
    float sum = 0;
    for (float v : values)
        sum += v;
    return sum / float(values.size());
}

// Seven-vertex, one-headed arrow. After the rotation in accept, the tip is 0, the barbs are 1 and
// 6, the head–body junctions (the two minority corners) are 2 and 5, and the tail corners are 3
// and 4.
class OneSidedArrowAnalyzer : public SingleVertexAnalyzer, public SmartLines::IVertexesAdjuster {
public:
    bool accept(SShapeContext& c) override
    {
        const IndexVector minority = minorityCorners(c);
        if (c.vertexCount() != 7 || minority.size() != 2)
            return false;
        const int i = minority[0], j = minority[1];
        if (j - i != 3 && j - i != 4)
            return false;
        // The junctions land at 2 and 5 whichever way round they are three or four apart. For
        // example, minority corners 1 and 4 rotate by −1, and 0 and 4 rotate by 2.
        c.rotateVertices(j - i == 3 ? i - 2 : i + 2);
        // The negated conjunction also rejects any NaN cosine, because every comparison with NaN
        // is false.
        if (!(threePointCos(c.vertex(1), c.vertex(2), c.vertex(3)) >= ONE_BARB_MIN_COS &&
              threePointCos(c.vertex(4), c.vertex(5), c.vertex(6)) >= ONE_BARB_MIN_COS &&
              std::fabs(threePointCos(c.vertex(2), c.vertex(3), c.vertex(4))) <= ONE_TAIL_MAX_COS &&
              std::fabs(threePointCos(c.vertex(3), c.vertex(4), c.vertex(5))) <= ONE_TAIL_MAX_COS))
            return false;
        // Each line through two neighbouring vertices is checked against the vertex groups that
        // should lie apart across it. The tail side 3–4 is checked with all other vertices in one
        // group.
        if (!(separatedBy(c, 1, 2, {0}, {3, 4}) && separatedBy(c, 6, 5, {0}, {3, 4}) &&
              separatedBy(c, 2, 3, {1}, {6, 5, 4}) && separatedBy(c, 5, 4, {6}, {1, 2, 3}) &&
              separatedBy(c, 3, 4, {0, 1, 2, 5, 6}, {})))
            return false;
        c.setType(LeftArrow);
        c.clearMarks();
        // The marks name the two junctions, so adjustVertexes can recover the roles from the marks
        // alone, without relying on the rotation.
        c.setMark(2);
        c.setMark(5);
        return adjustOrRefuse(c, *this, true);
    }

    PointFVector adjustVertexes(const SShapeContext& c) const override
    {
        // Without exactly two marks the roles cannot be placed, so the vertices pass through
        // unchanged.
        if (c.vertexCount() != 7 || c.markCount() != 2)
            return c.getVertices();
        int a = static_cast<int>(c.mark(0));
        // Marks four apart mean the second one is three ahead of the first when counting past the
        // wrap, so it starts the role sequence. For example, marks 1 and 5 give a = 5 and jb = 8,
        // which is vertex 1.
        if (static_cast<int>(c.mark(1)) == a + 4)
            a = static_cast<int>(c.mark(1));
        // Roles: junctions, tail corners, barbs and the tip.
        const int ja = a, ta = a + 1, tb = a + 2, jb = a + 3, bb = a + 4, t = a + 5, ba = a + 6;
        // cross is the mean of the two junctions and the two barbs. The axis runs from the tail
        // midpoint to the tip.
        const PointF cross = (c.vertex(ja) + c.vertex(jb) + c.vertex(ba) + c.vertex(bb)) / 4;
        const AxisFrame frame((c.vertex(tb) + c.vertex(ta)) * 0.5f, c.vertex(t), cross);
        if (!frame.valid())
            return PointFVector();
        FrameCorner k[7];
        for (int r = 0; r < 7; ++r)
            k[r] = frame.describe(c.vertex(a + r));
        FrameCorner &Ja = k[0], &Ta = k[1], &Tb = k[2], &Jb = k[3], &Bb = k[4], &T = k[5], &Ba = k[6];
        // The tip gets width 0, the barbs and junctions get l = 0, and the barbs share one mean
        // width, so matching corners on both sides get equal frame coordinates.
        T.w = 0;
        Ba.l = Bb.l = 0;
        Ba.w = Bb.w = (Ba.w + Bb.w) / 2;
        Ja.l = Jb.l = 0;
        float body = average({Ja.w, Jb.w, Ta.w, Tb.w});
        // A body wider than the barbs is replaced by half the first junction's width. For example,
        // junctions 10, tails 12 and barbs 8 give a body of 11, which drops to 5.
        if (Ba.w < body)
            body = Ja.w / 2;
        Ja.w = Jb.w = Ta.w = Tb.w = body;
        Ta.l = Tb.l = (Ta.l + Tb.l) / 2;
        // The tail corners take the length side opposite the tip. Ta, Ba and Ja keep Ja's width
        // side, and Jb, Tb and Bb take the other.
        Ta.sideL = Tb.sideL = -T.sideL;
        Ta.sideW = Ba.sideW = Ja.sideW;
        Jb.sideW = Tb.sideW = Bb.sideW = -Ja.sideW;
        PointFVector out(c.getVertices());
        for (int r = 0; r < 7; ++r)
            out[size_t((a + r) % 7)] = frame.rebuild(k[r]);
        return finiteOrNothing(out);
    }
};

// Eight-vertex arrow with a notched tail. After rotation the tip is 0, the barbs are 1 and 7, the
// junctions are 2 and 6, the tail corners are 3 and 5, and the notch is 4.
class NotchArrowAnalyzer : public SingleVertexAnalyzer, public SmartLines::IVertexesAdjuster {
public:
    float relevanceFactor() const override { return 1.06f; }
    float minRelevance() const override { return 0.5f; }

    bool accept(SShapeContext& c) override
    {
        if (c.vertexCount() != 8)
            return false;
        const int i = notchFirst(minorityCorners(c));
        if (i < 0)
            return false;
        // The minority corners i, i + 2 and i + 4 move to 2, 4 and 6.
        c.rotateVertices(i + 6);
        // The junctions must lie within about 45° of square, and the tail corners at 3 and 5 no
        // wider than 90°.
        if (!(std::fabs(threePointCos(c.vertex(1), c.vertex(2), c.vertex(3))) <= NOTCH_HEAD_MAX_COS &&
              std::fabs(threePointCos(c.vertex(5), c.vertex(6), c.vertex(7))) <= NOTCH_HEAD_MAX_COS &&
              threePointCos(c.vertex(2), c.vertex(3), c.vertex(4)) >= 0 &&
              threePointCos(c.vertex(4), c.vertex(5), c.vertex(6)) >= 0))
            return false;
        if (!(separatedBy(c, 1, 2, {0}, {3, 4, 5}) && separatedBy(c, 7, 6, {0}, {3, 4, 5}) &&
              separatedBy(c, 2, 3, {1}, {7, 6, 5, 4}) && separatedBy(c, 6, 5, {7}, {1, 2, 3, 4}) &&
              separatedBy(c, 3, 5, {0, 1, 2, 4, 6, 7}, {}) && separatedBy(c, 3, 4, {1, 2}, {5}) &&
              separatedBy(c, 5, 4, {6, 7}, {3})))
            return false;
        // The shape is accepted only when the general notch-arrow analysis of the same vertices
        // agrees. adjustVertexes reruns that analysis to get its points.
        if (analyze(c).getShapeType() != NotchArrow)
            return false;
        c.setType(NotchArrow);
        return adjustOrRefuse(c, *this, false);
    }

    PointFVector adjustVertexes(const SShapeContext& c) const override
    {
        if (c.vertexCount() != 8)
            return c.getVertices();
        return finiteOrNothing(analyze(c).getRecognizedPoints());
    }

private:
    // The first of three minority corners two apart (i, i + 2, i + 4); −1 otherwise.
    static int notchFirst(const IndexVector& m)
    {
        if (m.size() != 3)
            return -1;
        for (int k = 0; k < 3; ++k) {
            const int i = m[size_t(k)];
            // The indexes wrap modulo 8. For example, m = {0, 2, 6} gives i = 6, because (6 + 2) %
            // 8 = 0 and (6 + 4) % 8 = 2.
            if (m[size_t((k + 1) % 3)] == (i + 2) % 8 && m[size_t((k + 2) % 3)] == (i + 4) % 8)
                return i;
        }
        return -1;
    }

    // The notch-arrow analysis on the body's sides, the head and the notch; no chevrons.
    static ShapeInfo analyze(const SShapeContext& c)
    {
        // The body sides are 2–3 and 5–6, the head is tip 0 between barbs 1 and 7, and the notch
        // is 4 between tail corners 3 and 5.
        return SmartLines::ArrowAnalyzers::analyzeNotchArrow(
            SmartLines::ArrowAnalyzers::NotchArrowParameters(), LineF(c.vertex(2), c.vertex(3)),
            LineF(c.vertex(5), c.vertex(6)), ArrowHead(c.vertex(1), c.vertex(0), c.vertex(7)),
            ArrowHead(c.vertex(5), c.vertex(4), c.vertex(3)), false);
    }
};

// Ten-vertex, two-headed arrow. After rotation the junctions are 2, 3, 7 and 8, and the tips are 0
// and 5.
class TwoSidedArrowAnalyzer : public SingleVertexAnalyzer, public SmartLines::IVertexesAdjuster {
public:
    float minRelevance() const override { return 0.5f; }

    bool accept(SShapeContext& c) override
    {
        // Polygons with touching or crossing sides are refused before any corner analysis.
        if (c.vertexCount() != 10 || anySidesTouch(c))
            return false;
        const int start = startIndex(minorityCorners(c));
        if (start < 0)
            return false;
        c.rotateVertices(start);
        c.clearMarks();
        // The marks list the roles in the order adjustVertexes expects: junctions first, then
        // barbs, then the two tips.
        for (int m : {2, 3, 7, 8, 1, 4, 6, 9, 0, 5})
            c.setMark(float(m));
        c.setType(LeftRightArrow);
        return adjustOrRefuse(c, *this, true);
    }

    PointFVector adjustVertexes(const SShapeContext& c) const override
    {
        if (c.vertexCount() != 10 || c.markCount() != 10)
            return c.getVertices();
        int index[10];
        PointF q[10];
        for (int k = 0; k < 10; ++k) {
            // The double modulo maps any integer mark into 0..9. For example, −1 % 10 is −1, which
            // becomes 9.
            index[k] = (static_cast<int>(c.mark(k)) % 10 + 10) % 10;
            q[k] = c.vertex(index[k]);
        }
        const PointF centre = c.centroid();
        const PointF q8 = q[8];
        // The axis point lies halfway between tip q8 and its foot on the line through the centroid
        // and q9.
        const PointF axisPoint = (q8 + footOnLine(q8, centre, q[9])) * 0.5f;
        const AxisFrame frame(centre, axisPoint, centre);
        if (!frame.valid())
            return PointFVector();
        FrameCorner k[10];
        for (int r = 0; r < 10; ++r)
            k[r] = frame.describe(q[r]);
        float l = 0, wJunctions = 0, wBarbs = 0;
        // The eight junctions and barbs share one mean l. The junctions share one mean width and
        // the barbs another, and the tips get their mean l with width 0.
        for (int r = 0; r < 8; ++r)
            l += k[r].l / 8;
        for (int r = 0; r < 4; ++r) {
            wJunctions += k[r].w / 4;
            wBarbs += k[r + 4].w / 4;
        }
        const float tipsL = (k[8].l + k[9].l) / 2;
        for (int r = 0; r < 8; ++r) {
            k[r].l = l;
            k[r].w = r < 4 ? wJunctions : wBarbs;
        }
        k[8].l = k[9].l = tipsL;
        k[8].w = k[9].w = 0;
        // Sides are taken from single corners: k[7] gives the width side and k[9] the length side,
        // and the other corners are set relative to them.
        const int s7 = k[7].sideW;
        for (int r : {0, 1, 4, 5})
            k[r].sideW = -s7;
        k[2].sideW = k[3].sideW = s7;
        const int s = k[9].sideL;
        for (int r : {1, 2, 5, 6})
            k[r].sideL = s;
        for (int r : {3, 4, 7, 8, 0})
            k[r].sideL = -s;
        PointFVector out(c.getVertices());
        for (int r = 0; r < 10; ++r)
            out[size_t(index[r])] = frame.rebuild(k[r]);
        return finiteOrNothing(out);
    }

private:
    // Some two sides, each shortened about its middle, touch or cross.
    static bool anySidesTouch(const SShapeContext& c)
    {
        // Each side shrinks 3% about its middle, so that neighbours sharing a vertex do not count
        // as touching. For example, (0,0)–(10,0) becomes (0.15,0)–(9.85,0).
        PointF a0[10], a1[10];
        for (int i = 0; i < 10; ++i) {
            const PointF m = (c.vertex(i) + c.vertex(i + 1)) * 0.5f;
            a0[i] = m + (c.vertex(i) - m) * TWO_SHRINK;
            a1[i] = m + (c.vertex(i + 1) - m) * TWO_SHRINK;
        }
        for (int i = 0; i < 10; ++i) {
            for (int j = i + 1; j < 10; ++j) {
                if (segmentsTouch(a0[i], a1[i], a0[j], a1[j]))
                    return true;
            }
        }
        return false;
    }

    static bool segmentsTouch(const PointF& p0, const PointF& p1, const PointF& r0, const PointF& r1)
    {
        const bool boxesMeet = std::max(std::min(p0.x, p1.x), std::min(r0.x, r1.x)) <=
                                   std::min(std::max(p0.x, p1.x), std::max(r0.x, r1.x)) &&
                               std::max(std::min(p0.y, p1.y), std::min(r0.y, r1.y)) <=
                                   std::min(std::max(p0.y, p1.y), std::max(r0.y, r1.y));
        // Segments whose boxes are disjoint cannot meet, so the cross products are skipped.
        if (!boxesMeet)
            return false;
        const float d1 = (p1 - p0).cross(r0 - p0) * (p1 - p0).cross(r1 - p0);
        const float d2 = (r1 - r0).cross(p0 - r0) * (r1 - r0).cross(p1 - r0);
        // d1 ≤ 0 puts r0 and r1 on opposite sides of line p0p1 or on it, and d2 does the same for
        // p0 and p1. Collinear segments with overlapping boxes give 0 and count as touching.
        return d1 <= 0 && d2 <= 0;
    }

    // Where the first tip is, from the four junctions (minority corners); −1 when they
    // are not two pairs of neighbours four apart.
    static int startIndex(const IndexVector& m)
    {
        if (m.size() != 4)
            return -1;
        int start = 0, wrapGap = 0;
        // For example, {0, 1, 5, 6} spans 6 and wraps with a gap of 4, so start is 8, and the
        // junctions land at 2, 3, 7 and 8.
        if (m[3] - m[0] == 6) {
            start = (m[3] + 2) % 10;
            wrapGap = 4;
        } else if (m[0] == 0 && m[3] == 9) {
            start = (m[0] + 2) % 10;
            wrapGap = 1;
        } else {
            return -1;
        }
        int ones = 0, fours = 0;
        for (int gap : {m[1] - m[0], m[2] - m[1], m[3] - m[2], wrapGap}) {
            ones += gap == 1;
            fours += gap == 4;
        }
        return ones == 2 && fours == 2 ? start : -1;
    }
};

} // namespace

// Each call builds a new analyzer held by a shared pointer.
SingleVertexAnalyzerPtr makeOneSidedArrowAnalyzer() { return std::make_shared<OneSidedArrowAnalyzer>(); }
SingleVertexAnalyzerPtr makeNotchArrowAnalyzer() { return std::make_shared<NotchArrowAnalyzer>(); }
SingleVertexAnalyzerPtr makeTwoSidedArrowAnalyzer() { return std::make_shared<TwoSidedArrowAnalyzer>(); }

} // namespace SShape
} // namespace Recognition
} // namespace Vek
