#include "beautifier/FitMeasures.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "recognition/algorithms/BasicFunctions.h"

namespace Vek {
namespace Beautifier {

namespace {

// cos 10°: edges closer than this to one direction count as parallel.
const double COS_PARALLEL = 0.98480775;
// An edge whose x share of its length is below this is nearly upright, and the sign of
// its turn may be flipped to keep the two turns together.
const double UPRIGHT_SHARE = 0.1;

// min(a, b)/max(a, b); false when it has no meaning.
bool lengthRatio(double a, double b, double& ratio)
{
    if (!(a >= 0) || !(b >= 0) || !std::isfinite(a) || !std::isfinite(b))
        return false;
    const double larger = std::max(a, b);
    if (!(larger > 0))
        return false;
    ratio = std::min(a, b) / larger;
    return true;
}

bool centreShare(double x, double xmax, double& share)
{
    if (!(xmax > 0) || !(x >= 0) || !(x <= xmax))
        return false;
    share = 1 - x / xmax;
    return true;
}

// The angle from the line of u to the x axis: sign(u.x)·asin(−u.y/|u|), an upright u
// counting as pointing right.
double lineTurn(const PointF& unit)
{
    const double s = std::asin(std::max(-1.0, std::min(1.0, -double(unit.y))));
    return unit.x >= 0 ? s : -s;
}

} // namespace

float fitScore(double x, double xmax, double a, double b)
{
    double share = 0, ratio = 0;
    if (!centreShare(x, xmax, share) || !lengthRatio(a, b, ratio))
        return 0;
    return static_cast<float>((share + ratio) / 2);
}

float fitScore3(double x, double xmax, double a1, double b1, double a2, double b2)
{
    double share = 0, ratio1 = 0, ratio2 = 0;
    if (!centreShare(x, xmax, share) || !lengthRatio(a1, b1, ratio1) || !lengthRatio(a2, b2, ratio2))
        return 0;
    return static_cast<float>((share + ratio1 + ratio2) / 3);
}

bool rotationAngles(const PointF& u, const PointF& v, RotationAngles& angles)
{
    angles = RotationAngles();
    PointF du, dv;
    if (!unitVector(u, du) || !unitVector(v, dv))
        return false;
    double alpha = lineTurn(du);
    double beta = lineTurn(dv);
    if ((alpha > 0 && beta < 0) || (alpha < 0 && beta > 0)) {
        if (std::fabs(du.x) < UPRIGHT_SHARE)
            alpha = -alpha;
        else if (std::fabs(dv.x) < UPRIGHT_SHARE)
            beta = -beta;
    }
    angles.first = static_cast<float>(alpha);
    angles.second = static_cast<float>(beta);
    return true;
}

double absSine(const PointF& u, const PointF& v)
{
    const double lengths = lengthOf(u) * lengthOf(v);
    return std::fabs(double(u.x) * v.y - double(u.y) * v.x) / lengths;
}

double absCosine(const PointF& u, const PointF& v)
{
    return std::fabs(RecognitionAlgorithms::vectorCos(u, v, std::numeric_limits<double>::quiet_NaN()));
}

bool areParallel(const PointF& u, const PointF& v) { return absCosine(u, v) >= COS_PARALLEL; }

bool unitVector(const PointF& v, PointF& unit)
{
    unit = Recognition::SShape::unitVector(v);
    return unit != PointF();
}

double lengthOf(const PointF& v) { return std::hypot(double(v.x), double(v.y)); }

bool withinRatios(double ratio, double lowest, double highest) { return ratio > lowest && ratio < highest; }

} // namespace Beautifier
} // namespace Vek
