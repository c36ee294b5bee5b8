/*
 * Picks out which of two recognized shapes is a callout's body and which is its tail, testing the
 * body with the caller's predicate and the tail against the shared tail-type list.
 */
#include "recognition/analysis/complex/CalloutComponents.h"

#include "recognition/analysis/complex/CalloutTail.h"

namespace Vek {
namespace Recognition {
namespace ShapeAnalysis {

CalloutComponents calloutComponents(const ShapeInfoVector& components, bool (*isBodyType)(ShapeType))
{
    CalloutComponents parts;
    if (components.size() != 2 || !isBodyType)
        return parts;
    // Component 0 is tried as the body first, so when both orders qualify, that assignment wins.
    for (size_t i = 0; i < 2; ++i) {
        const ShapeInfo& body = components[i];
        const ShapeInfo& tail = components[1 - i];
        if (isBodyType(body.getShapeType()) && isCalloutTailType(tail.getShapeType())) {
            parts.body = &body;
            parts.tail = &tail;
            break;
        }
    }
    return parts;
}

} // namespace ShapeAnalysis
} // namespace Recognition
} // namespace Vek
