#ifndef VEK_SIGNATURE_USERMODELREADER_H
#define VEK_SIGNATURE_USERMODELREADER_H

#include "signature/SignatureTypes.h"

namespace Vek {
namespace Signature {

// Hands out the records of a stored user model in order. A read appends the values of the
// next record to the vector; false means no further record could be read.
class UserModelReader {
public:
    virtual ~UserModelReader() = default;
    virtual bool read(FloatVector& record) = 0;
    virtual bool read(UInt32Vector& record) = 0;
};

} // namespace Signature
} // namespace Vek

#endif
