/*
 * Turns a closed figure's primitives into polygon corners and hands them to the analyzer
 * registered for that corner count. The deviation limits loosen as the primitive count grows. The
 * corner search accepts chord crossings up to a fifth of the larger bounds side beyond the chord
 * ends. Any side shorter than the minimum rejects the figure before a per-count analyzer is made,
 * and every failed step returns an empty pointer.
 */
#include "recognition/analysis/sshape/VertexAnalyzer.h"

#include <algorithm>

#include "recognition/analysis/sshape/VertexCountAnalyzer.h"
#include "recognition/analysis/sshape/VertexFinding.h"

namespace Vek {
namespace Recognition {
namespace SShape {

namespace {

const float GAP_FRACTION = 0.2f;
const float MIN_SIDE_INCHES = 0.02f;

} // namespace

// More primitives get looser limits. For example, 7 primitives fall to the n <= 8 branch: each may
// bend up to 0.26 and all together up to 0.5. Counts of 0, 1 or 2 take the tightest pair.
DeviationLimits deviationLimits(size_t n)
{
    if (n <= 2)
        return {0.14f, 0.14f};
    if (n == 3)
        return {0.16f, 0.26f};
    if (n == 4)
        return {0.2f, 0.26f};
    if (n == 5)
        return {0.2f, 0.28f};
    if (n <= 8)
        return {0.26f, 0.5f};
    if (n <= 11)
        return {0.29f, 0.54f};
    return {0.33f, 0.72f};
}

RecognitionItemPtr VertexAnalyzer::analyze(const ShapePartsInfo& parts, const RecognitionContext& context)
{
    if (!parts.isClosed())
        return RecognitionItemPtr();
    const RectF bounds = parts.getBounds();
    const float size = std::max(bounds.getWidth(), bounds.getHeight());
    const RecognitionAlgorithms::PrimitiveVector& primitives = parts.getPrimitives();
    const DeviationLimits limits = deviationLimits(primitives.size());

    const PointFVector corners =
        findVertices(primitives, true, GAP_FRACTION * size, limits.single, limits.total);
    if (corners.empty())
        return RecognitionItemPtr();

    // The primitive list is non-empty here, because findVertices returns no corners for an empty
    // list, so the division below has a non-zero divisor.
    size_t straight = 0;
    for (const RecognitionAlgorithms::Primitive& p : primitives) {
        if (p.hasLine())
            ++straight;
    }
    const float straightFraction = static_cast<float>(straight) / static_cast<float>(primitives.size());

    SShapeContext shape(corners, straightFraction, context.getPPI(), &parts);
    // The test is written as !(>=) so a NaN side length also rejects the figure. The minimum uses
    // the effective density, while the shape context is built with the plain one.
    const float minSide = MIN_SIDE_INCHES * context.getEffectivePPI();
    for (size_t i = 0; i < shape.vertexCount(); ++i) {
        if (!(shape.sideLength(static_cast<int>(i)) >= minSide))
            return RecognitionItemPtr();
    }

    const VertexCountAnalyzerPtr analyzer = makeVertexCountAnalyzer(shape.vertexCount());
    if (!analyzer)
        return RecognitionItemPtr();
    const RecognitionItemPtr item = analyzer->run(shape, context);
    // An item with no shape infos is treated the same as no match.
    if (!item || item->shapeInfos.empty())
        return RecognitionItemPtr();
    return item;
}

} // namespace SShape
} // namespace Recognition
} // namespace Vek
