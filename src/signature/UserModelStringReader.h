#ifndef VEK_SIGNATURE_USERMODELSTRINGREADER_H
#define VEK_SIGNATURE_USERMODELSTRINGREADER_H

#include <memory>
#include <sstream>
#include <string>

#include "signature/UserModelReader.h"

namespace Vek {
namespace Signature {

// Reads the text of UserModelStringWriter: one record per line. A record's values are the
// numbers at the start of its line, up to the first text that is not a number of the
// requested kind; an empty line ends the records.
class UserModelStringReader : public UserModelReader {
public:
    explicit UserModelStringReader(const std::string& text);
    ~UserModelStringReader() override;

    bool read(FloatVector& record) override;
    bool read(UInt32Vector& record) override;

private:
    bool nextLine(std::string& line);

    std::unique_ptr<std::istringstream> m_stream;
};

} // namespace Signature
} // namespace Vek

#endif
