#ifndef VEK_SIGNATURE_USERMODELSTRINGWRITER_H
#define VEK_SIGNATURE_USERMODELSTRINGWRITER_H

#include <memory>
#include <sstream>
#include <string>

#include "signature/UserModelWriter.h"

namespace Vek {
namespace Signature {

// One record per line, each value followed by a space; floats to 7 significant digits.
class UserModelStringWriter : public UserModelWriter {
public:
    UserModelStringWriter();
    ~UserModelStringWriter() override;

    bool write(const FloatVector& record) override;
    bool write(const UInt32Vector& record) override;

    // Everything written so far.
    std::string getString() const;

private:
    std::unique_ptr<std::ostringstream> m_stream;
};

} // namespace Signature
} // namespace Vek

#endif
