/*
 * Builds a scored fit from a move, two scales, a pivot and two turns, and refuses one whose score
 * is not positive, whose scale is unusable, or whose offset or pivot is invalid.
 */
#include "beautifier/FitResources.h"

#include <cmath>

namespace Vek {
namespace Beautifier {

namespace {

// The scale is checked again as a float, the type the transformer takes: a finite double such as
// 1e40 becomes infinite as a float.
bool usableScale(double scale) { return scale > 0 && std::isfinite(scale) && std::isfinite(float(scale)); }

} // namespace

FitResourcesPtr makeFit(const PointF& offset, double scaleX, double scaleY, const PointF& pivot, float score,
                        float firstAngle, float secondAngle)
{
    if (!(score > 0) || !usableScale(scaleX) || !usableScale(scaleY) || !offset.isValid() || !pivot.isValid())
        return FitResourcesPtr();
    FitResourcesPtr fit = std::make_shared<FitResources>();
    fit->transformer = std::make_shared<ShapeTransformer>(offset, float(scaleX), float(scaleY), pivot, firstAngle,
                                                          secondAngle);
    fit->score = score;
    return fit;
}

} // namespace Beautifier
} // namespace Vek
