#include "beautifier/CoordinateCollector.h"

#include <cmath>

#include "beautifier/FiniteBox.h"
#include "beautifier/Midpoint.h"
#include "beautifier/SceneObjectShapeImpl.h"
#include "beautifier/ShapeRefit.h"
#include "geometry/Constants.h"

namespace Vek {
namespace Beautifier {

namespace {

// How far a shape's angle may be from a multiple of π/2 for it to count as axis-parallel.
const double AXIS_ANGLE_TOLERANCE = 0.001;

// Distance to the nearest multiple, so that angles just below one (2π − 10⁻⁵) count too.
bool isAxisAngle(float angle)
{
    if (!std::isfinite(angle))
        return false;
    const double nearest = std::round(double(angle) / HALF_PI) * HALF_PI;
    return std::fabs(double(angle) - nearest) <= AXIS_ANGLE_TOLERANCE;
}

} // namespace

bool takesPartInAligning(SceneObjectShapeImpl& object, RectF& box)
{
    if (object.getParent().lock())
        return false;
    const Recognition::ShapeInfo& shape = object.getShapeInfo();
    if (!isAxisAngle(shape.angle()) || shape.getRecognizedPoints().empty())
        return false;
    box = alignmentBox(shape);
    return isFiniteBox(box);
}

CoordinateCollector::CoordinateCollector() = default;

CoordinateCollector::~CoordinateCollector() = default;

void CoordinateCollector::visit(SceneObjectShapeImpl& object)
{
    RectF box;
    if (takesPartInAligning(object, box))
        collect(box, object.getId());
}

void CoordinateCollector::visit(SceneObjectPolylineImpl&) {}

void CoordinateCollector::visit(SceneObjectPolygonImpl&) {}

void CoordinateCollector::visit(SceneObjectConnectorImpl&) {}

void CenterCoordinateCollector::collect(const RectF& box, UInt32 object)
{
    const PointF centre = midpoint(box.getLeftTop(), box.getRightBottom());
    m_xs.push_back({centre.x, object});
    m_ys.push_back({centre.y, object});
}

void BoundsCoordinateCollector::collect(const RectF& box, UInt32 object)
{
    m_xs.push_back({box.left, object});
    m_xs.push_back({box.right, object});
    m_ys.push_back({box.top, object});
    m_ys.push_back({box.bottom, object});
}

} // namespace Beautifier
} // namespace Vek
