#ifndef VEK_TOOLS_PATHSVG_H
#define VEK_TOOLS_PATHSVG_H

#include <string>

#include "ink/SvgWriter.h"
#include "shapepath/ShapePath.h"

namespace Vek {
namespace Tools {

// SVG path data of the commands: move, line, quadratic, cubic and close as M, L, Q, C and Z;
// an arc as a line or move to its start and elliptic-arc commands (a whole turn as two
// halves, since one SVG arc cannot end where it starts). Commands with a non-finite number
// are left out. "" for no commands.
std::string svgPathData(const Recognition::PathSegmentVector& segments);

// Arrow heads of a connector path as SVG path data: an open V or a closed triangle at each
// end whose kind asks for one, along the path's first or last piece. "" when there are none.
std::string svgArrowHeads(const Recognition::ShapePath& path);

// "rotate(A CX CY)": the path's angle (degrees) about the centre of its bounds; "" for 0.
std::string svgPathTransform(const Recognition::ShapePath& path);

// The corners of the path's bounds turned by its angle: where it lies on the page; empty
// for a path without commands.
SvgPolyline svgPathExtent(const Recognition::ShapePath& path);

} // namespace Tools
} // namespace Vek

#endif
