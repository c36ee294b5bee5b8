#include "recognition/preprocessing/ProcessorArcSplitter.h"

#include <cmath>

namespace Vek {
namespace Recognition {
namespace Preprocessing {

namespace {

// 310°: an arc closer to a full turn is a drawn curve, not a rounded polygon.
const float MAX_SWEEP = 5.410521f;
const float STRAIGHTNESS = 0.15f;

} // namespace

bool ProcessorArcSplitter::processEntry(ShapePartsEntry& entry, const RecognitionContext&, int)
{
    if (entry.hasCandidateOtherThan(Polygon)) {
        entry.active = false;
        return false;
    }
    ShapePartsInfo& parts = entry.parts;
    const size_t n = parts.getPrimitiveCount();
    size_t chosen = n;
    float bestCurvature = 0;
    for (size_t i = 0; i < n; ++i) {
        const RecognitionAlgorithms::Primitive& p = parts.getPrimitives()[i];
        if (!p.hasArc() || !(std::fabs(p.getSweep()) < MAX_SWEEP) || p.isNearlyStraight(STRAIGHTNESS))
            continue;
        // The bulge over the chord measures how curved the arc is.
        const float curvature = p.getRelativeDeviation();
        if (chosen == n || curvature > bestCurvature) {
            chosen = i;
            bestCurvature = curvature;
        }
    }
    if (chosen == n) {
        entry.active = false;
        return false;
    }
    parts.splitArc(chosen);
    return parts.getPrimitiveCount() > n;
}

} // namespace Preprocessing
} // namespace Recognition
} // namespace Vek
