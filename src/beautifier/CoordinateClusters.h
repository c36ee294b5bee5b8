#ifndef VEK_BEAUTIFIER_COORDINATECLUSTERS_H
#define VEK_BEAUTIFIER_COORDINATECLUSTERS_H

#include <vector>

#include "geometry/Types.h"

namespace Vek {
namespace Beautifier {

// One coordinate of one object (a centre x, a left edge), tagged with the object's id.
struct TaggedCoordinate {
    float value;
    UInt32 object;
};

typedef std::vector<TaggedCoordinate> TaggedCoordinateVector;

// The values that nearly equal coordinates of different objects share. From the
// smallest value up, a group is the run of values at most `snapDelta` above its first
// one; a group with values of two or more objects gives one cluster value, the mean of
// its values with each object counted once (by its first value in the group).
class CoordinateClusters {
public:
    // Values that are not finite take no part.
    CoordinateClusters(TaggedCoordinateVector coordinates, float snapDelta);

    // The cluster values, ascending.
    const std::vector<float>& values() const { return m_values; }

    // The cluster value nearest to v (on a tie the lower one) when it is closer than
    // `snapDelta`; else v itself.
    float snap(float v) const;

private:
    std::vector<float> m_values;
    float m_snapDelta;
};

} // namespace Beautifier
} // namespace Vek

#endif
