#include "recognition/algorithms/ArcFitSettings.h"

namespace Vek {
namespace RecognitionAlgorithms {

// Fields in declaration order; minSweep 0.5759587 radians is about 33 degrees.
ArcFitSettings ArcFitSettings::standard() { return {0.08f, 0.5759587f, 0.15f, 0.025f, 1.6f, 0.03f, 0.15f, 6, false}; }

// Wide lowers minBulge and loosens maxRadialSpread and competitorFactor.
ArcFitSettings ArcFitSettings::wide() { return {0.065f, 0.5759587f, 0.35f, 0.025f, 2.0f, 0.03f, 0.15f, 6, false}; }

} // namespace RecognitionAlgorithms
} // namespace Vek
