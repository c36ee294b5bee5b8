/*
 * Serializes user-model records into an in-memory string, one line per record, in a
 * locale-independent form that getString returns whole.
 */
#include "signature/UserModelStringWriter.h"

#include <locale>

namespace Vek {
namespace Signature {

UserModelStringWriter::UserModelStringWriter() : m_stream(new std::ostringstream())
{
    // The stored text must not depend on the host's locale.
    m_stream->imbue(std::locale::classic());
    m_stream->precision(7);
}

UserModelStringWriter::~UserModelStringWriter() = default;

bool UserModelStringWriter::write(const FloatVector& record)
{
    // An empty record writes a bare newline, which the string reader takes as the end of the
    // records.
    for (float v : record)
        *m_stream << static_cast<double>(v) << ' ';
    *m_stream << '\n';
    return true;
}

bool UserModelStringWriter::write(const UInt32Vector& record)
{
    for (UInt32 v : record)
        *m_stream << v << ' ';
    *m_stream << '\n';
    return true;
}

std::string UserModelStringWriter::getString() const { return m_stream->str(); }

} // namespace Signature
} // namespace Vek
