/*
 * Merges adjacent primitives using a tool that carries the parallel angle and gap ratio. It then
 * drops end lines lying back along their neighbour within 12.5°. Closedness is recomputed only
 * when something changed, since either step can move the figure's ends.
 */
#include "recognition/preprocessing/ProcessorParallelLinesMerger.h"

#include <cfloat>

#include "recognition/preprocessing/AdjacentMerging.h"
#include "recognition/preprocessing/ProcessorDescription.h"

namespace Vek {
namespace Recognition {
namespace Preprocessing {

namespace {

// 12.5°: an end line drawn back along its neighbour within this angle is a doubling.
const float PARALLEL_END_ANGLE = 0.21816616f;

} // namespace

ProcessorParallelLinesMerger::ProcessorParallelLinesMerger(float parallelAngle, float gapRatio)
    : m_tool{FLT_MIN, parallelAngle, gapRatio}, m_parallelAngle(parallelAngle), m_gapRatio(gapRatio)
{
}

bool ProcessorParallelLinesMerger::processEntry(ShapePartsEntry& entry, const RecognitionContext& context, int)
{
    bool changed = mergeAdjacentPrimitives(entry.parts, m_tool);
    // removeParallelEnds sits first in the expression, so it still runs when merging has already
    // changed the parts.
    changed = entry.parts.removeParallelEnds(PARALLEL_END_ANGLE, true) || changed;
    if (changed)
        entry.parts.updateClosed(context);
    return changed;
}

std::string ProcessorParallelLinesMerger::getDescription() const
{
    return describeProcessor("ProcessorParallelLinesMerger", {m_parallelAngle, m_gapRatio});
}

} // namespace Preprocessing
} // namespace Recognition
} // namespace Vek
