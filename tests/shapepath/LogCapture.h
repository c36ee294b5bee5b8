#ifndef VEK_TESTS_SHAPEPATH_LOGCAPTURE_H
#define VEK_TESTS_SHAPEPATH_LOGCAPTURE_H

#include <string>
#include <vector>

#include "shapepath/ShapePathLog.h"

namespace Vek {
namespace Testing {

// Collects the shape-path trace while it lives, then puts the previous sink back.
class LogCapture {
public:
    LogCapture()
        : m_previous(Recognition::setShapePathLogSink([this](const std::string& line) { m_lines.push_back(line); }))
    {
    }
    ~LogCapture() { Recognition::setShapePathLogSink(m_previous); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& lines() const { return m_lines; }
    void clear() { m_lines.clear(); }

private:
    std::vector<std::string> m_lines;
    Recognition::ShapePathLogSink m_previous;
};

} // namespace Testing
} // namespace Vek

#endif
