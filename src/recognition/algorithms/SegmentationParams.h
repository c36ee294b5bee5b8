#ifndef VEK_RECOGNITION_ALGORITHMS_SEGMENTATIONPARAMS_H
#define VEK_RECOGNITION_ALGORITHMS_SEGMENTATIONPARAMS_H

#include <cstddef>

#include "geometry/Rect.h"

namespace Vek {
namespace RecognitionAlgorithms {

// The twelve values that steer the segmentation of a stroke, in this order.
struct SegmentationParams {
    float cornerAngle = 2.7052603f;          // 0: a sample is a corner candidate at this angle or sharper
    float cornerGroupDistance = 7.0f;        // 1: candidates this close form one corner
    float minSampleSpacing = 1.0f;           // 2: closer samples are dropped before resampling
    float resampleStep = 15.0f;              // 3: resampling step
    float directionJump = 0.85f;             // 4: direction jump (radians) that breaks a section
    float lineMergeCos = 0.87f;              // 5: cosine to merge two lines, or a line and a comparable arc
    float arcMergeCos = 0.65f;               // 6: cosine to merge a line and another arc, or opposite arcs
    float minPrimitiveLength = 15.0f;        // 7: shortest primitive kept (along the stroke)
    float comparableRatio = 0.25f;           // 8: length ratio of a comparable line and arc
    float hiddenCornerChordFactor = 1.0f;    // 9: lines this long (times the mean bounds side) are searched
    float hiddenCornerDepth = 0.082f;        // 10: depth of a hidden corner, fraction of the chord
    float hiddenCornerHalvesRatio = 0.52f;   // 11: length ratio of the halves at a hidden corner

    static const size_t COUNT = 12;

    // The values the recognizer uses for a stroke with these bounds; ppi is the
    // effective density.
    static SegmentationParams forStroke(const RectF& bounds, float ppi);

    // By position 0 … 11 (0 for a position out of range).
    float get(size_t index) const;
    void set(size_t index, float value);
};

// Does the stroke count as small (larger side below 0.45 inch)?
bool isSmallStroke(const RectF& bounds, float ppi);

} // namespace RecognitionAlgorithms
} // namespace Vek

#endif
