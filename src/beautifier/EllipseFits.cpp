#include "beautifier/EllipseFits.h"

#include <algorithm>
#include <cmath>

#include "beautifier/FitMeasures.h"
#include "beautifier/Midpoint.h"
#include "geometry/CircularArc.h"

namespace Vek {
namespace Beautifier {

using namespace Recognition;

namespace {

// An ellipse inscribed in a diamond touches its sides at half the diagonals' half-lengths
// times √2: its axes are 1/√2 of the diagonals.
const double INSCRIBED_IN_DIAMOND = 0.70710677;
// A diamond drawn round an ellipse is about 1.65 times its box along each axis (√2 with
// room for the hand).
const double DIAMOND_AROUND_ELLIPSE = 1.65;
// An elongated hexagon's trapezium is wider than the hexagon; its ellipse may differ more.
const double HEXAGON_TRAPEZIUM_ALLOWANCE = 1.3;
// Limits on a polygon inside an ellipse: a side may stick out by a tenth of the box,
// and a box side not more than 2.5 times the polygon's across it, nor 1.6 times for
// long shapes when the plain difference is too large.
const double MOST_OUTSIDE_SHARE = 1.1;
const double MOST_BOX_TO_SIDE = 2.5;
const double LONG_BOX_TO_SIDE = 1.6;
// A triangle's centre of mass and circumcentre part: it may sit further off.
const double TRIANGLE_CENTRE_ALLOWANCE = 1.3;
// A trapezium or triangle may sit further from the ellipse's centre than other shapes.
const double TRAPEZIUM_CENTRE_REACH = 1.5;

double sinMax(const SceneCircumscriberSettings& s) { return std::sin(double(s.maxAxesAngle)); }

// Aligned: the sine of the angle between them below sin(maxAxesAngle).
bool aligned(const PointF& u, const PointF& v, const SceneCircumscriberSettings& s)
{
    return absSine(u, v) < sinMax(s);
}

bool strictlyWithin(double value, double reference, double lowShare, double highShare)
{
    return value > lowShare * reference && value < highShare * reference;
}

// The box sides of an ellipse (or rectangle) from P0: the one to the farther of P1 and P3
// is the long side.
struct BoxSides {
    PointF longSide;
    PointF shortSide;
};

BoxSides boxSides(const PointFVector& p)
{
    const PointF s1 = p[1] - p[0];
    const PointF s3 = p[3] - p[0];
    return lengthOf(s1) >= lengthOf(s3) ? BoxSides{s1, s3} : BoxSides{s3, s1};
}

// The diagonals of a diamond, the longer first.
BoxSides diagonals(const PointFVector& q)
{
    const PointF d1 = q[2] - q[0];
    const PointF d2 = q[3] - q[1];
    return lengthOf(d1) >= lengthOf(d2) ? BoxSides{d1, d2} : BoxSides{d2, d1};
}

// The radius across of the ellipse with semi-axes k·r along x and r along y that passes
// through w (after turning w by `angle`): √(k²·w_y² + w_x²)/k.
double radiusThrough(const PointF& w, double angle, double k)
{
    const PointF t = rotateBy(w, static_cast<float>(angle));
    return std::sqrt(k * k * double(t.y) * t.y + double(t.x) * t.x) / k;
}

// The four corners an elongated hexagon is fitted by: H1, H2 and the bottom corners moved
// out along the bottom side until the legs run through the tips H0 and H3.
PointFVector hexagonTrapezium(const PointFVector& h)
{
    PointF along;
    if (!unitVector(h[4] - h[5], along))
        return PointFVector();
    const PointF e = along * static_cast<float>(lengthOf(h[3] - h[0]) - lengthOf(h[2] - h[1]));
    return {h[1], h[2], h[4] + e, h[5] - e};
}

// Whether the ellipse and diamond fit, and how, in one direction.
struct DiamondEllipsePair {
    BoxSides ellipse;   // the ellipse's box sides
    BoxSides diamond;   // the diamond's diagonals
    PointF ellipseCentre;
    PointF diamondCentre;
    double e1, e2;      // the box sides' lengths, longer first
    double d1, d2;      // the diagonals' lengths, longer first
};

bool pairAligned(const DiamondEllipsePair& pair, const SceneCircumscriberSettings& s)
{
    return aligned(pair.diamond.longSide, pair.ellipse.longSide, s) &&
           aligned(pair.diamond.shortSide, pair.ellipse.shortSide, s);
}

DiamondEllipsePair diamondEllipsePair(const PointFVector& ellipse, const PointFVector& diamond)
{
    DiamondEllipsePair pair{boxSides(ellipse), diagonals(diamond), midpoint(ellipse[0], ellipse[2]), meanPoint(diamond),
                            0, 0, 0, 0};
    pair.e1 = lengthOf(pair.ellipse.longSide);
    pair.e2 = lengthOf(pair.ellipse.shortSide);
    pair.d1 = lengthOf(pair.diamond.longSide);
    pair.d2 = lengthOf(pair.diamond.shortSide);
    return pair;
}

bool isTriangle(ShapeType type) { return type != Isosceles_Trapezium; }

} // namespace

FitResourcesPtr fitEllipseInRectangle(const PointFVector& ellipse, const PointFVector& rectangle,
                                      const SceneCircumscriberSettings& s)
{
    const BoxSides e = boxSides(ellipse);
    const BoxSides r = boxSides(rectangle);
    const double ai = lengthOf(e.longSide), bi = lengthOf(e.shortSide);
    const double aj = lengthOf(r.longSide), bj = lengthOf(r.shortSide);
    const PointF cj = midpoint(rectangle[0], rectangle[2]);
    const PointF d = cj - midpoint(ellipse[0], ellipse[2]);
    const double offset = lengthOf(d);
    RotationAngles angles;
    if (offset > s.maxCentroidsDistance || offset > (ai + bi) / 4 * s.maxRelativeCenterDistance ||
        !aligned(e.longSide, r.longSide, s) || !strictlyWithin(ai, aj, s.minRadiusRatio, s.maxRadiusRatio) ||
        !strictlyWithin(bi, bj, s.minRadiusRatio, s.maxRadiusRatio) || !rotationAngles(e.longSide, r.longSide, angles))
        return FitResourcesPtr();
    return makeFit(d, aj / ai, bj / bi, cj, fitScore3(offset, s.maxCentroidsDistance, aj, ai, bj, bi), angles.first,
                   angles.second);
}

FitResourcesPtr fitEllipseInDiamond(const PointFVector& ellipse, const PointFVector& diamond,
                                    const SceneCircumscriberSettings& s)
{
    const DiamondEllipsePair pair = diamondEllipsePair(ellipse, diamond);
    const double e1 = pair.e1, e2 = pair.e2, d1 = pair.d1, d2 = pair.d2;
    const PointF d = pair.diamondCentre - pair.ellipseCentre;
    const double offset = lengthOf(d);
    const double low = DIAMOND_AROUND_ELLIPSE * s.minRadiusRatio, high = DIAMOND_AROUND_ELLIPSE * s.maxRadiusRatio;
    RotationAngles angles;
    if (offset > s.maxCentroidsDistance || offset > (e1 + e2) * s.maxRelativeCenterDistance || !pairAligned(pair, s) ||
        !strictlyWithin(d1, e1, low, high) || !strictlyWithin(d2, e2, low, high) ||
        !rotationAngles(pair.ellipse.longSide, pair.diamond.longSide, angles))
        return FitResourcesPtr();
    const double a = INSCRIBED_IN_DIAMOND * d1, b = INSCRIBED_IN_DIAMOND * d2;
    return makeFit(d, a / e1, b / e2, pair.diamondCentre, fitScore3(offset, s.maxCentroidsDistance, a, e1, b, e2),
                   angles.first, angles.second);
}

FitResourcesPtr fitDiamondInEllipse(const PointFVector& diamond, const PointFVector& ellipse,
                                    const SceneCircumscriberSettings& s)
{
    const DiamondEllipsePair pair = diamondEllipsePair(ellipse, diamond);
    const double e1 = pair.e1, e2 = pair.e2, d1 = pair.d1, d2 = pair.d2;
    const PointF d = pair.ellipseCentre - pair.diamondCentre;
    const double offset = lengthOf(d);
    RotationAngles angles;
    if (offset > s.maxCentroidsDistance || offset > (d1 + d2) * s.maxRelativeCenterDistance || !pairAligned(pair, s) ||
        !strictlyWithin(d1, e1, s.minRadiusRatio, s.maxRadiusRatio) ||
        !strictlyWithin(d2, e2, s.minRadiusRatio, s.maxRadiusRatio) ||
        !rotationAngles(pair.diamond.longSide, pair.ellipse.longSide, angles))
        return FitResourcesPtr();
    return makeFit(d, e1 / d1, e2 / d2, pair.ellipseCentre, fitScore3(offset, s.maxCentroidsDistance, d1, e1, d2, e2),
                   angles.first, angles.second);
}

FitResourcesPtr fitEllipseInQuadrilateral(const PointFVector& ellipse, ShapeType quadrilateralType,
                                          const PointFVector& quadrilateral, const SceneCircumscriberSettings& s)
{
    const bool hexagon = quadrilateralType == Elongated_Hexagon;
    const PointFVector q = hexagon ? hexagonTrapezium(quadrilateral) : quadrilateral;
    if (q.size() < 4)
        return FitResourcesPtr();
    const double allowance = hexagon ? HEXAGON_TRAPEZIUM_ALLOWANCE : 1.0;
    const PointF cj = meanPoint(PointFVector(q.begin(), q.begin() + 4));
    const PointF d = cj - midpoint(ellipse[0], ellipse[2]);
    const double offset = lengthOf(d);
    const double h = lengthOf(midpoint(q[0], q[1]) - midpoint(q[2], q[3])) / 2;
    const PointF base = q[1] - q[0];

    // Exactly one box side parallel to the base.
    const PointF side1 = ellipse[1] - ellipse[0], side3 = ellipse[3] - ellipse[0];
    const double parallelCos = 1 - sinMax(s);
    const bool parallel1 = absCosine(side1, base) > parallelCos, parallel3 = absCosine(side3, base) > parallelCos;
    if (parallel1 == parallel3)
        return FitResourcesPtr();
    const PointF& along = parallel1 ? side1 : side3;
    const double ae = lengthOf(along) / 2, be = lengthOf(parallel1 ? side3 : side1) / 2;
    if (offset > s.maxCentroidsDistance || offset > (ae + be) / 2 * s.maxRelativeCenterDistance ||
        !strictlyWithin(h, be, s.minRadiusRatio, s.maxRadiusRatio))
        return FitResourcesPtr();

    // The leg point T that divides Q1Q2 as the bases divide their sum, in the base's frame.
    const double top = lengthOf(base), bottom = lengthOf(q[3] - q[2]);
    PointF unitBase;
    if (!(top + bottom > 0) || !unitVector(base, unitBase))
        return FitResourcesPtr();
    const PointF t = q[1] + (q[2] - q[1]) * static_cast<float>(top / (top + bottom)) - cj;
    const double xT = double(t.x) * unitBase.x + double(t.y) * unitBase.y;
    const double yT = double(unitBase.x) * t.y - double(unitBase.y) * t.x;
    // T at or beyond the height has no ellipse of that height through it.
    const double radicand = h * h - yT * yT;
    if (!(radicand > 0))
        return FitResourcesPtr();
    const double a = std::fabs(xT) * h / std::sqrt(radicand);
    RotationAngles angles;
    if (!strictlyWithin(a, ae, s.minRadiusRatio / allowance, s.maxRadiusRatio * allowance) ||
        !rotationAngles(along, base, angles))
        return FitResourcesPtr();
    return makeFit(d, a / ae, h / be, cj, fitScore3(offset, s.maxCentroidsDistance, h, be, a, ae), angles.first,
                   angles.second);
}

FitResourcesPtr fitRectangleInEllipse(const PointFVector& rectangle, const PointFVector& ellipse,
                                      const SceneCircumscriberSettings& s)
{
    const PointF ci = midpoint(rectangle[0], rectangle[2]);
    const PointF cj = midpoint(ellipse[0], ellipse[2]);
    const PointF d = cj - ci;
    const double offset = lengthOf(d);
    const PointF s1 = rectangle[1] - rectangle[0], s2 = rectangle[3] - rectangle[0];
    const PointF e1 = ellipse[1] - ellipse[0], e2 = ellipse[3] - ellipse[0];
    const double a = lengthOf(e1), b = lengthOf(e2);
    const bool alongE1 = aligned(s1, e1, s), alongE2 = aligned(s1, e2, s);
    if (offset > s.maxCentroidsDistance ||
        offset > (lengthOf(s1) + lengthOf(s2)) / 4 * s.maxRelativeCenterDistance || alongE1 == alongE2 ||
        !(a > 0) || !(b > 0))
        return FitResourcesPtr();
    const PointF& sideAlongE1 = alongE1 ? s1 : s2;
    const double l1 = lengthOf(sideAlongE1), l2 = lengthOf(alongE1 ? s2 : s1);
    const double m = std::min(a, b);
    const double lm = a <= b ? l1 : l2;
    const bool closeEnough = std::fabs(m - lm) <= s.maxLengthsDiffEllipseAndShape || b <= LONG_BOX_TO_SIDE * lm;
    RotationAngles angles;
    if (!closeEnough || std::max(l1 / a, l2 / b) > MOST_OUTSIDE_SHARE || m > MOST_BOX_TO_SIDE * lm ||
        !rotationAngles(sideAlongE1, e1, angles))
        return FitResourcesPtr();
    const double k = a / b;
    const double r = radiusThrough(ci - rectangle[0], angles.first, k);
    return makeFit(d, (a / 2) / (k * r), (b / 2) / r, cj,
                   fitScore3(offset, s.maxCentroidsDistance, k * r, a / 2, r, b / 2), angles.first, angles.second);
}

FitResourcesPtr fitElongatedHexagonInEllipse(const PointFVector& hexagon, const PointFVector& ellipse,
                                             const SceneCircumscriberSettings& s)
{
    const PointF cj = midpoint(ellipse[0], ellipse[2]);
    const PointF ci = meanPoint(PointFVector(hexagon.begin(), hexagon.begin() + 6));
    const PointF d = cj - ci;
    const double offset = lengthOf(d);
    const PointF e1 = ellipse[1] - ellipse[0], e3 = ellipse[3] - ellipse[0];
    const bool longFirst = lengthOf(e3) < lengthOf(e1);
    const PointF& sL = longFirst ? e1 : e3;
    const PointF& sS = longFirst ? e3 : e1;
    const double aL = lengthOf(sL), aS = lengthOf(sS);
    const PointF tips = hexagon[3] - hexagon[0];
    const double length = lengthOf(tips);
    const double height = lengthOf(midpoint(hexagon[1], hexagon[2]) - midpoint(hexagon[4], hexagon[5]));
    const bool closeEnough =
        aS - height <= s.maxLengthsDiffEllipseAndShape || aS <= LONG_BOX_TO_SIDE * height;
    RotationAngles angles;
    if (offset > s.maxCentroidsDistance || !(absSine(tips, sL) <= sinMax(s)) ||
        offset > (length + height) / 4 * s.maxRelativeCenterDistance || !closeEnough || !(aS > 0) || !(aL > 0) ||
        std::max(height / aS, length / aL) > MOST_OUTSIDE_SHARE || aS > MOST_BOX_TO_SIDE * height ||
        !rotationAngles(tips, sL, angles))
        return FitResourcesPtr();
    // The ellipse of half-length h along the tips through H1: H1 at or beyond h has none.
    const PointF w = rotateBy(ci - hexagon[1], angles.first);
    const double h = length / 2;
    const double radicand = h * h - double(w.x) * w.x;
    if (!(radicand > 0))
        return FitResourcesPtr();
    const double r = std::fabs(h * w.y) / std::sqrt(radicand);
    return makeFit(d, (aL / 2) / h, (aS / 2) / r, cj, fitScore3(offset, s.maxCentroidsDistance, h, aL / 2, r, aS / 2),
                   angles.first, angles.second);
}

FitResourcesPtr fitTrapeziumOrTriangleInEllipse(ShapeType shapeType, const PointFVector& shape,
                                                const PointFVector& ellipse, const SceneCircumscriberSettings& s)
{
    const bool right = shapeType == Triangle_RightAngled || shapeType == Triangle_RightAngled_Isosceles;
    const PointF u = (right ? shape[2] : shape[1]) - shape[0];

    // The box side along the base, pointing its way, and the other one.
    const PointF e1 = ellipse[1] - ellipse[0], e3 = ellipse[3] - ellipse[0];
    const bool along1 = aligned(u, e1, s), along3 = aligned(u, e3, s);
    if (along1 == along3)
        return FitResourcesPtr();
    PointF sideA = along1 ? e1 : e3;
    if (double(sideA.x) * u.x + double(sideA.y) * u.y < 0)
        sideA = -sideA;
    const PointF sideB = along1 ? e3 : e1;
    const double lengthA = lengthOf(sideA), lengthB = lengthOf(sideB);
    if (!(lengthA > 0) || !(lengthB > 0))
        return FitResourcesPtr();
    const double a = lengthA / 2, b = lengthB / 2, k = lengthA / lengthB;
    const PointF cj = midpoint(ellipse[0], ellipse[2]);

    // The shape's circumscribed ellipse of the same proportions: turned so the base runs
    // along +x (about P0), stretched across by k, through the first three points.
    const double baseAngle = std::atan2(double(u.y), double(u.x));
    PointFVector local;
    for (size_t i = 0; i < 3; ++i) {
        const PointF p = rotateBy(shape[i] - shape[0], static_cast<float>(-baseAngle));
        local.push_back(PointF(p.x, static_cast<float>(p.y * k)));
    }
    const CircularArc circle(local[0], local[1], local[2]);
    if (!circle.hasCentre())
        return FitResourcesPtr();
    const double rho = lengthOf(local[0] - circle.centre), rhoAcross = rho / k;
    const PointF unstretched(circle.centre.x, static_cast<float>(circle.centre.y / k));
    const PointF centre = shape[0] + rotateBy(unstretched, static_cast<float>(baseAngle));

    const PointF d = cj - centre;
    const double offset = lengthOf(d);
    const double allowance = isTriangle(shapeType) ? TRIANGLE_CENTRE_ALLOWANCE : 1.0;
    const double reach = TRAPEZIUM_CENTRE_REACH * s.maxCentroidsDistance;
    const double smaller = std::min(rho, rhoAcross), larger = std::max(rho, rhoAcross);
    RotationAngles angles;
    if (offset > reach || offset > allowance * (rho + rhoAcross) / 2 * s.maxRelativeCenterDistance ||
        !strictlyWithin(std::min(a, b), smaller, s.minRadiusRatio, s.maxRadiusRatio) ||
        !strictlyWithin(std::max(a, b), larger, s.minRadiusRatio, s.maxRadiusRatio) ||
        !rotationAngles(u, sideA, angles))
        return FitResourcesPtr();
    const double r = radiusThrough(centre - shape[0], angles.first, k);
    return makeFit(d, a / (k * r), b / r, cj, fitScore3(offset, reach, k * r, a, r, b), angles.first, angles.second);
}

} // namespace Beautifier
} // namespace Vek
