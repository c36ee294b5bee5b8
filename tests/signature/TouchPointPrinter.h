#ifndef VEK_TESTS_SIGNATURE_TOUCHPOINTPRINTER_H
#define VEK_TESTS_SIGNATURE_TOUCHPOINTPRINTER_H

// Shows a failed check's touch points by their channels instead of their bytes.

#include <ostream>

#include "signature/TouchPoint.h"
#include "support/GeometryMatchers.h"

namespace Vek {

// The current sample only, as compare() sees it; the history is summed up by its size.
inline void PrintTo(const TouchPoint& p, std::ostream* os)
{
    PrintTo(p.getPoint(), os);
    *os << " t " << p.getTimestamp() << " pressure " << p.getPressure() << " tilt " << p.getTilt() << " orientation "
        << p.getOrientation() << " history " << p.getHistorySize();
}

} // namespace Vek

#endif
