#include "beautifier/ConnectorChain.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <deque>

#include "recognition/algorithms/BasicFunctions.h"
#include "recognition/algorithms/CubicBezier.h"
#include "recognition/algorithms/Residuals.h"

namespace Vek {
namespace Recognition {
namespace Connectors {

using namespace RecognitionAlgorithms;

namespace {

// A seed shorter than this is a dot, not a connector.
const float MIN_SEED_LENGTH = 0.1f;
// The neighbourhood searched around a growing end: three times its gap, but at least this.
const float SEARCH_RADIUS_FACTOR = 3.0f;
const float MIN_SEARCH_RADIUS = 29.27f;
// A primitive joins only across a gap below this fraction of its chord.
const float MAX_GAP_OF_CHORD = 0.5f;
// When the crossing of the two chords' lines splits the new chord in a ratio within
// [1/3, 3], it lies inside the chord, not near an end: no corner there.
const float INSIDE_CROSSING_RATIO = 3.0f;
// A bend point this close to its end (fraction of its distance to the previous corner)
// and this nearly straight is a wobble of the end, not a corner.
const float BEND_DROP_RATIO = 0.1f;
const double BEND_DROP_COS = 0.9;
// A chain is a curve when its segments are at most 1.07 times as long as its arcs ...
const double CURVE_SEGMENT_RATIO = 1.07;
// ... it turns smoothly at every junction ...
const double CURVE_JUNCTION_COS = 0.65;
// ... and one cubic fits it within 0.2 × chord length per point.
const double CURVE_FIT_ERROR = 0.2;
// An arc of a straight or elbow chain may bulge by this (mean squared distance to its
// chord over the chord length).
const double ARC_BULGE_FACTOR = 1.8;

// Direction of the primitive where it meets the next one of the chain: the fitted
// line's direction for a segment, the conic's tangent at the arc end for an arc (the
// chord's direction when the conic gives none).
PointF tangentAt(const Primitive& p, bool atChordEnd)
{
    if (p.hasLine())
        return p.fittedLine.getEndPoint() - p.fittedLine.getStartPoint();
    if (p.hasArc()) {
        const EllipticConic& c = p.arc.getConic();
        const PointF& q = atChordEnd ? p.arc.getEndPoint() : p.arc.getStartPoint();
        const double gx = c.a * q.x + c.b * q.y + c.d;
        const double gy = c.b * q.x + c.c * q.y + c.e;
        const PointF t(float(-gy), float(gx));
        if (t.isValid() && !(t.x == 0 && t.y == 0))
            return t;
    }
    return p.chord.getEndPoint() - p.chord.getStartPoint();
}

struct GrowingEnd {
    PointF point;
    size_t primitive = 0;
    bool growing = true;
    // This round's nearest remaining primitive (position in the remaining list), the gap
    // to it and how many other remaining primitives crowd the end.
    size_t nearest = 0;
    float gap = FLT_MAX;
    size_t crowd = 0;
};

class ChainBuilder {
public:
    explicit ChainBuilder(const ShapePartsInfo& parts) : m_parts(parts), m_prims(parts.getPrimitives()) {}

    ConnectorChain run()
    {
        ConnectorChain chain;
        if (!seed())
            return chain;
        grow();
        chain.primitives.assign(m_chain.begin(), m_chain.end());
        chain.reversed.assign(m_reversed.begin(), m_reversed.end());
        for (size_t i : chain.primitives)
            chain.length += m_prims[i].getCurveLength();
        PointFVector bends(m_bends.begin(), m_bends.end());
        dropFlatEndBends(bends);
        const int type = bends.empty() ? ConnectorInfo::CONNECTOR_STRAIGHT : ConnectorInfo::CONNECTOR_ELBOW;
        chain.info = ConnectorInfo(type, m_begin.point, m_end.point, 0, 0, bends);
        if (applyCurveTest(chain))
            return chain;
        if (arcsBulgeTooFar(chain))
            return ConnectorChain();
        return chain;
    }

private:
    // Step 1: the longest primitive (the first of equals) starts the chain.
    bool seed()
    {
        if (m_prims.empty())
            return false;
        size_t best = 0;
        float bestLength = m_prims[0].getCurveLength();
        for (size_t i = 1; i < m_prims.size(); ++i) {
            const float l = m_prims[i].getCurveLength();
            if (l > bestLength) {
                best = i;
                bestLength = l;
            }
        }
        if (!(bestLength >= MIN_SEED_LENGTH))
            return false;
        m_chain.push_back(best);
        m_reversed.push_back(false);
        m_begin.point = m_prims[best].chord.getStartPoint();
        m_end.point = m_prims[best].chord.getEndPoint();
        m_begin.primitive = m_end.primitive = best;
        for (size_t i = 0; i < m_prims.size(); ++i) {
            if (i != best)
                m_remaining.push_back(i);
        }
        return true;
    }

    // Step 2: every round either stops an end or moves a primitive into the chain.
    void grow()
    {
        while (!m_remaining.empty() && (m_begin.growing || m_end.growing)) {
            for (GrowingEnd* e : {&m_begin, &m_end}) {
                if (e->growing)
                    survey(*e);
            }
            const bool both = m_begin.growing && m_end.growing;
            const bool atBegin = both ? m_begin.gap < m_end.gap : m_begin.growing;
            GrowingEnd& chosen = atBegin ? m_begin : m_end;
            GrowingEnd& other = atBegin ? m_end : m_begin;
            if (both && m_begin.nearest == m_end.nearest)
                other.growing = false;
            extend(chosen, atBegin);
        }
    }

    // Step 2a and b: the nearest remaining primitive, the gap to it, and the crowd of
    // other primitives within the search radius.
    void survey(GrowingEnd& e)
    {
        e.gap = FLT_MAX;
        e.nearest = 0;
        for (size_t k = 0; k < m_remaining.size(); ++k) {
            const LineF& c = m_prims[m_remaining[k]].chord;
            const float d = std::min(e.point.distanceTo(c.getStartPoint()), e.point.distanceTo(c.getEndPoint()));
            if (d < e.gap) {
                e.gap = d;
                e.nearest = k;
            }
        }
        const float radius = std::max(SEARCH_RADIUS_FACTOR * e.gap, MIN_SEARCH_RADIUS);
        e.crowd = 0;
        for (size_t k = 0; k < m_remaining.size(); ++k) {
            if (k != e.nearest && m_prims[m_remaining[k]].chord.getDistanceToSegment(e.point) <= radius)
                ++e.crowd;
        }
    }

    // Step 2d: the nearest joins the chosen end, or the end stops growing.
    void extend(GrowingEnd& e, bool atBegin)
    {
        const size_t index = m_remaining[e.nearest];
        const LineF& chord = m_prims[index].chord;
        if (e.crowd != 0 || !(e.gap < MAX_GAP_OF_CHORD * chord.getLength())) {
            e.growing = false;
            return;
        }
        const PointF k = chord.getCrossPoint(m_prims[e.primitive].chord);
        // Parallel chords have no corner to put into the connector.
        if (!k.isValid()) {
            e.growing = false;
            return;
        }
        const float toStart = k.distanceTo(chord.getStartPoint());
        const float toEnd = k.distanceTo(chord.getEndPoint());
        if (INSIDE_CROSSING_RATIO * toStart >= toEnd && toStart <= INSIDE_CROSSING_RATIO * toEnd) {
            e.growing = false;
            return;
        }
        const bool startIsFar = toStart > toEnd;
        e.point = startIsFar ? chord.getStartPoint() : chord.getEndPoint();
        e.primitive = index;
        if (atBegin) {
            m_bends.push_front(k);
            m_chain.push_front(index);
            // Read from the begin, the primitive runs from its far end towards k.
            m_reversed.push_front(!startIsFar);
        } else {
            m_bends.push_back(k);
            m_chain.push_back(index);
            m_reversed.push_back(startIsFar);
        }
        m_remaining.erase(m_remaining.begin() + std::ptrdiff_t(e.nearest));
    }

    // Step 3: the last bend against the end point, then the first against the begin.
    void dropFlatEndBends(PointFVector& bends) const
    {
        if (!bends.empty()) {
            const PointF& other = bends.size() >= 2 ? bends[bends.size() - 2] : m_begin.point;
            if (isFlatEndBend(bends.back(), m_end.point, other))
                bends.pop_back();
        }
        if (!bends.empty()) {
            const PointF& other = bends.size() >= 2 ? bends[1] : m_end.point;
            if (isFlatEndBend(bends.front(), m_begin.point, other))
                bends.erase(bends.begin());
        }
    }

    // Step 5: mostly arcs, smooth junctions and one cubic close to the points make a
    // curved connector.
    bool applyCurveTest(ConnectorChain& chain) const
    {
        double segments = 0, arcs = 0;
        for (size_t i : chain.primitives) {
            const Primitive& p = m_prims[i];
            if (p.hasArc())
                arcs += p.arc.getLength();
            else
                segments += p.getLength(m_parts.getPoints());
        }
        if (!(arcs > 0) || !(segments <= CURVE_SEGMENT_RATIO * arcs))
            return false;
        for (size_t k = 0; k + 1 < chain.primitives.size(); ++k) {
            const PointF out = tangentAt(m_prims[chain.primitives[k]], !chain.reversed[k]);
            const PointF in = tangentAt(m_prims[chain.primitives[k + 1]], chain.reversed[k + 1]);
            if (!(std::fabs(vectorCos(out, in, 0.0)) >= CURVE_JUNCTION_COS))
                return false;
        }
        const PointFVector points = chainPoints(m_parts, chain);
        const CubicBezierFit fit = fitCubicBezier(points);
        if (!fit.success)
            return false;
        const double chord = fit.curve.p0.distanceTo(fit.curve.p3);
        if (!(double(fit.residual) <= CURVE_FIT_ERROR * chord * double(points.size())))
            return false;
        chain.info = ConnectorInfo(ConnectorInfo::CONNECTOR_CURVED, fit.curve.p0, fit.curve.p3, 0, 0,
                                   PointFVector{fit.curve.c1, fit.curve.c2});
        return true;
    }

    // Step 6: an arc of a straight or elbow chain must stay near its chord.
    bool arcsBulgeTooFar(const ConnectorChain& chain) const
    {
        for (size_t i : chain.primitives) {
            const Primitive& p = m_prims[i];
            if (!p.hasArc())
                continue;
            const PointFVector run = coveredPoints(m_parts, i);
            double sum = 0;
            for (const PointF& q : run) {
                // From the chord's start when the chord has no length: a closed loop bulges.
                const double d = distanceToLineThrough(q, p.chord.getStartPoint(), p.chord.getEndPoint());
                sum += d * d;
            }
            if (!(sum <= double(run.size()) * ARC_BULGE_FACTOR * p.chord.getLength()))
                return true;
        }
        return false;
    }

    const ShapePartsInfo& m_parts;
    const PrimitiveVector& m_prims;
    std::deque<size_t> m_chain;
    std::deque<bool> m_reversed;
    std::deque<PointF> m_bends;
    std::vector<size_t> m_remaining;
    GrowingEnd m_begin;
    GrowingEnd m_end;
};

} // namespace

bool isFlatEndBend(const PointF& bend, const PointF& tip, const PointF& other)
{
    const double toTip = bend.distanceTo(tip);
    const double toOther = bend.distanceTo(other);
    // Compared by multiplication: a bend on the previous corner has no finite ratio.
    if (!(toTip < BEND_DROP_RATIO * toOther))
        return false;
    return std::fabs(vectorCos(tip - bend, other - bend, 1.0)) > BEND_DROP_COS;
}

float ConnectorChain::meanPrimitiveLength() const
{
    return primitives.empty() ? 0.0f : length / float(primitives.size());
}

ConnectorChain buildConnectorChain(const ShapePartsInfo& parts) { return ChainBuilder(parts).run(); }

PointFVector chainPoints(const ShapePartsInfo& parts, const ConnectorChain& chain)
{
    PointFVector points;
    for (size_t k = 0; k < chain.primitives.size(); ++k) {
        const PointFVector run = coveredPoints(parts, chain.primitives[k], chain.reversed[k]);
        for (size_t j = 0; j < run.size(); ++j) {
            if (j == 0 && !points.empty() && points.back().compare(run[0]))
                continue;
            points.push_back(run[j]);
        }
    }
    return points;
}

float distanceToChain(const ShapePartsInfo& parts, const ConnectorChain& chain, const PointF& p)
{
    float best = FLT_MAX;
    for (size_t i : chain.primitives) {
        if (i < parts.getPrimitiveCount())
            best = std::min(best, parts.getPrimitives()[i].chord.getDistanceToSegment(p));
    }
    return best;
}

} // namespace Connectors
} // namespace Recognition
} // namespace Vek
