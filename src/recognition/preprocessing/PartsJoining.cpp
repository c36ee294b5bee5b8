/*
 * Joins shape parts end to end into longer chains and closed figures. Part i has two ends: 2i, the
 * start of its first primitive, and 2i+1, the end of its last. Joiner records every pair of ends
 * closer than a size-based limit, links a part's own ends when they nearly meet, and searches for
 * the longest cycle through free ends. It then pairs the remaining ends greedily by gap. assemble
 * walks the links to rebuild parts with joined points, primitives and strokes, marking rings
 * closed unless they are a straight doubling.
 */
#include "recognition/preprocessing/PartsJoining.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "recognition/algorithms/ClosingSettings.h"
#include "recognition/analysis/PipelineDensity.h"

namespace Vek {
namespace Recognition {
namespace Preprocessing {

using RecognitionAlgorithms::Primitive;
using RecognitionAlgorithms::PrimitiveVector;

namespace {

// Marks an end that is not linked to any other.
const size_t NO_LINK = static_cast<size_t>(-1);
// Strokes drawn this far apart in order are never one figure.
const size_t MAX_STROKE_DISTANCE = 12;
// 359°: a single arc this full is a drawn circle, complete on its own.
const double FULL_CIRCLE_SWEEP = 6.265732;
// 7.5°.
const double PARALLEL_ANGLE = 0.1308997;
// A cycle of one or two primitives this straight is a doubled line, not a closed figure.
const float STRAIGHT_DEVIATION = 0.14f;
// The cycle search is a depth-first walk over the ends; this many steps per start end
// bound its cost on crowded drawings.
const size_t MAX_SEARCH_STEPS = 20000;

class Joiner {
public:
    // m_near and m_link are sized by the end count, which is two per part.
    Joiner(const std::vector<ShapePartsInfo>& parts, const JoinSettings& settings)
        : m_parts(parts), m_settings(settings), m_ends(2 * parts.size()), m_near(m_ends), m_link(m_ends, NO_LINK)
    {
    }

    // Order matters. Self-closing runs before the cycle search so those ends are already taken,
    // and greedy pairing links only ends the earlier steps left free. openChainsOnly skips both
    // closing steps.
    std::vector<ShapePartsInfo> run()
    {
        fillGaps();
        if (!m_settings.openChainsOnly) {
            closeSelves();
            searchCycles();
        }
        pairGreedily();
        return assemble();
    }

private:
    // FLT_MAX when the two ends may not join.
    float gapOf(size_t a, size_t b) const
    {
        // This binary search relies on fillGaps having sorted each list by end.
        const std::vector<Neighbour>& near = m_near[a];
        const auto it = std::lower_bound(near.begin(), near.end(), b,
                                         [](const Neighbour& n, size_t end) { return n.end < end; });
        return it != near.end() && it->end == b ? it->gap : FLT_MAX;
    }
    bool finite(size_t a, size_t b) const { return gapOf(a, b) < FLT_MAX; }

    const Primitive& endPrimitive(size_t end) const
    {
        // end / 2 gives the part and end % 2 the side: end 7 is the finish of part 3.
        const PrimitiveVector& prims = m_parts[end / 2].getPrimitives();
        return end % 2 == 0 ? prims.front() : prims.back();
    }
    PointF endPoint(size_t end) const
    {
        const Primitive& p = endPrimitive(end);
        return end % 2 == 0 ? p.chord.getStartPoint() : p.chord.getEndPoint();
    }

    static bool isLineSet(const ShapePartsInfo& s, size_t count)
    {
        if (s.getPrimitiveCount() != count)
            return false;
        for (const Primitive& p : s.getPrimitives()) {
            if (!p.hasLine())
                return false;
        }
        return true;
    }
    static bool isFullCircle(const ShapePartsInfo& s)
    {
        return s.getPrimitiveCount() == 1 && s.getPrimitives()[0].hasArc() &&
               std::fabs(double(s.getPrimitives()[0].getSweep())) >= FULL_CIRCLE_SWEEP;
    }
    static size_t firstStroke(const ShapePartsInfo& s)
    {
        return s.getStrokeIndexes().empty() ? 0 : s.getStrokeIndexes().front();
    }
    static bool duplicateLines(const ShapePartsInfo& a, const ShapePartsInfo& b)
    {
        if (!isLineSet(a, 1) || !isLineSet(b, 1))
            return false;
        const LineF& ca = a.getPrimitives()[0].chord;
        const LineF& cb = b.getPrimitives()[0].chord;
        // The absolute cosine is used, so chords drawn in opposite directions still count as
        // parallel.
        if (!(std::fabs(double(ca.cos(cb))) >= std::cos(PARALLEL_ANGLE)))
            return false;
        const LineF overlap = ca.getOverlappedLineSegment(cb);
        // The overlap must exceed half the longer line. Lines of 10 and 8 sharing 6 are
        // duplicates; sharing 4, they are not.
        return overlap.isValid() && overlap.getLength() > 0.5f * std::max(ca.getLength(), cb.getLength());
    }

    bool mayJoin(size_t a, size_t b) const
    {
        const ShapePartsInfo& A = m_parts[a / 2];
        const ShapePartsInfo& B = m_parts[b / 2];
        // A part may join its own two ends unless it is a single line or a pair of lines.
        if (a / 2 == b / 2)
            return !isLineSet(A, 1) && !isLineSet(A, 2);
        const size_t fa = firstStroke(A), fb = firstStroke(B);
        // Parts whose first strokes are 12 or more apart never join, and a full circle joins
        // nothing.
        if ((fa > fb ? fa - fb : fb - fa) >= MAX_STROKE_DISTANCE || isFullCircle(A) || isFullCircle(B))
            return false;
        return !duplicateLines(A, B);
    }

    // The limit comes from the larger side of the two parts' joint bounds. With baseGap 15, maxGap
    // 40, extentFactor 0.15 and floor 0.6: an extent of 200 gives 30, which is kept. An extent of
    // 50 gives 7.5, below 15, so the limit becomes min(30, 15) = 15. A part's own ends get 1.5×,
    // but no more than 0.9 of the shorter side.
    float limitFor(size_t a, size_t b) const
    {
        const bool same = a / 2 == b / 2;
        const RectF u = m_parts[a / 2].getBounds().mergeBounds(m_parts[b / 2].getBounds());
        const float e = std::max(u.getWidth(), u.getHeight());
        float limit = e * m_settings.extentFactor * (same ? 1.5f : 1.0f);
        if (limit < m_settings.baseGap)
            limit = std::min(e * m_settings.extentFloorFactor, m_settings.baseGap);
        if (same)
            limit = std::min(limit, 0.9f * std::min(u.getWidth(), u.getHeight()));
        return std::min(limit, m_settings.maxGap);
    }

    void fillGaps()
    {
        // Every unordered end pair is checked once (b > a), including a part's own two ends. Parts
        // with no primitives are skipped on both sides.
        for (size_t a = 0; a < m_ends; ++a) {
            if (m_parts[a / 2].getPrimitiveCount() == 0)
                continue;
            for (size_t b = a + 1; b < m_ends; ++b) {
                if (m_parts[b / 2].getPrimitiveCount() == 0 || !mayJoin(a, b))
                    continue;
                const float d = endPoint(a).distanceTo(endPoint(b));
                // The distance must be strictly below the limit. An accepted pair is stored both
                // ways for the walk and once for greedy pairing.
                if (d < limitFor(a, b)) {
                    m_near[a].push_back(Neighbour{b, d});
                    m_near[b].push_back(Neighbour{a, d});
                    m_pairs.push_back(Pair{d, a, b});
                }
            }
        }
        // Sorting by end lets gapOf find a neighbour by binary search.
        for (std::vector<Neighbour>& near : m_near)
            std::sort(near.begin(), near.end(), [](const Neighbour& x, const Neighbour& y) { return x.end < y.end; });
    }

    void link(size_t a, size_t b)
    {
        m_link[a] = b;
        m_link[b] = a;
    }

    void closeSelves()
    {
        // A part's own ends close only within baseGap / 2.5, e.g. 6 units when baseGap is 15, and
        // only if fillGaps already recorded that pair.
        const float selfGap = m_settings.baseGap / 2.5f;
        for (size_t i = 0; i < m_parts.size(); ++i) {
            if (gapOf(2 * i, 2 * i + 1) < selfGap)
                link(2 * i, 2 * i + 1);
        }
    }

    // Holds the state of one depth-first cycle search from one start end. visited is per part.
    // best is the longest closing path found, with ties broken by the smaller total gap.
    struct Search {
        size_t start;
        std::vector<size_t> path; // entry ends of the visited sets, in order (path[0] = start)
        std::vector<bool> visited;
        std::vector<size_t> best;
        float bestSum = FLT_MAX;
        size_t steps = 0;
    };

    void walk(Search& s, size_t exitEnd, float sum) const
    {
        // Once over the step budget, the walk stops and keeps whatever best it already has.
        if (++s.steps > MAX_SEARCH_STEPS)
            return;
        // The ring can close whenever the current exit can join the start. Longer paths win over
        // shorter ones even when their gaps add up to more.
        if (finite(exitEnd, s.start)) {
            const float total = sum + gapOf(exitEnd, s.start);
            if (s.path.size() > s.best.size() || (s.path.size() == s.best.size() && total < s.bestSum)) {
                s.best = s.path;
                s.bestSum = total;
            }
        }
        for (const Neighbour& n : m_near[exitEnd]) {
            const size_t y = n.end;
            // Skips the start end, parts already on the path, and ends already linked by
            // closeSelves or an earlier search.
            if (y == s.start || s.visited[y / 2] || m_link[y] != NO_LINK)
                continue;
            s.visited[y / 2] = true;
            s.path.push_back(y);
            // A part entered at end y is left from its other end, y ^ 1: entered at 4, left at 5.
            walk(s, y ^ 1, sum + n.gap);
            s.path.pop_back();
            s.visited[y / 2] = false;
        }
    }

    void searchCycles()
    {
        for (size_t u = 0; u < m_ends; ++u) {
            // Ends linked earlier, including by previous searches in this loop, start no search.
            if (m_link[u] != NO_LINK || m_parts[u / 2].getPrimitiveCount() == 0)
                continue;
            Search s;
            s.start = u;
            s.path.push_back(u);
            s.visited.assign(m_parts.size(), false);
            s.visited[u / 2] = true;
            walk(s, u ^ 1, 0.0f);
            if (s.best.empty())
                continue;
            // Links each part's exit to the next part's entry, then the last exit back to the
            // start, which closes the ring. A best of one part links that part's own two ends.
            for (size_t k = 0; k + 1 < s.best.size(); ++k)
                link(s.best[k] ^ 1, s.best[k + 1]);
            link(s.best.back() ^ 1, u);
        }
    }

    // Repeatedly links the closest pair of free ends (the first in end order on ties):
    // the same as walking all pairs by (gap, a, b) and taking those still free.
    void pairGreedily()
    {
        std::vector<Pair> pairs(m_pairs);
        // Ties on gap fall back to end order, so the result does not depend on how the sort orders
        // equal keys.
        std::sort(pairs.begin(), pairs.end(), [](const Pair& x, const Pair& y) {
            if (x.gap != y.gap)
                return x.gap < y.gap;
            return x.a != y.a ? x.a < y.a : x.b < y.b;
        });
        for (const Pair& p : pairs) {
            // A pair is taken only when both ends are still free, so links made by the closing
            // steps are never overridden.
            if (m_link[p.a] == NO_LINK && m_link[p.b] == NO_LINK)
                link(p.a, p.b);
        }
    }

    // Appends set `index` entered at `entryEnd` to the chain being built.
    void append(size_t entryEnd, PrimitiveVector& prims, PointFVector& points, SizeTVector& strokes) const
    {
        const ShapePartsInfo& s = m_parts[entryEnd / 2];
        const size_t offset = points.size();
        const size_t n = s.getPoints().size();
        // A part entered at its start is copied as it is. A part entered at its finish has its
        // points reversed and each primitive reversed against its n points. Either way, primitives
        // are then shifted past the points already collected.
        if (entryEnd % 2 == 0) {
            points.insert(points.end(), s.getPoints().begin(), s.getPoints().end());
            for (const Primitive& p : s.getPrimitives())
                prims.push_back(p.shifted(offset));
        } else {
            points.insert(points.end(), s.getPoints().rbegin(), s.getPoints().rend());
            for (auto it = s.getPrimitives().rbegin(); it != s.getPrimitives().rend(); ++it)
                prims.push_back(it->reversed(n).shifted(offset));
        }
        strokes.insert(strokes.end(), s.getStrokeIndexes().begin(), s.getStrokeIndexes().end());
    }

    // Only one or two nearly straight primitives count as a doubling; three or more never do.
    static bool straightDoubling(const PrimitiveVector& prims)
    {
        if (prims.size() == 1)
            return prims[0].isNearlyStraight(STRAIGHT_DEVIATION);
        return prims.size() == 2 && prims[0].isNearlyStraight(STRAIGHT_DEVIATION) &&
               prims[1].isNearlyStraight(STRAIGHT_DEVIATION);
    }

    std::vector<ShapePartsInfo> assemble() const
    {
        std::vector<ShapePartsInfo> joined;
        std::vector<bool> used(m_parts.size(), false);
        for (size_t i = 0; i < m_parts.size(); ++i) {
            if (used[i] || m_parts[i].getPrimitiveCount() == 0)
                continue;
            // Walk back from the start end to where the chain begins.
            size_t begin = 2 * i;
            bool cycle = false;
            // Walks back over links toward the chain's free start. The guard allows at most one
            // more step than there are parts.
            for (size_t guard = 0; guard <= m_parts.size(); ++guard) {
                const size_t l = m_link[begin];
                if (l == NO_LINK)
                    break;
                // Reaching part i again means the links form a ring.
                if (l / 2 == i) {
                    cycle = true;
                    break;
                }
                begin = l ^ 1;
            }
            // A cycle is read from the start end, an open chain from its free end.
            if (cycle)
                begin = 2 * i;

            PrimitiveVector prims;
            PointFVector points;
            SizeTVector strokes;
            size_t entry = begin;
            // The walk stops at a part already used, at an unlinked exit, or when a ring returns
            // to its first end.
            for (size_t guard = 0; guard < m_parts.size() && !used[entry / 2]; ++guard) {
                used[entry / 2] = true;
                append(entry, prims, points, strokes);
                const size_t next = m_link[entry ^ 1];
                if (next == NO_LINK || (cycle && next == begin))
                    break;
                entry = next;
            }
            // A ring of one or two straight pieces is a line drawn over itself, so it stays open.
            const bool closed = cycle && !straightDoubling(prims);
            joined.push_back(ShapePartsInfo(prims, points, strokes, closed));
        }
        return joined;
    }

    struct Neighbour {
        size_t end;
        float gap;
    };
    struct Pair {
        float gap;
        size_t a;
        size_t b;
    };

    const std::vector<ShapePartsInfo>& m_parts;
    JoinSettings m_settings;
    size_t m_ends;
    std::vector<std::vector<Neighbour>> m_near; // per end, the ends it may join, by end
    std::vector<Pair> m_pairs;                  // every joinable pair, a < b
    // Gives, for each end, the end it is linked to, or NO_LINK. link always sets both directions
    // together.
    std::vector<size_t> m_link;
};

} // namespace

JoinSettings JoinSettings::make(const RecognitionContext& context, const RectF& box, bool openChainsOnly)
{
    const float ppi = pipelinePPI(context);
    JoinSettings s;
    // Gaps are fixed in 96-DPI units and scaled to the pipeline density: at 192 PPI, baseGap is 30
    // and maxGap is 80.
    s.baseGap = 15.0f / 96.0f * ppi;
    s.maxGap = 40.0f / 96.0f * ppi;
    s.extentFactor = 0.1457f * RecognitionAlgorithms::joinSizeScale(box, context.getPPI());
    s.extentFloorFactor = 0.6f;
    s.openChainsOnly = openChainsOnly;
    return s;
}

std::vector<ShapePartsInfo> joinParts(const std::vector<ShapePartsInfo>& parts, const JoinSettings& settings)
{
    // No parts give no joined parts. Otherwise a fresh Joiner runs once over the given parts.
    if (parts.empty())
        return std::vector<ShapePartsInfo>();
    return Joiner(parts, settings).run();
}

} // namespace Preprocessing
} // namespace Recognition
} // namespace Vek
