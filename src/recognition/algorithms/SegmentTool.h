#ifndef VEK_RECOGNITION_ALGORITHMS_SEGMENTTOOL_H
#define VEK_RECOGNITION_ALGORITHMS_SEGMENTTOOL_H

#include <cfloat>

#include "recognition/algorithms/Primitive.h"

namespace Vek {
namespace RecognitionAlgorithms {

// The criteria the processors test neighbouring primitives with; FLT_MIN switches one off.
struct SegmentTool {
    float parallelEndAngle;  // angle of the parallel-end removal
    float parallelAngle;     // directions of merged neighbours differ by at most this
    float gapRatio;          // their ends lie this close (fraction of the shorter chord)

    static bool isOn(float value) { return value != FLT_MIN; }

    // Adjacent primitives p, q may become one: their chords point the same way
    // within parallelAngle and meet, or lie within gapRatio of each other's lines.
    // Refused when either criterion is off.
    bool acceptsMerge(const Primitive& p, const Primitive& q) const;
};

// Does the piece run along the main primitive (short, and both ends close to its line)?
bool runsAlong(const Primitive& main, const Primitive& piece);

} // namespace RecognitionAlgorithms
} // namespace Vek

#endif
