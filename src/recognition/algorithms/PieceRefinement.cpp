/*
 * Refines a list of polyline pieces over a cyclic point run, by cutting pieces at corners their
 * chords hide and by filling gaps between consecutive pieces. Every split starts from the point
 * farthest from a piece's chord. splitAtCorner cuts there in two when the depth passes limits
 * scaled by the bounds size and the chord. splitIntoFour adds a farthest point on each side and
 * checks the four arms and their angles. splitHiddenCorners tries four, then two, on every piece;
 * splitLongestStraightPiece tries two on the longest; bridgeGaps handles what lies between pieces.
 */
#include "recognition/algorithms/PieceRefinement.h"

#include <cfloat>
#include <cmath>

#include "recognition/algorithms/AngleFit.h"
#include "recognition/algorithms/LineArcTests.h"
#include "recognition/algorithms/PieceGeometry.h"
#include "recognition/algorithms/Residuals.h"

namespace Vek {
namespace RecognitionAlgorithms {

namespace {

bool validLine(const LineF& line)
{
    return line.isValid();
}

// The middle piece of a four-way split: straight, or an arc no longer than the outer arm.
bool acceptableMiddle(const PointFVector& points, size_t first, size_t last, float outerLength)
{
    // A straight middle is always accepted. Otherwise a wide-preset arc is allowed, but only if it
    // is no longer than the outer arm next to it.
    if (validLine(acceptLine(points, first, last, LineFitSettings::tolerant())))
        return true;
    const Recognition::CircularArc arc = acceptArc(points, first, last, ArcFitSettings::wide());
    return arc.hasCentre() && arc.length() <= outerLength;
}

bool splitIntoFour(const PointFVector& points, const PolylinePiece& piece, float size, PolylinePieceVector& out)
{
    const size_t n = points.size();
    const size_t a = piece.first;
    const size_t b = piece.last;
    const LineF& k = piece.chord;
    // Three steps or fewer leave no room for three interior break points.
    if (pieceSteps(a, b, n) <= 3)
        return false;
    const size_t c = farthestFromLine(points, a, b, k);
    // farthestFromLine returns a when no point lies off the chord.
    if (c == a || c == b)
        return false;
    const float d = distanceToLine(k, points[c]);
    // Both limits must hold, and NaN refuses. Example: size 100 and chord 50 require d ≥ 5 and d ≥
    // 3.5.
    if (!(d >= 0.05f * size) || !(d >= 0.07f * k.getLength()))
        return false;
    const LineF u(points[a], points[c]);
    const LineF v(points[c], points[b]);
    // h and l, the farthest points from the sub-chords a–c and c–b, become the second and fourth
    // break points.
    const size_t h = farthestFromLine(points, a, c, u);
    const size_t l = farthestFromLine(points, c, b, v);
    if (h == a || h == c || l == c || l == b)
        return false;
    if (!(distanceToLine(u, points[h]) >= 0.08f * u.getLength()) ||
        !(distanceToLine(v, points[l]) >= 0.08f * v.getLength()))
        return false;
    // The outer arms must be lines under the standard preset, while the middle arms only need
    // acceptableMiddle.
    const LineF l1 = acceptLine(points, a, h, LineFitSettings::standard());
    const LineF l4 = acceptLine(points, l, b, LineFitSettings::standard());
    if (!validLine(l1) || !validLine(l4))
        return false;
    if (!acceptableMiddle(points, h, c, l1.getLength()) || !acceptableMiddle(points, c, l, l4.getLength()))
        return false;
    const PointF& pa = points[a];
    const PointF& pc = points[c];
    const PointF& ph = points[h];
    const PointF& pl = points[l];
    // Undefined angles (coinciding points) refuse the split.
    if (!(directionCos(ph - pc, pl - pc, -1) >= 0.19f))
        return false;
    // The angle at h (between a and c) and the angle at l (between c and b) must not be nearly
    // straight; a cosine below −0.94 means almost collinear.
    if (!(directionCos(pa - ph, pc - ph, -1) >= -0.94f) || !(directionCos(pc - pl, points[b] - pl, -1) >= -0.94f))
        return false;
    out.push_back(PolylinePiece(a, h, LineF(pa, ph)));
    out.push_back(PolylinePiece(h, c, LineF(ph, pc)));
    out.push_back(PolylinePiece(c, l, LineF(pc, pl)));
    // The fourth chord ends at the piece chord's end point, while the others end at points of the
    // run.
    out.push_back(PolylinePiece(l, b, LineF(pl, k.getEndPoint())));
    return true;
}

// Values follow the CornerSplitSettings field order. minArm is 0 here and is replaced through
// withMinArm. HIDDEN_CORNER uses standard line arms, and LONGEST_PIECE uses tolerant ones.
const CornerSplitSettings HIDDEN_CORNER = {0.13f, 0.05f, 0.12f, 2.7052603f, 0.0045f, 0, true, true, false};
const CornerSplitSettings LONGEST_PIECE = {0.115f, 0.05f, 0.087f, 2.8448865f, 0.0075f, 0, true, true, true};

CornerSplitSettings withMinArm(CornerSplitSettings settings, float minArm)
{
    settings.minArm = minArm;
    return settings;
}

// A piece covering the indexes between two consecutive pieces, when there is one worth looking at.
bool gapBetween(const PointFVector& points, const PolylinePiece& p, const PolylinePiece& q, PolylinePiece& gap)
{
    // Fewer than four steps between the pieces is not treated as a gap.
    if (pieceSteps(p.last, q.first, points.size()) < 4)
        return false;
    const PointF& pEnd = p.chord.getEndPoint();
    const PointF& qStart = q.chord.getStartPoint();
    // If the two chords' lines cross within 0.9 of each chord's length from the facing ends, the
    // pieces meet at a corner and no gap piece is made. A cross point that is infinite or invalid
    // skips this test.
    const PointF x = p.chord.getCrossPoint(q.chord);
    if (!x.compare(PointF::infinitePoint()) && x.isValid() && x.distanceTo(pEnd) <= 0.9f * p.chord.getLength() &&
        x.distanceTo(qStart) <= 0.9f * q.chord.getLength())
        return false;
    if (pEnd.compare(qStart))
        return false;
    if (formHairpin(p.chord, q.chord))
        return false;
    gap = PolylinePiece(p.last, q.first, LineF(pEnd, qStart));
    return true;
}

} // namespace

bool splitAtCorner(const PointFVector& points, const PolylinePiece& piece, const CornerSplitSettings& settings,
                   float size, PolylinePiece& before, PolylinePiece& after)
{
    const size_t n = points.size();
    const size_t a = piece.first;
    const size_t b = piece.last;
    // Indexes outside the run, or an empty run, refuse the split.
    if (n == 0 || a >= n || b >= n)
        return false;
    const LineF& k = piece.chord;
    const size_t steps = pieceSteps(a, b, n);
    if (steps <= 3)
        return false;
    // With size ≤ 0 both limits become FLT_MAX.
    const float lowerDist = size > 0 ? settings.lower * size : FLT_MAX;
    const float upperDist = size > 0 ? settings.upper * size : FLT_MAX;
    const size_t c = farthestFromLine(points, a, b, k);
    if (c == a || c == b)
        return false;
    const float d = distanceToLine(k, points[c]);
    if (!(d >= lowerDist))
        return false;
    // Corners at least upperDist deep skip every shape test below and only need long enough arms.
    // Example with HIDDEN_CORNER and size 200: lower 10 and upper 26, so d=15 is tested and d=30
    // is not.
    if (d < upperDist) {
        const float chordLength = k.getLength();
        if (!(d >= settings.depthRatio * chordLength))
            return false;
        if (settings.needLines) {
            const LineFitSettings arms = settings.tolerantArms ? LineFitSettings::tolerant() : LineFitSettings::standard();
            if (!validLine(acceptLine(points, a, c, arms)) || !validLine(acceptLine(points, c, b, arms)))
                return false;
        }
        if (settings.needArcFailure && acceptArc(points, a, b, ArcFitSettings::standard()).hasCentre())
            return false;
        const Corner corner = fitAngle(points, a, b);
        if (!corner.isValid())
            return false;
        // A larger cosine means a sharper corner, so the fitted angle must be at most maxAngle. A
        // zero-length arm passes through the fallback of 1.
        if (!(directionCos(corner.a - corner.x, corner.b - corner.x, 1) >= std::cos(settings.maxAngle)))
            return false;
        // The allowed residual grows with the step count. Example: chord 100, ratio 0.0045 and 20
        // steps allow 9.
        if (!(angleResidual(points, a, b, corner) <= chordLength * settings.residualRatio * float(steps)))
            return false;
    }
    if (!(points[a].distanceTo(points[c]) >= settings.minArm) || !(points[c].distanceTo(points[b]) >= settings.minArm))
        return false;
    before = PolylinePiece(a, c, LineF(points[a], points[c]));
    after = PolylinePiece(c, b, LineF(points[c], points[b]));
    return true;
}

void splitHiddenCorners(const PointFVector& points, PolylinePieceVector& pieces, float minLength, float size)
{
    const CornerSplitSettings settings = withMinArm(HIDDEN_CORNER, minLength);
    PolylinePieceVector result;
    result.reserve(pieces.size());
    for (const PolylinePiece& piece : pieces) {
        // On success splitIntoFour has already appended its four pieces. On failure it appends
        // nothing, so falling through to the two-way split is safe for the output.
        if (splitIntoFour(points, piece, size, result))
            continue;
        PolylinePiece before, after;
        if (splitAtCorner(points, piece, settings, size, before, after)) {
            result.push_back(before);
            result.push_back(after);
            continue;
        }
        result.push_back(piece);
    }
    pieces.swap(result);
}

bool splitLongestStraightPiece(const PointFVector& points, PolylinePieceVector& pieces, float minLength,
                               float size)
{
    // Ties on length keep the earlier index.
    if (pieces.size() != 3 && pieces.size() != 4)
        return false;
    size_t longest = 0;
    for (size_t i = 1; i < pieces.size(); ++i)
        if (pieces[i].chord.getSquareLength() > pieces[longest].chord.getSquareLength())
            longest = i;
    const PolylinePiece& piece = pieces[longest];
    if (!validLine(acceptLine(points, piece.first, piece.last, LineFitSettings::tolerant())))
        return false;
    PolylinePiece before, after;
    if (!splitAtCorner(points, piece, withMinArm(LONGEST_PIECE, minLength), size, before, after))
        return false;
    pieces[longest] = before;
    // after is inserted right behind before, which keeps the pieces in run order.
    pieces.insert(pieces.begin() + std::ptrdiff_t(longest) + 1, after);
    return true;
}

void bridgeGaps(const PointFVector& points, PolylinePieceVector& pieces, float minLength, bool closed)
{
    if (pieces.empty() || points.empty())
        return;
    PolylinePieceVector result;
    result.reserve(pieces.size() * 2);
    // Each piece except the last is either followed by a gap piece or extended over the gap so
    // that it ends where the next piece starts.
    for (size_t i = 0; i + 1 < pieces.size(); ++i) {
        PolylinePiece p = pieces[i];
        const PolylinePiece& q = pieces[i + 1];
        PolylinePiece gap;
        if (gapBetween(points, p, q, gap)) {
            const float gapLength = gap.chord.getLength();
            const float meanLength = (p.chord.getLength() + q.chord.getLength()) / 2;
            // A gap piece is kept if it is longer than minLength or than 7% of the mean neighbour
            // length; arms of 40 and 60 give a threshold of 3.5.
            if (gapLength > minLength || gapLength > 0.07f * meanLength) {
                result.push_back(p);
                result.push_back(gap);
                continue;
            }
        }
        p.last = q.first;
        // The extended chord runs from p's own start to q's start point.
        p.chord = LineF(p.chord.getStartPoint(), q.chord.getStartPoint());
        result.push_back(p);
    }
    result.push_back(pieces.back());
    // The closing gap, from the last piece back to the first, needs only the absolute minLength
    // test.
    if (closed && pieces.size() >= 2) {
        PolylinePiece gap;
        if (gapBetween(points, pieces.back(), pieces.front(), gap) && gap.chord.getLength() > minLength)
            result.push_back(gap);
    }
    pieces.swap(result);
}

} // namespace RecognitionAlgorithms
} // namespace Vek
