#ifndef VEK_RECOGNITION_ANALYSIS_ARROWS_COMPOSITEARROWSPARAMETERS_H
#define VEK_RECOGNITION_ANALYSIS_ARROWS_COMPOSITEARROWSPARAMETERS_H

#include <cstddef>

namespace Vek {
namespace Recognition {
namespace SmartLines {

// The limits of the composite arrow analysis, one record per call, in field order
// (lengths in input units, angles in radians).
struct CompositeArrowsParameters {
    size_t maxPrimitives = 18;                 // more primitives than this: too much for one arrow
    float straightDeviation = 0.22f;           // a primitive bending less than this counts as straight
    float maxArcSweep = 3.3161256f;            // 190°: a longer arc sweeping more is a loop, not an arrow
    float arcLengthDivisor = 2.0f;             // ... when also longer than the longest segment / this
    float continuationGapFactor = 0.03f;       // continuation: end gap within this × the mean length
    float continuationMinGap = 5.0f;           // ... or within this
    float continuationCos = -0.6427876f;       // cos 130°: continuing segments point nearly opposite from the joint
    float jointTouch = 20.0f;                  // a third segment's end this close touches the joint
    float overlapAngle = 0.17453292f;          // 10°: overlap merge base angle
    float sharedEndAngleFactor = 5.0f;         // ... times this when one ends where the other starts
    float otherAngleFactor = 1.0f;             // ... times this otherwise
    float extensionFactor = 1.3f;              // segments extended by this in the merge and absorption tests
    float overlapDistanceFactor = 0.3f;        // overlap merge: distance factor
    float headBisectorAngle = 0.61086524f;     // 35°: a head's bisector parallel to some shaft within this
    float headAcceptance = 0.4f;               // a head's score below this × the mean shaft length
    float shaftLengthRatio = 0.7f;             // shafts are longer than this × the longest segment
    float shaftParallelAngle = 0.2617994f;     // 15°: and parallel to it within this
    float absorptionCos = 0.30901697f;         // cos 72°: a leftover crossing a shaft steeper than this
    float absorptionCrossing = 5.0f;           // ... crossing it within this of its line
    float absorptionHeadDistance = 25.0f;      // ... and meeting a barb line within this of its end
    float absorptionOverlap = 0.6f;            // a leftover lies along the head's footprint by more than this
    float absorptionAngle = 1.0471976f;        // 60°: base angle between a leftover and its barb
    float absorptionResidual = 2.0f;           // a leftover no farther from the shaft than this × the barbs
};

} // namespace SmartLines
} // namespace Recognition
} // namespace Vek

#endif
