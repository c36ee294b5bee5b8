/*
 * Reduces a stroke's points to a short list of pieces by alternating passes over consecutive
 * chords. Join passes merge neighbours whose chords keep their direction, and length filters drop
 * pieces that are short against the mean. While pieces are joined and dropped they carry only an
 * index range and a chord; all fits are computed once, after the last pass, so nothing has to be
 * refitted when a piece grows. The `closed` flag is shared by every pass and may become true in
 * the clean-up, after which gap bridging sees the new value.
 */
#include "recognition/algorithms/PolylineSimplification.h"

#include <algorithm>
#include <cmath>

#include "geometry/Rect.h"
#include "recognition/algorithms/LineArcTests.h"
#include "recognition/algorithms/PieceGeometry.h"
#include "recognition/algorithms/PieceRefinement.h"

namespace Vek {
namespace RecognitionAlgorithms {

namespace {

// Cosines of 12.5° and 7.5°, used only by the clean-up: chords within 12.5° of each other are
// joined, and chords within 7.5° of opposite count as reversed.
const float COS_12_5_DEGREES = 0.9762960f;
const float COS_7_5_DEGREES = 0.9914449f;

float chordLength(const PolylinePiece& piece)
{
    return piece.chord.getLength();
}

float chordCos(const PolylinePiece& a, const PolylinePiece& b)
{
    return directionCos(a.chord.getEndPoint() - a.chord.getStartPoint(),
                        b.chord.getEndPoint() - b.chord.getStartPoint(), 1);
}

// Only the index range and chord grow, and the fits stay stale until fitPieces runs at the end;
// the new chord runs from kept's start to next's end, bridging any gap between them.
void join(PolylinePiece& kept, const PolylinePiece& next)
{
    kept.last = next.last;
    kept.chord = LineF(kept.chord.getStartPoint(), next.chord.getEndPoint());
}

bool shouldJoin(const PolylinePiece& kept, const PolylinePiece& current, float cosLimit, float minLength,
                bool firstPass)
{
    // A turn of at least settings.angle, with the cosine at or below the limit, always prevents
    // the join.
    if (chordCos(kept, current) <= cosLimit)
        return false;
    // Pieces that share no index, after a dropped spike or across the start of a closed stroke,
    // are joined on the first pass only when the gap is no longer than the shorter chord or one
    // chord is at most minLength. Example: chords 10 and 8, a gap of 9 and minLength 2 give 9 > 8
    // with both above 2, so they are not joined.
    if (firstPass && kept.last != current.first) {
        const float gap = kept.chord.getEndPoint().distanceTo(current.chord.getStartPoint());
        const float keptLength = chordLength(kept);
        const float currentLength = chordLength(current);
        if (gap > std::min(keptLength, currentLength) && keptLength > minLength && currentLength > minLength)
            return false;
    }
    return true;
}

// A short piece of a closed stroke that runs back against its neighbours.
bool isSpike(const PolylinePiece& piece, const PolylinePiece& before, const PolylinePiece& after, float minLength)
{
    const float length = chordLength(piece);
    const float lengthBefore = chordLength(before);
    const float lengthAfter = chordLength(after);
    const float cosBefore = chordCos(before, piece);
    const float cosAfter = chordCos(piece, after);
    if (cosBefore < -0.994f && cosAfter < -0.994f && length < lengthBefore && length < lengthAfter &&
        length < 1.5f * minLength)
        return true;
    // A near reversal at either end alone is enough, with looser length limits. Example: with
    // minLength 2, neighbours 12 and 15 and a piece of 3.5, the piece fails 3.5 < 3 but passes 3.5
    // < 6, < 4 and < 5.
    if (cosBefore < -0.996f || cosAfter < -0.996f) {
        if (length < 1.5f * minLength && length < lengthBefore / 1.3f && length < lengthAfter / 1.3f)
            return true;
        if (length < 3 * minLength && length < lengthBefore / 3 && length < lengthAfter / 3)
            return true;
    }
    return false;
}

void joinPass(PolylinePieceVector& pieces, const SimplifySettings& settings, bool closed, bool firstPass)
{
    // Fewer than two pieces leave nothing to join; the wrap-around step below also needs two.
    if (pieces.size() < 2)
        return;
    const float cosLimit = std::cos(settings.angle);
    PolylinePieceVector kept;
    kept.reserve(pieces.size());
    // kept.back() is the piece being grown, and each later piece either extends it, is dropped as
    // a spike or starts the next piece.
    kept.push_back(pieces.front());
    for (size_t i = 1; i < pieces.size(); ++i) {
        const PolylinePiece& current = pieces[i];
        if (shouldJoin(kept.back(), current, cosLimit, settings.minLength, firstPass)) {
            join(kept.back(), current);
            continue;
        }
        // Spikes are sought only on closed strokes and only among pieces that did not join. The
        // neighbour before is the possibly grown kept.back(); the one after is the next input
        // piece, or the first kept piece for the last one.
        if (closed) {
            const PolylinePiece& after = i + 1 < pieces.size() ? pieces[i + 1] : kept.front();
            if (isSpike(current, kept.back(), after, settings.minLength))
                continue;
        }
        kept.push_back(current);
    }
    // The two ends of a closed stroke may join across the start, unless the joined
    // piece would cover the whole stroke.
    if (closed && kept.size() >= 2 && kept.front().last < kept.back().first &&
        shouldJoin(kept.back(), kept.front(), cosLimit, settings.minLength, firstPass)) {
        // back.last becomes front.last, which lies below back.first, so the joined piece wraps
        // past the end of the points as PolylinePiece allows.
        join(kept.back(), kept.front());
        kept.erase(kept.begin());
    }
    pieces.swap(kept);
}

float meanChordLength(const PolylinePieceVector& pieces)
{
    if (pieces.empty())
        return 0;
    // The sum is kept in double.
    double sum = 0;
    for (const PolylinePiece& piece : pieces)
        sum += chordLength(piece);
    return float(sum / double(pieces.size()));
}

void firstLengthFilter(PolylinePieceVector& pieces, float tolerance)
{
    // Example: chords 1, 1 and 4 with tolerance 0.6 give a mean of 2 and a limit of 1.2, which
    // leaves only the 4; a piece exactly at the limit stays.
    const float limit = tolerance * meanChordLength(pieces);
    PolylinePieceVector kept;
    for (const PolylinePiece& piece : pieces)
        if (!(chordLength(piece) < limit))
            kept.push_back(piece);
    pieces.swap(kept);
}

// How much spread the lengths of a closed stroke's pieces may have before very long
// pieces stop counting in the mean.
float spreadQuotient(size_t count)
{
    static const float quotients[] = {1.0f, 1.0f, 1.1f, 1.3f, 1.2f};
    // Counts 1 to 5 use the table, and any other count, including 0, gives 1.1.
    return count >= 1 && count <= 5 ? quotients[count - 1] : 1.1f;
}

void laterLengthFilter(PolylinePieceVector& pieces, const PointFVector& points, float tolerance, float minLength,
                       bool closed)
{
    const size_t count = pieces.size();
    if (count == 0)
        return;
    float mean = meanChordLength(pieces);
    // For a closed stroke whose chord lengths spread widely, the mean is recomputed with each
    // chord capped at 5 × minLength. Example: chords 2, 2 and 50 with minLength 2 give a mean of
    // 18 and a deviation of about 22.6, above 18 / 1.1, so the mean becomes (2 + 2 + 10) / 3 ≈
    // 4.67.
    if (closed) {
        double squares = 0;
        for (const PolylinePiece& piece : pieces) {
            const double d = chordLength(piece) - mean;
            squares += d * d;
        }
        const double deviation = std::sqrt(squares / double(count));
        if (deviation > mean / spreadQuotient(count)) {
            double capped = 0;
            for (const PolylinePiece& piece : pieces)
                capped += std::min(chordLength(piece), 5 * minLength);
            mean = float(capped / double(count));
        }
    }
    // The limit never falls below minLength, and any piece shorter than minLength is dropped
    // outright.
    const float limit = std::max(tolerance * mean, minLength);
    const float sqrt2 = 1.41421356f;
    PolylinePieceVector kept;
    for (size_t i = 0; i < count; ++i) {
        const PolylinePiece& piece = pieces[i];
        const float length = chordLength(piece);
        if (length < minLength)
            continue;
        const bool isEnd = !closed && (i == 0 || i + 1 == count);
        if (length >= limit) {
            // A piece at or above the limit that spans fewer than four points is still dropped
            // unless it reaches √2 × limit.
            const size_t spannedPoints = pieceSteps(piece.first, piece.last, points.size()) + 1;
            if (spannedPoints < 4 && length < sqrt2 * limit)
                continue;
            kept.push_back(piece);
            continue;
        }
        // A short piece at an end of an open stroke, or in a list of fewer than three pieces,
        // lacks two neighbours and is dropped.
        if (isEnd || count < 3)
            continue;
        // Neighbours wrap by modulo, but the ends of an open stroke never get this far, so
        // wrapping happens only on closed strokes. Neighbours come from the unfiltered list, and a
        // short piece survives only when it is shorter than both and they form a hairpin.
        const PolylinePiece& before = pieces[(i + count - 1) % count];
        const PolylinePiece& after = pieces[(i + 1) % count];
        if (length < chordLength(before) && length < chordLength(after) && formHairpin(before.chord, after.chord))
            kept.push_back(piece);
    }
    pieces.swap(kept);
}

void cleanUpPieces(PolylinePieceVector& pieces, float minLength, bool& closed)
{
    // With fewer than four pieces nothing changes, and the closed flag is left alone too.
    if (pieces.size() < 4)
        return;
    // Pieces that keep their direction become one.
    PolylinePieceVector joined;
    joined.push_back(pieces.front());
    for (size_t i = 1; i < pieces.size(); ++i) {
        // Unlike joinPass, this step uses a fixed limit, applies no gap test and compares each
        // piece against the grown piece.
        if (chordCos(joined.back(), pieces[i]) >= COS_12_5_DEGREES)
            join(joined.back(), pieces[i]);
        else
            joined.push_back(pieces[i]);
    }
    // A piece running back against both neighbours is a zigzag.
    PolylinePieceVector straightened;
    // Each piece is tested against its neighbours in `joined` rather than in the filtered list, so
    // two adjacent reversed pieces can both be dropped.
    for (size_t i = 0; i < joined.size(); ++i) {
        if (i > 0 && i + 1 < joined.size() && chordCos(joined[i - 1], joined[i]) <= -COS_7_5_DEGREES &&
            chordCos(joined[i], joined[i + 1]) <= -COS_7_5_DEGREES)
            continue;
        straightened.push_back(joined[i]);
    }
    // An open stroke's first and last pieces have only one neighbour, and each is dropped when it
    // runs back against that neighbour.
    if (!closed && straightened.size() >= 2) {
        if (chordCos(straightened[straightened.size() - 2], straightened.back()) <= -COS_7_5_DEGREES)
            straightened.pop_back();
        if (straightened.size() >= 2 && chordCos(straightened[0], straightened[1]) <= -COS_7_5_DEGREES)
            straightened.erase(straightened.begin());
    }
    // Ends that meet in line close the stroke.
    if (!closed && straightened.size() >= 2) {
        PolylinePiece& back = straightened.back();
        const PolylinePiece& front = straightened.front();
        // front.last < back.first keeps the joined piece from overlapping itself, and the ends may
        // be up to minLength apart; because closed is a reference, the caller sees the stroke
        // become closed.
        if (front.last < back.first && back.chord.getEndPoint().distanceTo(front.chord.getStartPoint()) <= minLength &&
            chordCos(back, front) >= COS_12_5_DEGREES) {
            join(back, front);
            straightened.erase(straightened.begin());
            closed = true;
        }
    }
    pieces.swap(straightened);
}

void fitPieces(const PointFVector& points, PolylinePieceVector& pieces)
{
    for (PolylinePiece& piece : pieces) {
        piece.tolerantLine = acceptLine(points, piece.first, piece.last, LineFitSettings::tolerant(), &piece.lineReport);
        // When the tolerant fit fails, strictLine keeps its default; the arc is fitted for every
        // piece.
        if (piece.tolerantLine.isValid())
            piece.strictLine = acceptLine(points, piece.first, piece.last, LineFitSettings::strict());
        piece.arc = acceptArc(points, piece.first, piece.last, ArcFitSettings::wide());
    }
}

} // namespace

PolylinePieceVector simplifyPolyline(const PointFVector& points, const SimplifySettings& settings, bool& closed,
                                     float tolerance, bool cleanUp)
{
    PolylinePieceVector pieces;
    if (points.size() < 2)
        return pieces;
    for (const PointF& p : points)
        if (!std::isfinite(p.x) || !std::isfinite(p.y))
            return pieces;

    // Starts from one piece per consecutive point pair, n − 1 in all; no piece joins the last
    // point back to the first, even when closed is true.
    for (size_t i = 0; i + 1 < points.size(); ++i)
        pieces.push_back(PolylinePiece(i, i + 1, LineF(points[i], points[i + 1])));

    // Only this first join pass applies the gap test, and each filter takes the mean of the pieces
    // left at that moment.
    joinPass(pieces, settings, closed, true);
    firstLengthFilter(pieces, tolerance);
    joinPass(pieces, settings, closed, false);
    laterLengthFilter(pieces, points, tolerance, settings.minLength, closed);
    // A closed stroke that still has more than 12 pieces gets one more join pass and a filter at
    // 1.75 × tolerance.
    if (closed && pieces.size() > 12) {
        joinPass(pieces, settings, closed, false);
        laterLengthFilter(pieces, points, tolerance * 1.75f, settings.minLength, closed);
    }

    if (cleanUp)
        cleanUpPieces(pieces, settings.minLength, closed);

    const RectF bounds = boundsOf(points);
    if (!pieces.empty() && bounds.isValid()) {
        // Refinement needs pieces and valid bounds, and the larger side of the bounds is the scale
        // passed on.
        const float size = std::max(bounds.getWidth(), bounds.getHeight());
        if (!settings.skipRefinement) {
            splitHiddenCorners(points, pieces, settings.minLength, size);
            // A second split of the longest straight piece is tried only when the first call
            // returns true.
            if (splitLongestStraightPiece(points, pieces, settings.minLength, size))
                splitLongestStraightPiece(points, pieces, settings.minLength, size);
        }
        bridgeGaps(points, pieces, settings.minLength, closed);
    }

    // Fitting comes last, so each piece's line and arc match its final range after all joins,
    // splits and bridges.
    fitPieces(points, pieces);
    return pieces;
}

} // namespace RecognitionAlgorithms
} // namespace Vek
