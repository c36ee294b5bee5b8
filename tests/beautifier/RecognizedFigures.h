#ifndef VEK_TESTS_BEAUTIFIER_RECOGNIZEDFIGURES_H
#define VEK_TESTS_BEAUTIFIER_RECOGNIZEDFIGURES_H

// Figures drawn with the pen and recognized, for the scene tests that start from ink.

#include "geometry/Point.h"
#include "geometry/RecognitionContext.h"
#include "geometry/ShapeInfo.h"
#include "recognition/analysis/ShapeRecognizerV2.h"

namespace Vek {
namespace Testing {

// The best candidate of one stroke recognized on its own at 160 points per inch, as a
// host adds figures to a scene one by one; an empty ShapeInfo when there is none.
inline Recognition::ShapeInfo bestCandidate(const PointFVector& stroke)
{
    const Recognition::RecognitionResultVector results =
        Recognition::ShapeRecognizerV2().recognize({stroke}, Recognition::RecognitionContext(160));
    if (results.empty() || results[0].getShapeInfos().empty())
        return Recognition::ShapeInfo();
    return results[0].getShapeInfos()[0];
}

} // namespace Testing
} // namespace Vek

#endif
