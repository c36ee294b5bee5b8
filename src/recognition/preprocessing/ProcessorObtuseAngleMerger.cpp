/*
 * For a closed figure, finds the adjacent pair of primitives whose turn scores highest and merges
 * that pair, one merge per call. Entries already holding a non-Polygon candidate are left alone,
 * except on passes after the first when continueOnRecognized is set.
 */
#include "recognition/preprocessing/ProcessorObtuseAngleMerger.h"

#include <cmath>

#include "recognition/preprocessing/AdjacentMerging.h"
#include "recognition/preprocessing/ProcessorDescription.h"

namespace Vek {
namespace Recognition {
namespace Preprocessing {

using RecognitionAlgorithms::Primitive;

namespace {

// How straight a turn is: the cosine between the two chords, 0 when either piece is
// too curved or the turn is sharper than the merger's angle.
double turnScore(const Primitive& p, const Primitive& q, double cosAngle)
{
    const bool arcs = p.hasArc() && q.hasArc();
    // Arcs get a looser per-piece limit (0.21) but a stricter combined limit (0.3) than lines.
    const float single = arcs ? 0.21f : 0.18f;
    const float sum = arcs ? 0.3f : 0.36f;
    const float dp = p.getRelativeDeviation();
    const float dq = q.getRelativeDeviation();
    if (dp > single || dq > single || dp + dq > sum)
        return 0;
    const double c = chordCos(p, q, 0.0);
    // A chord cosine below cosAngle scores 0. With an angle of 0.5 rad, cosAngle is about 0.878,
    // so 0.85 scores 0 and 0.95 is kept.
    return c < cosAngle ? 0 : c;
}

} // namespace

ProcessorObtuseAngleMerger::ProcessorObtuseAngleMerger(float angle, bool continueOnRecognized)
    : m_angle(angle), m_continueOnRecognized(continueOnRecognized)
{
}

bool ProcessorObtuseAngleMerger::processEntry(ShapePartsEntry& entry, const RecognitionContext&, int pass)
{
    ShapePartsInfo& parts = entry.parts;
    if (!parts.isClosed())
        return false;
    if (entry.hasCandidateOtherThan(Polygon) && !(m_continueOnRecognized && pass > 0))
        return false;

    const size_t n = parts.getPrimitiveCount();
    const double cosAngle = std::cos(double(m_angle));
    const std::vector<Primitive>& prims = parts.getPrimitives();
    double best = 0;
    // The value n means no pair has been chosen yet.
    size_t bestIndex = n; // merge bestIndex with its successor
    for (size_t i = 1; i < n; ++i) {
        const double s = turnScore(prims[i - 1], prims[i], cosAngle);
        // Strict comparison: a score of 0 is never chosen, and on ties the earlier pair wins.
        if (s > best) {
            best = s;
            bestIndex = i - 1;
        }
    }
    // The closing pair, last with first, is only tried when there are more than three primitives.
    if (n > 3) {
        const double s = turnScore(prims[n - 1], prims[0], cosAngle);
        if (s > best) {
            best = s;
            bestIndex = n - 1;
        }
    }
    if (bestIndex == n)
        return false;
    parts.mergePrimitives(bestIndex);
    // Reports a change only if the merge actually reduced the primitive count.
    return parts.getPrimitiveCount() < n;
}

std::string ProcessorObtuseAngleMerger::getDescription() const
{
    return describeProcessor("ProcessorObtuseAngleMerger", {0.0, 0.0, m_angle, m_continueOnRecognized ? 1.0 : 0.0});
}

} // namespace Preprocessing
} // namespace Recognition
} // namespace Vek
