#ifndef VEK_RECOGNITION_ANALYSIS_COMBINATIONKEYS_H
#define VEK_RECOGNITION_ANALYSIS_COMBINATIONKEYS_H

#include <cstdint>
#include <set>

#include "geometry/ShapeInfo.h"
#include "geometry/ShapeType.h"

namespace Vek {
namespace Recognition {

typedef std::uint64_t CombinationKey;
typedef std::set<CombinationKey> CombinationKeySet;

// The code a type contributes to a combination key; 0 for types that never take
// part in a complex figure on their own account.
CombinationKey shapeTypeCode(ShapeType type);

// Sum of the members' codes (wrapping 64-bit arithmetic); independent of order.
CombinationKey combinationKey(const ShapeTypeVector& types);
CombinationKey combinationKey(const ShapeInfoVector& infos);

} // namespace Recognition
} // namespace Vek

#endif
