#ifndef VEK_SIGNATURE_DISTANCECALCULATOR_H
#define VEK_SIGNATURE_DISTANCECALCULATOR_H

#include <memory>

#include "signature/SignatureTypes.h"

namespace Vek {
namespace Signature {

// Distance between two feature sequences. The base forwards to the implementation it owns.
class DistanceCalculator {
public:
    // Takes ownership of impl (may be null).
    explicit DistanceCalculator(const DistanceCalculator* impl = nullptr);
    virtual ~DistanceCalculator();

    // FLT_MAX when there is no implementation to forward to.
    virtual float calculate(const FloatVector& a, const FloatVector& b) const;

private:
    std::shared_ptr<const DistanceCalculator> m_impl;
};

} // namespace Signature
} // namespace Vek

#endif
