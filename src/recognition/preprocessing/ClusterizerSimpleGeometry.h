#ifndef VEK_RECOGNITION_PREPROCESSING_CLUSTERIZERSIMPLEGEOMETRY_H
#define VEK_RECOGNITION_PREPROCESSING_CLUSTERIZERSIMPLEGEOMETRY_H

#include "recognition/analysis/IClusterizer.h"
#include "recognition/analysis/ILinearizer.h"

namespace Vek {
namespace Recognition {
namespace Preprocessing {

// Groups strokes whose boxes, grown by a margin, overlap and that were drawn close
// in order; each group is recognized as one figure by the linearizer.
class ClusterizerSimpleGeometry : public IClusterizer {
public:
    ClusterizerSimpleGeometry(const LinearizerPtr& linearizer, float marginCm);

    RecognitionResultsPtr process(const VectorPointFVectors& strokes, const RecognitionContext& context) override;

    // The margin in input units for a density.
    float marginFor(const RecognitionContext& context) const;

private:
    LinearizerPtr m_linearizer;
    float m_marginCm;
};

} // namespace Preprocessing
} // namespace Recognition
} // namespace Vek

#endif
