#ifndef VEK_SIGNATURE_BASEPREPROCESSOR_H
#define VEK_SIGNATURE_BASEPREPROCESSOR_H

#include <memory>
#include <vector>

#include "signature/SignatureTypes.h"

namespace Vek {
namespace Signature {

typedef std::vector<TouchPoint> TouchPointVector;
typedef std::shared_ptr<TouchPointVector> TouchPointVectorPtr;

// Turns a signature into one normalized point sequence. The base forwards to the
// implementation it owns, so callers can hold the service by value.
class BasePreprocessor {
public:
    // Takes ownership of impl (may be null).
    explicit BasePreprocessor(const BasePreprocessor* impl = nullptr);
    virtual ~BasePreprocessor();

    // An empty sequence when there is no implementation to forward to.
    virtual TouchPointVectorPtr preprocess(const Signature& signature) const;

private:
    std::shared_ptr<const BasePreprocessor> m_impl;
};

} // namespace Signature
} // namespace Vek

#endif
