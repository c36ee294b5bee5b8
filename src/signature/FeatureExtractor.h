#ifndef VEK_SIGNATURE_FEATUREEXTRACTOR_H
#define VEK_SIGNATURE_FEATUREEXTRACTOR_H

#include "signature/BaseFeatureExtractor.h"
#include "signature/BasePreprocessor.h"

namespace Vek {
namespace Signature {

// Local sequences from the preprocessed points, global features and the trajectory profile
// from the conditioned signature. Keeps the last call's scratch sequences, so one object
// serves one thread at a time.
class FeatureExtractor : public BaseFeatureExtractor {
public:
    FeatureExtractor();

    SignatureFeatures extract(const Signature& conditioned) const override;

private:
    mutable TouchPointVectorPtr m_points;
    mutable FloatVector m_xSequence;
    mutable FloatVector m_ySequence;
    BasePreprocessor m_preprocessor;
};

} // namespace Signature
} // namespace Vek

#endif
