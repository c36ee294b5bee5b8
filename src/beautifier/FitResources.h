#ifndef VEK_BEAUTIFIER_FITRESOURCES_H
#define VEK_BEAUTIFIER_FITRESOURCES_H

#include <memory>

#include "beautifier/ShapeTransformer.h"

namespace Vek {
namespace Beautifier {

// A fit of one shape to another: the move that fits it and how good the fit is.
struct FitResources {
    ShapeTransformerPtr transformer;
    float score = 0;  // larger is better, at most 1; a fit worth taking scores above 0
};

typedef std::shared_ptr<FitResources> FitResourcesPtr;

// A fit that moves by `offset`, turns by the first angle about `pivot`, scales about it,
// turns back by the second angle and scores `score`; empty when the score is not above 0
// or a scale is not finite and positive.
FitResourcesPtr makeFit(const PointF& offset, double scaleX, double scaleY, const PointF& pivot, float score,
                        float firstAngle = 0, float secondAngle = 0);

} // namespace Beautifier
} // namespace Vek

#endif
