/*
 * Looks for a run of line, arc, line where the arc stands for a rounded-off corner, and replaces
 * the run with two lines that meet where the fitted lines cross. restoredCorner decides whether a
 * run qualifies and returns that crossing point. extendedTo rebuilds a line primitive between two
 * given ends. processEntry walks the runs, wrapping past the end when the figure is closed, and
 * edits the primitive list in place, so it re-reads the count on every step.
 */
#include "recognition/preprocessing/ProcessorRoundAnglesRemover.h"

#include <cmath>

#include "recognition/preprocessing/ProcessorDescription.h"

namespace Vek {
namespace Recognition {
namespace Preprocessing {

using RecognitionAlgorithms::Primitive;

namespace {

// The corner X the rounded run (a, arc, b) stands for, or the infinite point.
PointF restoredCorner(const Primitive& a, const Primitive& arc, const Primitive& b, float chordFactor, float maxArcAngle,
                      const PointFVector& points)
{
    const PointF none = PointF::infinitePoint();
    if (!a.hasLine() || !b.hasLine() || !arc.hasArc() || !(std::fabs(arc.getSweep()) <= maxArcAngle))
        return none;
    const LineF& la = a.fittedLine;
    const LineF& lb = b.fittedLine;
    const PointF x = la.getCrossPoint(lb);
    if (!x.isValid())
        return none;
    // A crossing that either fitted line already contains is rejected; only a crossing beyond the
    // drawn lines gives a corner to restore.
    if (la.containsPoint(x) || lb.containsPoint(x))
        return none;
    const LineF& chord = arc.chord;
    const int side = chord.getHalfPlaneIndex(arc.arc.getMiddlePoint());
    // The corner must lie on the side of the chord where the arc's middle lies. A middle exactly
    // on the chord (side 0) rejects the run.
    if (side == 0 || chord.getHalfPlaneIndex(x) != side)
        return none;
    const float mean = (a.getLength(points) + b.getLength(points)) / 2;
    if (!(chord.getLength() <= chordFactor * mean))
        return none;
    if (!(x.distanceTo(la.getEndPoint()) <= mean && x.distanceTo(lb.getStartPoint()) <= mean))
        return none;
    return x;
}

Primitive extendedTo(const Primitive& p, const PointF& start, const PointF& end)
{
    Primitive q(p);
    q.fittedLine = LineF(start, end);
    q.chord = LineF(start, end);
    q.resetLength();
    return q;
}

} // namespace

ProcessorRoundAnglesRemover::ProcessorRoundAnglesRemover(float chordFactor, float maxArcAngle)
    : m_chordFactor(chordFactor), m_maxArcAngle(maxArcAngle)
{
}

bool ProcessorRoundAnglesRemover::processEntry(ShapePartsEntry& entry, const RecognitionContext&, int)
{
    ShapePartsInfo& parts = entry.parts;
    bool changed = false;
    // For a closed figure the runs wrap: with n = 5, i = 4 tests primitives 4, 0, 1.
    for (size_t i = 0;; ++i) {
        const size_t n = parts.getPrimitiveCount();
        if (n < 3)
            break;
        const bool closed = parts.isClosed();
        if (closed ? i >= n : i + 2 >= n)
            break;
        const size_t ia = i, im = (i + 1) % n, ib = (i + 2) % n;
        const Primitive a = parts.getPrimitives()[ia];
        const Primitive m = parts.getPrimitives()[im];
        const Primitive b = parts.getPrimitives()[ib];
        const PointF x = restoredCorner(a, m, b, m_chordFactor, m_maxArcAngle, parts.getPoints());
        if (!x.isValid())
            continue;
        // Both lines are replaced before the arc is removed so that ia and ib still point at them;
        // removing im first would shift ib down by one whenever ib > im.
        parts.replacePrimitive(ia, extendedTo(a, a.fittedLine.getStartPoint(), x));
        parts.replacePrimitive(ib, extendedTo(b, x, b.fittedLine.getEndPoint()));
        parts.removePrimitive(im);
        changed = true;
        // Removing the first primitive shifts the run back by one.
        if (im < ia)
            --i;
    }
    return changed;
}

std::string ProcessorRoundAnglesRemover::getDescription() const
{
    return describeProcessor("ProcessorRoundAnglesRemover", {m_chordFactor, m_maxArcAngle});
}

} // namespace Preprocessing
} // namespace Recognition
} // namespace Vek
