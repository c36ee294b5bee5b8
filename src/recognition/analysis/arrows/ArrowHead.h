#ifndef VEK_RECOGNITION_ANALYSIS_ARROWS_ARROWHEAD_H
#define VEK_RECOGNITION_ANALYSIS_ARROWS_ARROWHEAD_H

#include <vector>

#include "geometry/Point.h"

namespace Vek {
namespace Recognition {
namespace SmartLines {
namespace ArrowAnalyzers {

// The V of an arrow head (or of a notch): a barb end, the tip, the other barb end.
struct ArrowHead {
    PointF barb1;
    PointF tip;
    PointF barb2;

    ArrowHead() = default;
    ArrowHead(const PointF& b1, const PointF& t, const PointF& b2) : barb1(b1), tip(t), barb2(b2) {}
};

typedef std::vector<ArrowHead> ArrowHeadVector;

} // namespace ArrowAnalyzers
} // namespace SmartLines
} // namespace Recognition
} // namespace Vek

#endif
