#include "beautifier/ShapeTransformer.h"

#include <cfloat>
#include <cmath>

namespace Vek {
namespace Beautifier {

namespace {

// An angle this close to 0 turns nothing (the fuzzy zero of the geometry layer).
const double NO_TURN = 5.0 * FLT_EPSILON;

bool turns(float angle) { return std::fabs(double(angle)) > NO_TURN; }

// (x, y) turned about the pivot by the angle whose sine and cosine are given.
void turn(double& x, double& y, const PointF& pivot, double sine, double cosine)
{
    const double dx = x - pivot.x, dy = y - pivot.y;
    x = dx * cosine - dy * sine + pivot.x;
    y = dy * cosine + dx * sine + pivot.y;
}

} // namespace

ShapeTransformer::ShapeTransformer() : ShapeTransformer(PointF(), 1, 1, PointF()) {}

ShapeTransformer::ShapeTransformer(const PointF& translation, float scaleX, float scaleY, const PointF& pivot,
                                   float firstAngle, float secondAngle)
    : m_translation(translation), m_scaleX(scaleX), m_scaleY(scaleY), m_pivot(pivot), m_firstAngle(firstAngle),
      m_secondAngle(secondAngle), m_firstSin(std::sin(double(firstAngle))), m_firstCos(std::cos(double(firstAngle))),
      m_secondSin(std::sin(-double(secondAngle))), m_secondCos(std::cos(-double(secondAngle)))
{
}

PointF ShapeTransformer::apply(const PointF& p) const
{
    double x = double(p.x) + m_translation.x;
    double y = double(p.y) + m_translation.y;
    if (turns(m_firstAngle))
        turn(x, y, m_pivot, m_firstSin, m_firstCos);
    x = m_pivot.x + (x - m_pivot.x) * m_scaleX;
    y = m_pivot.y + (y - m_pivot.y) * m_scaleY;
    if (turns(m_secondAngle))
        turn(x, y, m_pivot, m_secondSin, m_secondCos);
    return PointF(static_cast<float>(x), static_cast<float>(y));
}

void ShapeTransformer::apply(PointFVector& points) const
{
    for (PointF& p : points)
        p = apply(p);
}

} // namespace Beautifier
} // namespace Vek
