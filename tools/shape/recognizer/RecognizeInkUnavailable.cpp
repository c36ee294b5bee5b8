// Built while the library has no shape recognizer yet: the commands that need it
// say so and stop.
#include "shape/RecognizeInk.h"

namespace Vek {
namespace Tools {

bool recognitionAvailable()
{
    return false;
}

Recognition::RecognitionResultVector recognizeInk(const VectorPointFVectors&, const Recognition::RecognitionContext&)
{
    return Recognition::RecognitionResultVector();
}

} // namespace Tools
} // namespace Vek
