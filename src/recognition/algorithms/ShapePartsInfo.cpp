/*
 * Implements a copy-on-write handle over a shared record holding a stroke's primitives, its
 * points, its stroke indexes and a closed flag. Readers fill caches kept in mutable fields of the
 * record: total length, line share, bounds and the region mask. Every modifier first calls edit(),
 * which clones the record when another handle holds it, and then resets the length caches. Merging
 * and splitting rebuild ranges through refitPrimitive. updateClosed judges whether the first and
 * last primitives meet end to end or by crossing, and removeParallelEnds drops end primitives that
 * double back.
 */
#include "recognition/algorithms/ShapePartsInfo.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "recognition/algorithms/BasicFunctions.h"
#include "recognition/algorithms/ClosingSettings.h"
#include "recognition/algorithms/LineFit.h"
#include "recognition/algorithms/PrimitiveBuilder.h"

namespace Vek {
namespace RecognitionAlgorithms {

ShapePartsInfoPrivate::ShapePartsInfoPrivate() : mapping(std::make_shared<ShapePointsMapping>()) {}

ShapePartsInfo::ShapePartsInfo() : m_data(std::make_shared<ShapePartsInfoPrivate>()) {}

ShapePartsInfo::ShapePartsInfo(const PrimitiveVector& primitives, const PointFVector& points, size_t strokeIndex,
                               bool closed)
    : ShapePartsInfo(primitives, points, SizeTVector(1, strokeIndex), closed)
{
}

ShapePartsInfo::ShapePartsInfo(const PrimitiveVector& primitives, const PointFVector& points,
                               const SizeTVector& strokeIndexes, bool closed)
    : m_data(std::make_shared<ShapePartsInfoPrivate>())
{
    m_data->primitives = primitives;
    m_data->points = points;
    m_data->strokeIndexes = strokeIndexes;
    m_data->closed = closed;
}

const PrimitiveVector& ShapePartsInfo::getPrimitives() const { return m_data->primitives; }
const PointFVector& ShapePartsInfo::getPoints() const { return m_data->points; }
const SizeTVector& ShapePartsInfo::getStrokeIndexes() const { return m_data->strokeIndexes; }
bool ShapePartsInfo::isClosed() const { return m_data->closed; }
size_t ShapePartsInfo::getPrimitiveCount() const { return m_data->primitives.size(); }

float ShapePartsInfo::getTotalLength() const
{
    const ShapePartsInfoPrivate& d = *m_data;
    // 0 marks "not computed", so a true total of 0 is recomputed on every call. Example: a line of
    // length 30 and an arc of length 10 give total 40 and lineShare 0.75.
    if (d.totalLength == 0) {
        double total = 0, lines = 0;
        for (const Primitive& p : d.primitives) {
            const double l = p.getLength(d.points);
            total += l;
            if (p.hasLine())
                lines += l;
        }
        d.totalLength = float(total);
        d.lineShare = total > 0 ? float(lines / total) : -1.0f;
    }
    return d.totalLength;
}

float ShapePartsInfo::getLineShare() const
{
    // Fills both caches; a zero total reports -1 whatever lineShare holds.
    getTotalLength();
    return m_data->totalLength == 0 ? -1.0f : m_data->lineShare;
}

RectF ShapePartsInfo::getBounds() const
{
    const ShapePartsInfoPrivate& d = *m_data;
    // Computed once; the modifiers never change points, so the cached bounds stay right.
    if (!d.bounds.isValid())
        d.bounds = boundsOf(d.points);
    return d.bounds;
}

float ShapePartsInfo::getPrimitiveLength(size_t i) const
{
    const ShapePartsInfoPrivate& d = *m_data;
    return i < d.primitives.size() ? d.primitives[i].getLength(d.points) : 0.0f;
}

size_t ShapePartsInfo::getLineCount() const
{
    return size_t(std::count_if(m_data->primitives.begin(), m_data->primitives.end(),
                                [](const Primitive& p) { return p.hasLine(); }));
}

size_t ShapePartsInfo::getArcCount() const
{
    return size_t(std::count_if(m_data->primitives.begin(), m_data->primitives.end(),
                                [](const Primitive& p) { return p.hasArc(); }));
}

float ShapePartsInfo::getLineFraction() const
{
    const size_t n = m_data->primitives.size();
    return n == 0 ? 0.0f : float(getLineCount()) / float(n);
}

bool ShapePartsInfo::isSingleStroke() const { return m_data->strokeIndexes.size() < 2; }

const ShapePointsMapping& ShapePartsInfo::getRegionMask() const
{
    const ShapePartsInfoPrivate& d = *m_data;
    // Filled from the points on the first request; later calls reuse the same mapping.
    if (!d.mapping->isFilled())
        d.mapping->fill(d.points);
    return *d.mapping;
}

bool ShapePartsInfo::sharesRecordWith(const ShapePartsInfo& other) const { return m_data == other.m_data; }

ShapePartsInfoPrivate& ShapePartsInfo::edit()
{
    // Copy-on-write: a shared record is cloned before any write, so other handles keep the old
    // data. Every write must go through here first.
    if (m_data.use_count() > 1)
        m_data = std::make_shared<ShapePartsInfoPrivate>(*m_data);
    return *m_data;
}

void ShapePartsInfo::invalidateLengths()
{
    // Back to the "not computed" markers, so the next getTotalLength sums the primitives again.
    m_data->totalLength = 0;
    m_data->lineShare = -1;
}

void ShapePartsInfo::setClosed(bool closed)
{
    // An unchanged flag returns early, so no clone is made.
    if (m_data->closed != closed)
        edit().closed = closed;
}

void ShapePartsInfo::removePrimitive(size_t i)
{
    if (i >= m_data->primitives.size())
        return;
    ShapePartsInfoPrivate& d = edit();
    d.primitives.erase(d.primitives.begin() + std::ptrdiff_t(i));
    invalidateLengths();
}

Primitive refitPrimitive(const PointFVector& points, size_t first, size_t last)
{
    Primitive fitted;
    const PrimitiveBuilderState state;
    // A default builder state is used, so the fit depends only on the points of first … last.
    if (fitSingleSection(points, first, last, state, true, fitted))
        return fitted;
    // Neither fits: keep the piece straight, as the merge meant it.
    LineF line = fitLine(cyclicRun(points, first, last));
    Primitive candidate(first, last, points);
    // A degenerate run gives no valid line; the piece's own chord is used instead.
    if (!line.isValid())
        line = candidate.chord;
    candidate.fittedLine = line;
    return candidate;
}

void ShapePartsInfo::mergePrimitives(size_t i)
{
    const size_t n = m_data->primitives.size();
    if (n < 2 || i >= n)
        return;
    ShapePartsInfoPrivate& d = edit();
    // Wraps cyclically. Example with n = 4 and i = 3: j = 0, so [P0,P1,P2,P3] becomes [P0,P1,P2,M]
    // and then [P1,P2,M], with the merged piece last.
    const size_t j = (i + 1) % n;
    const Primitive merged = refitPrimitive(d.points, d.primitives[i].first, d.primitives[j].last);
    d.primitives[i] = merged;
    d.primitives.erase(d.primitives.begin() + std::ptrdiff_t(j));
    invalidateLengths();
}

void ShapePartsInfo::splitArc(size_t i)
{
    if (i >= m_data->primitives.size())
        return;
    // This reference points into the record as it is before edit(). After a clone the code reads
    // d.primitives[i] rather than this reference.
    const Primitive& arc = m_data->primitives[i];
    const size_t n = m_data->points.size();
    const size_t count = arc.getPointCount(n);
    // At least one interior point is needed, because the split point must be neither end.
    if (!arc.hasArc() || count < 3)
        return;
    const PointF middle = arc.arc.getMiddlePoint();
    size_t split = NO_INDEX;
    float best = FLT_MAX;
    // Only interior offsets 1 … count−2 are tried. Example: count 5 tries offsets 1, 2 and 3.
    for (size_t k = 1; k + 1 < count; ++k) {
        const size_t index = (arc.first + k) % n;
        const float dd = m_data->points[index].squareDistance(middle);
        if (dd < best) {
            best = dd;
            split = index;
        }
    }
    // Reached when no distance compared below FLT_MAX, for example when every distance is NaN.
    if (split == NO_INDEX)
        split = (arc.first + count / 2) % n;
    ShapePartsInfoPrivate& d = edit();
    // Both halves share the split point, so together they still cover the arc's whole range.
    const Primitive left = refitPrimitive(d.points, d.primitives[i].first, split);
    const Primitive right = refitPrimitive(d.points, split, d.primitives[i].last);
    d.primitives[i] = left;
    d.primitives.insert(d.primitives.begin() + std::ptrdiff_t(i + 1), right);
    invalidateLengths();
}

void ShapePartsInfo::rotatePrimitives(size_t k)
{
    const size_t n = m_data->primitives.size();
    if (n < 2 || k == 0 || k >= n)
        return;
    ShapePartsInfoPrivate& d = edit();
    // Rotates left, so old index k becomes index 0. The lengths are unchanged, so the caches stay
    // valid.
    std::rotate(d.primitives.begin(), d.primitives.begin() + std::ptrdiff_t(k), d.primitives.end());
}

void ShapePartsInfo::replacePrimitive(size_t i, const Primitive& primitive)
{
    if (i >= m_data->primitives.size())
        return;
    ShapePartsInfoPrivate& d = edit();
    d.primitives[i] = primitive;
    d.primitives[i].resetLength();
    invalidateLengths();
}

namespace {

double sq(const PointF& a, const PointF& b)
{
    const double dx = double(a.x) - b.x, dy = double(a.y) - b.y;
    return dx * dx + dy * dy;
}

// Squared distance to the infinite line through the two ends, taken from the cross product.
// Example: line (0,0)-(2,0) and p (1,3) give c = −6 and 36/4 = 9, a distance of 3. A zero-length
// line measures to its start point.
double sqToLine(const PointF& p, const LineF& line)
{
    const double dx = double(line.getEndPoint().x) - line.getStartPoint().x;
    const double dy = double(line.getEndPoint().y) - line.getStartPoint().y;
    const double px = double(p.x) - line.getStartPoint().x, py = double(p.y) - line.getStartPoint().y;
    const double len2 = dx * dx + dy * dy;
    if (!(len2 > 0))
        return px * px + py * py;
    const double c = px * dy - py * dx;
    return c * c / len2;
}

// Does the arc of p bulge away from the other chord?
bool bulgesAway(const Primitive& p, const LineF& otherChord)
{
    // A primitive without an arc never blocks the end-to-end test.
    if (!p.hasArc())
        return true;
    const double m = sqToLine(p.arc.getMiddlePoint(), otherChord);
    return m > sqToLine(p.arc.getStartPoint(), otherChord) && m > sqToLine(p.arc.getEndPoint(), otherChord);
}

bool finitePoint(const PointF& p) { return p.isValid(); }

// The crossing test of the closing step (n >= 3 only).
bool closedByCrossing(size_t n, bool straightF, bool straightL, const LineF& c1, const LineF& c2, double t,
                      double gapDistance)
{
    // The test needs at least three primitives and straight pieces at both ends.
    if (n < 3 || !straightF || !straightL)
        return false;
    const PointF x = c1.getCrossPoint(c2);
    if (!finitePoint(x))
        return false;
    const PointF& s1 = c1.getStartPoint();
    const PointF& e1 = c1.getEndPoint();
    const PointF& s2 = c2.getStartPoint();
    const PointF& e2 = c2.getEndPoint();
    const double a = sq(x, s1), b = sq(x, e1), c = sq(x, s2), d = sq(x, e2);
    // The crossing must lie nearer the first chord's start and the last chord's end, that is,
    // beyond the stroke's open ends.
    if (!(a < b) || !(d < c))
        return false;
    const double r = gapDistance * gapDistance;
    // When both segments truly cross, the nearer end may lie up to √2 gap distances from the
    // crossing.
    if (c1.containsPoint(x) && c2.containsPoint(x))
        return std::min(a, d) <= 2 * r;
    if (a < r && d < r)
        return true;
    const double ends = sq(s1, e2);
    // Otherwise both ends must be closer to the crossing than to each other, and each within the
    // squared threshold t.
    if (d < ends && a < ends)
        return a <= t && d <= t;
    return false;
}

} // namespace

bool ShapePartsInfo::updateClosed(const Recognition::RecognitionContext& context)
{
    const PrimitiveVector& prims = m_data->primitives;
    const size_t n = prims.size();
    bool closed = false;
    if (n > 0) {
        const ClosingSettings settings = ClosingSettings::make(context, getBounds());
        const Primitive& f = prims.front();
        const Primitive& l = prims.back();
        const LineF& c1 = f.chord;
        const LineF& c2 = l.chord;
        const bool straightF = f.isNearlyStraight(0.11f);
        const bool straightL = l.isNearlyStraight(0.11f);
        const RectF bounds = getBounds();
        const double size = std::max(bounds.getWidth(), bounds.getHeight());
        // t is a squared length. Example: a larger side of 200 and a gapRatio of 0.1 give t = 400,
        // a reach of 20.
        const double t = (size * settings.gapRatio) * (size * settings.gapRatio);

        // A single primitive gets crossing = true, and closedByCrossing rejects n < 3, so it never
        // counts as closed. With two primitives, end to end needs at least one curved piece, and
        // each arc must bulge away from the other's chord.
        bool endToEnd = n >= 3;
        if (n == 2)
            endToEnd = !(straightF && straightL) && bulgesAway(f, c2) && bulgesAway(l, c1);
        bool crossing = !endToEnd;
        if (endToEnd) {
            const LineF overlap = c1.getOverlappedLineSegment(c2);
            const double longer = std::max(c1.getLength(), c2.getLength());
            const PointF& s1 = c1.getStartPoint();
            const PointF& e2 = c2.getEndPoint();
            const double g = sq(s1, e2);
            const double h = sq(s1, c2.getStartPoint());
            // Nearly parallel straight ends (|cos| at least the cosine of 0.1308997 rad) that
            // overlap by more than half the longer chord are judged by crossing, not by their gap.
            if (straightF && straightL && std::fabs(vectorCos(c1.getEndPoint() - s1, e2 - c2.getStartPoint(), 0.0)) >=
                                              std::cos(0.1308997) &&
                overlap.isValid() && overlap.getLength() > longer / 2) {
                crossing = true;
            } else if (h <= g || t < g) {
                crossing = true;
            } else if (n > 2 && straightF && straightL) {
                const PointF x = c1.getCrossPoint(c2);
                const double limit = finitePoint(x) ? std::min(sq(x, s1), sq(x, e2)) : DBL_MAX;
                // With straight ends, crossing is chosen only when both ends lie beyond √(2t) of
                // the lines' crossing point.
                crossing = 2 * t < limit;
            }
            // On the end-to-end path, no switch to crossing means the gap is small enough to
            // close.
            closed = !crossing;
        }
        if (crossing)
            closed = closedByCrossing(n, straightF, straightL, c1, c2, t, settings.gapDistance);
    }
    if (closed == m_data->closed)
        return false;
    edit().closed = closed;
    return true;
}

namespace {

// Does end primitive e run back along its neighbour nb?
bool runsBack(const Primitive& e, const Primitive& nb, const PointF& far, bool compareStarts, float angle,
              bool checkFarPoint)
{
    const float de = e.getRelativeDeviation(), dn = nb.getRelativeDeviation();
    // Both pieces must be nearly straight: their relative deviations may sum to at most 0.12.
    if (!(double(de) + double(dn) <= 0.12))
        return false;
    const double le = e.chord.getLength(), ln = nb.chord.getLength();
    if (le > ln)
        return false;
    const double c = vectorCos(e.chord.getEndPoint() - e.chord.getStartPoint(),
                               nb.chord.getEndPoint() - nb.chord.getStartPoint(), 1.0);
    // The directions must be nearly opposite, with a cosine at or below −cos(angle).
    if (c > -std::cos(double(angle)))
        return false;
    if (checkFarPoint) {
        const PointF& pe = compareStarts ? e.chord.getStartPoint() : e.chord.getEndPoint();
        const PointF& pn = compareStarts ? nb.chord.getStartPoint() : nb.chord.getEndPoint();
        const double ef = sq(pe, far), nf = sq(pn, far);
        // The end's outer point must not be nearer the stroke's far end than the neighbour's point
        // is. The neighbour's point must also lie within the shorter chord's length of that far
        // end.
        if (ef < nf || nf > std::min(le * le, ln * ln))
            return false;
    }
    // A curved end almost as long as a very straight neighbour is kept.
    if (dn < 0.01f && de > 0.06f && ln > 0 && le / ln > 0.8)
        return false;
    return true;
}

} // namespace

bool ShapePartsInfo::removeParallelEnds(float angle, bool checkFarPoint)
{
    bool removed = false;
    if (m_data->primitives.size() >= 2) {
        const PrimitiveVector& p = m_data->primitives;
        // The first primitive is tested against the second, with the far point at the end of the
        // last primitive.
        if (runsBack(p[0], p[1], p.back().chord.getEndPoint(), true, angle, checkFarPoint)) {
            removePrimitive(0);
            removed = true;
        }
    }
    if (m_data->primitives.size() >= 2) {
        // Both the size and the reference are read again, because removePrimitive may have shrunk
        // the list or swapped the record in edit().
        const PrimitiveVector& p = m_data->primitives;
        const size_t n = p.size();
        if (runsBack(p[n - 1], p[n - 2], p.front().chord.getStartPoint(), false, angle, checkFarPoint)) {
            removePrimitive(n - 1);
            removed = true;
        }
    }
    return removed;
}

} // namespace RecognitionAlgorithms
} // namespace Vek
