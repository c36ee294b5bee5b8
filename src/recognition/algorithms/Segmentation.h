#ifndef VEK_RECOGNITION_ALGORITHMS_SEGMENTATION_H
#define VEK_RECOGNITION_ALGORITHMS_SEGMENTATION_H

#include "geometry/Constants.h"
#include "geometry/Point.h"
#include "geometry/RecognitionContext.h"
#include "geometry/Rect.h"
#include "recognition/algorithms/Primitive.h"
#include "recognition/algorithms/RawStroke.h"
#include "recognition/algorithms/SegmentationParams.h"

namespace Vek {
namespace RecognitionAlgorithms {

// End-hook removal: cut end pieces of the stroke (between corner candidates) whose
// length stays within min(ratio × the length between the first and the last
// candidate, limit).
struct EndHookSettings {
    float limit = 0;
    float ratio = 0.2f;

    // The recognizer's: limit = min(0.07 inch, 0.35 × the larger side of the stroke).
    static EndHookSettings forRecognizer(const RectF& bounds, float ppi);
};

// Everything one segmentation is steered by.
struct SegmentationOptions {
    SegmentationParams params;
    EndHookSettings endHook;
    bool smoothJitter = true;
    bool allowArcs = true;
    float ppi = DEFAULT_PPI;  // density (made effective by the segmentation)

    // The recognizer's values for a stroke with these bounds.
    static SegmentationOptions forRecognizer(const RectF& bounds, float ppi);
};

struct SegmentationResult {
    PrimitiveVector primitives;
    PointFVector points;   // the resampled points the primitives index into
    SizeTVector corners;   // corner positions in points
};

// Bounds on the work of one segmentation: coordinates beyond this magnitude, and
// resampling beyond this many points, are refused or coarsened.
const float MAX_SEGMENTATION_COORDINATE = 1e12f;
const size_t MAX_RESAMPLED_POINTS = 32768;

// The recognizer's segmentation of a raw stroke.
SegmentationResult segment(const RawStroke& stroke, const Recognition::RecognitionContext& context);

// Segmentation with explicit options (points as given: duplicates are the caller's).
SegmentationResult segment(const PointFVector& points, const SegmentationOptions& options);

// The steps, for callers that run them on their own.
SizeTVector findCornerCandidates(const PointFVector& points, float cornerAngle);
// True when the points were smoothed.
bool smoothJitter(PointFVector& points, const SizeTVector& candidates, float ppi);
// Cuts the points and renumbers the candidates; true when something was cut.
bool removeEndHooks(PointFVector& points, SizeTVector& candidates, const EndHookSettings& settings);
SizeTVector groupCorners(const PointFVector& points, const SizeTVector& candidates, float distance);
// Resampled points; corners receives the corners' positions in them.
PointFVector resampleStroke(const PointFVector& points, const SizeTVector& corners, float minSpacing, float step,
                            SizeTVector& newCorners);

} // namespace RecognitionAlgorithms
} // namespace Vek

#endif
