#ifndef VEK_SIGNATURE_USERMODELWRITER_H
#define VEK_SIGNATURE_USERMODELWRITER_H

#include "signature/SignatureTypes.h"

namespace Vek {
namespace Signature {

// Receives a user model as a sequence of records.
class UserModelWriter {
public:
    virtual ~UserModelWriter() = default;
    virtual bool write(const FloatVector& record) = 0;
    virtual bool write(const UInt32Vector& record) = 0;
};

} // namespace Signature
} // namespace Vek

#endif
