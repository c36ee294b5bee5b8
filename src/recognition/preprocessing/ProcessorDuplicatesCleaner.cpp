/*
 * Strips a hook from parts of two or three primitives, then lets the parts set drop parallel ends;
 * the entry counts as changed if either step changed it. The main piece is the longer of two
 * primitives or the middle of three. It must be nearly straight and much longer than the pieces
 * beside it.
 */
#include "recognition/preprocessing/ProcessorDuplicatesCleaner.h"

#include <cfloat>

#include "recognition/analysis/PipelineDensity.h"
#include "recognition/preprocessing/ProcessorDescription.h"

namespace Vek {
namespace Recognition {
namespace Preprocessing {

using RecognitionAlgorithms::Primitive;

namespace {

// A hook is at most this fraction of the main piece.
const float HOOK_FRACTION = 0.08f;
// ... and shorter than this (inches).
const float HOOK_INCHES = 0.16f;
const float MAIN_STRAIGHTNESS = 0.18f;

bool isHook(const Primitive& main, const Primitive& piece, float ppi)
{
    const float m = main.getCurveLength();
    const float k = piece.getCurveLength();
    // Either test is enough: the piece is short both absolutely and relative to the main piece, or
    // runsAlong holds. With ppi 96 and a main piece of 200, "short" means below 15.36.
    return (k < HOOK_INCHES * ppi && k < HOOK_FRACTION * m) || RecognitionAlgorithms::runsAlong(main, piece);
}

// Removes a hook or doubling at an end of parts of two or three primitives.
bool removeHooks(ShapePartsInfo& parts, float ppi)
{
    const size_t n = parts.getPrimitiveCount();
    if (n != 2 && n != 3)
        return false;
    const Primitive* prims = parts.getPrimitives().data();
    size_t mainIndex, shortIndex;
    if (n == 2) {
        mainIndex = prims[0].getCurveLength() >= prims[1].getCurveLength() ? 0 : 1;
        shortIndex = 1 - mainIndex;
    } else {
        mainIndex = 1;
        shortIndex = 0;
    }
    // Copied by value, because removePrimitive below can change the array that prims points into.
    const Primitive main = prims[mainIndex];
    const Primitive shortPiece = prims[shortIndex];
    const float tail = n == 3 ? prims[2].getCurveLength() : 0.0f;
    // With HOOK_FRACTION 0.08 the factor is 0.84, so for a main piece of 100 the short piece plus
    // tail may total at most 84.
    if (!main.isNearlyStraight(MAIN_STRAIGHTNESS) ||
        !(shortPiece.getCurveLength() + tail <= (1 - 2 * HOOK_FRACTION) * main.getCurveLength()))
        return false;

    bool changed = false;
    // The last primitive is removed first, so shortIndex 0 still addresses the first piece
    // afterwards.
    if (n == 3 && isHook(main, prims[2], ppi)) {
        parts.removePrimitive(2);
        changed = true;
    }
    if (isHook(main, shortPiece, ppi)) {
        parts.removePrimitive(shortIndex);
        changed = true;
    }
    return changed;
}

} // namespace

// Only the tool's first field carries the angle; it is read below as parallelEndAngle.
ProcessorDuplicatesCleaner::ProcessorDuplicatesCleaner(float angle) : m_tool{angle, FLT_MIN, FLT_MIN}, m_angle(angle) {}

bool ProcessorDuplicatesCleaner::processEntry(ShapePartsEntry& entry, const RecognitionContext& context, int)
{
    const bool hooks = removeHooks(entry.parts, pipelinePPI(context));
    // Both steps are evaluated into separate variables, so the second is never skipped by
    // short-circuiting.
    const bool ends = entry.parts.removeParallelEnds(m_tool.parallelEndAngle, false);
    return hooks || ends;
}

std::string ProcessorDuplicatesCleaner::getDescription() const
{
    return describeProcessor("ProcessorDuplicatesCleaner", {m_angle});
}

} // namespace Preprocessing
} // namespace Recognition
} // namespace Vek
