/*
 * Formats trace lines printf-style and sends them either to the Android system log or, on other
 * platforms, to a replaceable process-wide sink held in a function-local static. When no sink is
 * set, nothing is formatted.
 */
#include "shapepath/ShapePathLog.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

#ifdef __ANDROID__
#include <android/log.h>
#endif

namespace Vek {
namespace Recognition {

namespace {

#ifdef __ANDROID__
const char* const LOG_TAG = "ShapePath";
#else
ShapePathLogSink& currentSink()
{
    static ShapePathLogSink sink;
    return sink;
}
#endif

} // namespace

ShapePathLogSink setShapePathLogSink(ShapePathLogSink sink)
{
#ifdef __ANDROID__
    // Every line goes to the system log: there is no sink to replace.
    (void)sink;
    return ShapePathLogSink();
#else
    // The current sink is moved out, the new one moved in, and the old one handed back to the
    // caller.
    ShapePathLogSink previous = std::move(currentSink());
    currentSink() = std::move(sink);
    return previous;
#endif
}

bool isShapePathLogEnabled()
{
#ifdef __ANDROID__
    return true;
#else
    return static_cast<bool>(currentSink());
#endif
}

void shapePathLog(const char* format, ...)
{
    va_list args;
    va_start(args, format);
#ifdef __ANDROID__
    __android_log_vprint(ANDROID_LOG_DEBUG, LOG_TAG, format, args);
#else
    if (currentSink()) {
        va_list sizing;
        // vsnprintf consumes a va_list, so the size query runs on a copy and args stays usable for
        // the real write.
        va_copy(sizing, args);
        const int length = std::vsnprintf(nullptr, 0, format, sizing);
        va_end(sizing);
        // A negative length signals a formatting error, and the line is then dropped. The buffer
        // holds length plus one for the terminator, which the string leaves out.
        if (length >= 0) {
            std::vector<char> text(static_cast<size_t>(length) + 1);
            std::vsnprintf(text.data(), text.size(), format, args);
            currentSink()(std::string(text.data(), static_cast<size_t>(length)));
        }
    }
#endif
    va_end(args);
}

} // namespace Recognition
} // namespace Vek
