// Explicit instantiations, so that every user links one copy of the float geometry.
#include "geometry/Line.h"
#include "geometry/Point.h"
#include "geometry/Rect.h"

namespace Vek {

template struct Point<Float>;
template class Line<Float>;
template struct Rect<Float>;

} // namespace Vek
