/*
 * Runs the preprocessor, then derives local sequences from the preprocessed points, global
 * features from those points plus the conditioned signature, and one trajectory profile from the
 * conditioned signature alone.
 */
#include "signature/FeatureExtractor.h"

#include "signature/GlobalFeatures.h"
#include "signature/LocalFeatures.h"
#include "signature/Preprocessor.h"
#include "signature/TrajectoryProfile.h"

namespace Vek {
namespace Signature {

FeatureExtractor::FeatureExtractor() : BaseFeatureExtractor(nullptr), m_preprocessor(new Preprocessor()) {}

SignatureFeatures FeatureExtractor::extract(const Signature& conditioned) const
{
    SignatureFeatures features;
    m_points = m_preprocessor.preprocess(conditioned);
    features.local = computeLocalFeatures(*m_points);
    // Local sequences 0 and 1 are kept as the x and y sequences the global features need.
    m_xSequence = features.local[0];
    m_ySequence = features.local[1];
    features.global = computeGlobalFeatures(*m_points, m_xSequence, m_ySequence, conditioned);
    features.profiles.push_back(computeTrajectoryProfile(conditioned));
    return features;
}

} // namespace Signature
} // namespace Vek
