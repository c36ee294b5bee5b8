#ifndef VEK_TOOLS_SVC2004READER_H
#define VEK_TOOLS_SVC2004READER_H

#include <string>

#include "ink/InkData.h"

namespace Vek {
namespace Tools {

// Reads an SVC2004 signature text: the number of points on the first line, then one
// point a line, "x y timestamp button azimuth altitude pressure". A pen-up sample
// (button 0) ends the current stroke and is dropped. Pressure 0 .. 1023 becomes 0 .. 1,
// altitude (tenths of a degree above the surface) becomes the tilt from the
// perpendicular in radians, azimuth (tenths of a degree) the orientation in radians in
// (-pi, pi]. Throws InkError.
InkDrawing readSvc2004(const std::string& text, const std::string& file);

} // namespace Tools
} // namespace Vek

#endif
