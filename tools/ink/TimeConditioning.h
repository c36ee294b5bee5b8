#ifndef VEK_TOOLS_TIMECONDITIONING_H
#define VEK_TOOLS_TIMECONDITIONING_H

#include <string>

#include "ink/InkData.h"

namespace Vek {
namespace Tools {

// What a reader does with a point whose time stamp does not advance (equal to or smaller
// than the last advancing stamp): devices that report time in coarse ticks repeat stamps,
// and the signature library would otherwise spread such runs over one time unit, which
// turns a 10 ms tick into speed spikes.
enum class TimeConditioning {
    None,    // stamps as recorded
    Retime,  // a run that does not advance is spread evenly up to the next advancing stamp
    Drop,    // a point that does not advance is dropped (strokes left empty are dropped too)
};

// The conditioning that the signature tools apply, as a host should before handing
// signatures to the library.
const TimeConditioning HOST_TIME_CONDITIONING = TimeConditioning::Drop;

// Conditions the time stamps of every point of the drawing, in order across strokes.
// A drawing whose stamps never advance (a single point, all equal) is left as it is:
// it carries no rate to re-time with, and dropping would leave one point. A run at the
// end of the drawing, with no advancing stamp after it, is re-timed with the median step
// between advancing stamps. Positions and pen channels are never changed.
void conditionTimes(InkDrawing& drawing, TimeConditioning conditioning);

// "none", "retime", "drop"; false for any other name.
bool parseTimeConditioning(const std::string& name, TimeConditioning& conditioning);
const char* timeConditioningName(TimeConditioning conditioning);

} // namespace Tools
} // namespace Vek

#endif
