/*
 * Short aliases for single-precision float and fixed-width 32-bit unsigned integers.
 */
#ifndef VEK_GEOMETRY_TYPES_H
#define VEK_GEOMETRY_TYPES_H

#include <cstdint>

namespace Vek {

typedef float Float;
typedef std::uint32_t UInt32;

} // namespace Vek

#endif
