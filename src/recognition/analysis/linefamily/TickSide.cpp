/*
 * Judges whether one side of a tick is roughly straight. measureTickSide simplifies the side's
 * points into pieces and accepts a single straight piece at once. Otherwise it sums the piece
 * lengths and refuses sharp turns between pieces, junctions that cross from one side of the chord
 * to the other, and a bulge deeper than 0.7 of the corner depth. tickStraightnessLimit gives the
 * length-over-chord ratio that a side of a given size may reach.
 */
#include "recognition/analysis/linefamily/TickSide.h"

#include <cmath>
#include <cstdlib>

#include "geometry/Line.h"
#include "recognition/algorithms/PolylineSimplification.h"

namespace Vek {
namespace Recognition {
namespace SmartLines {

using RecognitionAlgorithms::PolylinePiece;
using RecognitionAlgorithms::PolylinePieceVector;

namespace {

const RecognitionAlgorithms::SimplifySettings SIDE_SIMPLIFICATION = {0.57595867f, 10.0f, false};
const float SIDE_TOLERANCE = 0.25f;
const size_t MAX_PIECES = 4;
// Neighbouring pieces' chords must turn by less than about 66° (cos 0.4).
const float MIN_PIECE_COS = 0.4f;
// A junction this close to the chord lies on it.
const float JUNCTION_ON_CHORD = 1.0f;
const float MAX_BULGE_RATIO = 0.7f;

float pieceLength(const PolylinePiece& piece)
{
    // An arc-only piece counts its arc length; any other piece counts its chord.
    if (!piece.hasLine() && piece.hasArc())
        return piece.arc.length();
    return piece.chord.getLength();
}

int junctionLabel(const LineF& chord, const PointF& p)
{
    const float length = chord.getLength();
    const float d = chord.getSignedDistanceToPoint(p) / length;
    // The label is 0 on the chord, including for a NaN distance; otherwise it gives the side as
    // ±1.
    if (!(std::fabs(d) > JUNCTION_ON_CHORD))
        return 0;
    return d > 0 ? 1 : -1;
}

} // namespace

TickSide measureTickSide(const PointFVector& points, size_t first, size_t last, float cornerDepth)
{
    TickSide side;
    // An empty or out-of-range run gives a default side that is not acceptable.
    if (first >= last || last >= points.size())
        return side;
    const PointFVector run(points.begin() + static_cast<std::ptrdiff_t>(first),
                           points.begin() + static_cast<std::ptrdiff_t>(last) + 1);
    const LineF chord(run.front(), run.back());
    side.chordLength = chord.getLength();
    if (!(side.chordLength > 0))
        return side;

    bool closed = false;
    const PolylinePieceVector pieces =
        RecognitionAlgorithms::simplifyPolyline(run, SIDE_SIMPLIFICATION, closed, SIDE_TOLERANCE, false);
    if (pieces.empty() || pieces.size() > MAX_PIECES)
        return side;
    // A single straight piece is accepted at once, with its chord as its length.
    if (pieces.size() == 1 && pieces.front().hasLine()) {
        side.acceptable = true;
        side.length = pieces.front().chord.getLength();
        return side;
    }

    for (size_t k = 0; k < pieces.size(); ++k) {
        side.length += pieceLength(pieces[k]);
        // Returns on a sharp turn, with the length summed so far.
        if (k > 0 && pieces[k - 1].chord.cos(pieces[k].chord) < MIN_PIECE_COS)
            return side;
    }
    int previousLabel = 0;
    for (size_t k = 0; k + 1 < pieces.size(); ++k) {
        if (pieces[k].last >= run.size())
            return side;
        const int label = junctionLabel(chord, run[pieces[k].last]);
        // A jump from +1 to −1, or back, between neighbouring junctions is a zigzag; passing
        // through 0 is allowed.
        if (k > 0 && std::abs(label - previousLabel) > 1)
            return side;
        previousLabel = label;
    }
    const size_t farthest = chord.getFarthestPointIndex(run, 0, run.size() - 1);
    // If no interior point lies off the chord, there is no measurable bulge and the side is
    // refused.
    if (farthest == 0 || farthest == run.size() - 1)
        return side;
    const float bulge = std::sqrt(chord.squareDistanceToLine(run[farthest]));
    if (!(bulge <= MAX_BULGE_RATIO * cornerDepth))
        return side;
    side.acceptable = std::isfinite(side.length);
    return side;
}

float tickStraightnessLimit(float chordLength, float ppi)
{
    // Without a PPI the base limit of 1.6 holds.
    if (ppi == 0)
        return 1.6f;
    const float x = chordLength / ppi;
    if (x < 0.16f)
        return 4.8f;
    // Between 0.16 and 0.4 inch the limit falls linearly to 1.6; for example, 0.3 inch gives 1.6 +
    // 0.1 × 12.5 = 2.85.
    if (x < 0.4f)
        return 1.6f + (0.4f - x) * 12.5f;
    return 1.6f;
}

} // namespace SmartLines
} // namespace Recognition
} // namespace Vek
