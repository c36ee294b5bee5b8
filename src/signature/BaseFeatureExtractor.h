#ifndef VEK_SIGNATURE_BASEFEATUREEXTRACTOR_H
#define VEK_SIGNATURE_BASEFEATUREEXTRACTOR_H

#include <memory>

#include "signature/SignatureFeatures.h"

namespace Vek {
namespace Signature {

// Measures a conditioned signature. The base forwards to the implementation it owns.
class BaseFeatureExtractor {
public:
    // Takes ownership of impl (may be null).
    explicit BaseFeatureExtractor(const BaseFeatureExtractor* impl = nullptr);
    virtual ~BaseFeatureExtractor();

    // An empty record when there is no implementation to forward to.
    virtual SignatureFeatures extract(const Signature& conditioned) const;

private:
    std::shared_ptr<const BaseFeatureExtractor> m_impl;
};

} // namespace Signature
} // namespace Vek

#endif
