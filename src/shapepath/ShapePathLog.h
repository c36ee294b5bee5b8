#ifndef VEK_SHAPEPATH_SHAPEPATHLOG_H
#define VEK_SHAPEPATH_SHAPEPATHLOG_H

#include <functional>
#include <string>

namespace Vek {
namespace Recognition {

// The diagnostic trace of shape paths: on Android the system log at debug priority under
// the tag "ShapePath"; elsewhere a sink the program may set (none by default, and then
// nothing is formatted).

// Receives one formatted line, without a line break.
typedef std::function<void(const std::string&)> ShapePathLogSink;

// Replaces the sink (an empty one discards the lines) and returns the one it replaces.
// Not used on Android.
ShapePathLogSink setShapePathLogSink(ShapePathLogSink sink);

// Writes one line, printf-style.
void shapePathLog(const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 1, 2)))
#endif
    ;

// False when a line would go nowhere, so a long trace need not be built.
bool isShapePathLogEnabled();

} // namespace Recognition
} // namespace Vek

#endif
