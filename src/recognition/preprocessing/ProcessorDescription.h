#ifndef VEK_RECOGNITION_PREPROCESSING_PROCESSORDESCRIPTION_H
#define VEK_RECOGNITION_PREPROCESSING_PROCESSORDESCRIPTION_H

#include <initializer_list>
#include <string>

namespace Vek {
namespace Recognition {
namespace Preprocessing {

// "name (v1, v2, ...)", each value as a stream writes a double by default.
std::string describeProcessor(const std::string& name, std::initializer_list<double> values);

} // namespace Preprocessing
} // namespace Recognition
} // namespace Vek

#endif
