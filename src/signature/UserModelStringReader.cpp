#include "signature/UserModelStringReader.h"

#include <cctype>
#include <limits>
#include <locale>

namespace Vek {
namespace Signature {

namespace {

bool isSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

} // namespace

UserModelStringReader::UserModelStringReader(const std::string& text) : m_stream(new std::istringstream(text)) {}

UserModelStringReader::~UserModelStringReader() = default;

bool UserModelStringReader::nextLine(std::string& line)
{
    if (!std::getline(*m_stream, line))
        return false;
    return !line.empty();
}

bool UserModelStringReader::read(FloatVector& record)
{
    std::string line;
    if (!nextLine(line))
        return false;
    std::istringstream values(line);
    values.imbue(std::locale::classic());
    float v;
    // Fails on text that is not a number and on numbers beyond the float range.
    while (values >> v)
        record.push_back(v);
    return true;
}

bool UserModelStringReader::read(UInt32Vector& record)
{
    std::string line;
    if (!nextLine(line))
        return false;
    const UInt32 max = std::numeric_limits<UInt32>::max();
    size_t i = 0;
    const size_t n = line.size();
    while (true) {
        while (i < n && isSpace(line[i]))
            ++i;
        // Only plain digits: a sign or a value beyond 32 bits is not an unsigned number.
        if (i >= n || !isDigit(line[i]))
            break;
        std::uint64_t value = 0;
        bool overflow = false;
        for (; i < n && isDigit(line[i]); ++i) {
            value = value * 10 + static_cast<std::uint64_t>(line[i] - '0');
            if (value > max) {
                overflow = true;
                break;
            }
        }
        if (overflow)
            break;
        record.push_back(static_cast<UInt32>(value));
        if (i < n && !isSpace(line[i]))
            break;
    }
    return true;
}

} // namespace Signature
} // namespace Vek
