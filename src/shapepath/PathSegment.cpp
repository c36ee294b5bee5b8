/*
 * Command equality goes by the floats' stored bytes, not by float ==, so a command always equals
 * an unchanged copy of itself, NaN fields included.
 */
#include "shapepath/PathSegment.h"

#include <cstring>

namespace Vek {
namespace Recognition {

namespace {

bool sameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

} // namespace

bool PathSegment::compare(const PathSegment& other) const
{
    return type == other.type && sameBits(x, other.x) && sameBits(y, other.y) && sameBits(x1, other.x1) &&
           sameBits(y1, other.y1) && sameBits(x2, other.x2) && sameBits(y2, other.y2);
}

} // namespace Recognition
} // namespace Vek
