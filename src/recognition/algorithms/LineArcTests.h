#ifndef VEK_RECOGNITION_ALGORITHMS_LINEARCTESTS_H
#define VEK_RECOGNITION_ALGORITHMS_LINEARCTESTS_H

#include <cstddef>

#include "geometry/CircularArc.h"
#include "geometry/Line.h"
#include "geometry/Point.h"
#include "recognition/algorithms/ArcFitSettings.h"
#include "recognition/algorithms/LineFitSettings.h"

namespace Vek {
namespace RecognitionAlgorithms {

// Chord and bulge measured by acceptArc.
struct ChordAndBulge {
    float chordSquared = 0;
    float bulgeSquared = 0;
};

// The run first … last (cyclic) as a straight segment; invalid when refused.
LineF acceptLine(const PointFVector& points, size_t first, size_t last, const LineFitSettings& settings,
                 LineFitReport* report = nullptr);

// The run first … last (cyclic) as a circular arc; an arc without centre (all
// points infinite) when refused.
Recognition::CircularArc acceptArc(const PointFVector& points, size_t first, size_t last,
                                   const ArcFitSettings& settings, ChordAndBulge* chordAndBulge = nullptr);

// The refusal of acceptArc.
Recognition::CircularArc invalidArc();

} // namespace RecognitionAlgorithms
} // namespace Vek

#endif
