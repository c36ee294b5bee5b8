/*
 * Forwards extraction to an implementation held through a shared pointer, so copies of the
 * extractor share it. With no implementation, extract returns an empty feature record.
 */
#include "signature/BaseFeatureExtractor.h"

namespace Vek {
namespace Signature {

BaseFeatureExtractor::BaseFeatureExtractor(const BaseFeatureExtractor* impl) : m_impl(impl) {}

BaseFeatureExtractor::~BaseFeatureExtractor() = default;

SignatureFeatures BaseFeatureExtractor::extract(const Signature& conditioned) const
{
    if (!m_impl)
        return SignatureFeatures();
    return m_impl->extract(conditioned);
}

} // namespace Signature
} // namespace Vek
