/*
 * Makes time stamps strictly distinct across a whole signature. Points are gathered in stroke
 * order as pointers into a copy, so a run of equal stamps is found even when it crosses a stroke
 * boundary.
 */
#include "signature/TimestampConditioning.h"

#include <cfloat>
#include <cmath>

namespace Vek {
namespace Signature {

namespace {

// Two stamps closer than this are one instant.
const double EQUAL_TIME = 4.440892098500626e-15;

bool sameInstant(double a, double b) { return std::fabs(a - b) < EQUAL_TIME; }

} // namespace

Signature conditionTimestamps(const Signature& signature)
{
    Signature result = signature;
    std::vector<TouchPoint*> points;
    for (Stroke& stroke : result)
        for (TouchPoint& point : stroke)
            points.push_back(&point);

    // DBL_MAX as the previous stamp means the first point never starts a run.
    double previous = DBL_MAX;
    size_t index = 0;
    while (index < points.size()) {
        const double t = points[index]->getTimestamp();
        if (!sameInstant(t, previous)) {
            previous = t;
            ++index;
            continue;
        }
        // A run counts the points, from index on, that share stamp t. Each is shifted to t + j /
        // (runLength + 1). For example, stamps 10, 10, 10, 11 become 10, 10.33, 10.67, 11.
        size_t runLength = 0;
        while (index + runLength < points.size() && sameInstant(points[index + runLength]->getTimestamp(), t))
            ++runLength;
        for (size_t j = 1; j <= runLength; ++j) {
            TouchPoint& point = *points[index + j - 1];
            point.setTimestamp(point.getTimestamp() + static_cast<double>(j) / static_cast<double>(runLength + 1));
        }
        index += runLength;
        // The run's last shifted stamp becomes the reference, so a following point still equal to
        // it starts a new run.
        previous = points[index - 1]->getTimestamp();
    }
    return result;
}

} // namespace Signature
} // namespace Vek
