#include <cfloat>
#include <cmath>
#include <vector>

#include "geometry/CircularArc.h"
#include "geometry/Constants.h"
#include "geometry/Line.h"
#include "recognition/algorithms/BasicFunctions.h"
#include "recognition/algorithms/EllipticArc.h"

namespace Vek {
namespace RecognitionAlgorithms {

namespace {

// In-place inverse by Gauss–Jordan elimination with full pivoting; false when a
// pivot falls below DBL_EPSILON.
bool invertGaussJordan(double m[6][6])
{
    int pivoted[6] = {0, 0, 0, 0, 0, 0};
    int rowOf[6], colOf[6];
    for (int i = 0; i < 6; ++i) {
        double big = -1;
        int row = -1, col = -1;
        for (int j = 0; j < 6; ++j) {
            if (pivoted[j])
                continue;
            for (int k = 0; k < 6; ++k) {
                if (!pivoted[k] && std::fabs(m[j][k]) > big) {
                    big = std::fabs(m[j][k]);
                    row = j;
                    col = k;
                }
            }
        }
        if (row < 0 || !(big >= DBL_EPSILON))
            return false;
        pivoted[col] = 1;
        if (row != col) {
            for (int l = 0; l < 6; ++l)
                std::swap(m[row][l], m[col][l]);
        }
        rowOf[i] = row;
        colOf[i] = col;
        const double inv = 1.0 / m[col][col];
        m[col][col] = 1.0;
        for (int l = 0; l < 6; ++l)
            m[col][l] *= inv;
        for (int r = 0; r < 6; ++r) {
            if (r == col)
                continue;
            const double factor = m[r][col];
            m[r][col] = 0;
            for (int l = 0; l < 6; ++l)
                m[r][l] -= m[col][l] * factor;
        }
    }
    for (int l = 5; l >= 0; --l) {
        if (rowOf[l] != colOf[l]) {
            for (int k = 0; k < 6; ++k)
                std::swap(m[k][rowOf[l]], m[k][colOf[l]]);
        }
    }
    return true;
}

// The fit's working range, with cyclic access.
struct Range {
    const PointFVector& points;
    size_t first;
    size_t span;  // number of steps: last − first, cyclically

    const PointF& at(size_t offset) const { return points[(first + offset) % points.size()]; }
};

// Algebraic least-squares conic with coefficients summing to 1; false when singular.
bool startConic(const Range& r, EllipticConic& conic)
{
    double s[6][6] = {};
    for (size_t k = 0; k <= r.span; ++k) {
        const double x = r.at(k).x, y = r.at(k).y;
        const double z[6] = {1, x, y, x * y, x * x, y * y};
        for (int i = 0; i < 6; ++i) {
            for (int j = 0; j < 6; ++j)
                s[i][j] += z[i] * z[j];
        }
    }
    if (!invertGaussJordan(s))
        return false;
    double a[6];
    for (int i = 0; i < 6; ++i) {
        a[i] = 0;
        for (int j = 0; j < 6; ++j)
            a[i] += s[i][j];
    }
    conic = EllipticConic::fromCoefficients(a[4], a[3], a[5], a[1], a[2], a[0]);
    return std::isfinite(conic.a) && std::isfinite(conic.b) && std::isfinite(conic.c) && std::isfinite(conic.d) &&
           std::isfinite(conic.e) && std::isfinite(conic.f);
}

size_t farthestOffset(const Range& r)
{
    const LineF chord(r.at(0), r.at(r.span));
    size_t best = 0;
    float bestDistance = 0;
    for (size_t k = 0; k <= r.span; ++k) {
        const float d = chord.squareDistanceToLine(r.at(k));
        if (d > bestDistance) {
            bestDistance = d;
            best = k;
        }
    }
    return best;
}

// Circle through the ends and the farthest point; false when there is none.
bool threePointCircle(const Range& r, size_t g, EllipticConic& conic)
{
    if (r.span <= 1 || r.at(0).compare(r.at(r.span)) || g == 0)
        return false;
    const Recognition::CircularArc arc(r.at(0), r.at(g), r.at(r.span));
    if (!arc.hasCentre())
        return false;
    conic = EllipticConic::circle(arc.centre.x, arc.centre.y, arc.radius);
    return true;
}

// The direction of each point of the range seen from the centre, as tangentAngle gives
// it: the angular range and the residual about one centre both read them.
std::vector<float> anglesAbout(const PointFVector& points, size_t first, size_t count, double cx, double cy)
{
    const PointF o(static_cast<float>(cx), static_cast<float>(cy));
    std::vector<float> angles;
    angles.reserve(count);
    for (size_t k = 0; k < count; ++k)
        angles.push_back(tangentAngle(o, points[(first + k) % points.size()]));
    return angles;
}

std::vector<float> anglesAbout(const Range& r, double cx, double cy)
{
    return anglesAbout(r.points, r.first, r.span + 1, cx, cy);
}

// angularRange from the points' directions about the centre.
void angularRangeOf(const std::vector<float>& angles, double& start, double& sweep)
{
    start = 0;
    sweep = 0;
    if (angles.empty())
        return;
    start = angles[0];
    double end = start, previous = start;
    for (size_t k = 1; k < angles.size(); ++k) {
        const double h = angles[k];
        double l = h - previous;
        if (l > PI)
            l -= TWO_PI;
        else if (l < -PI)
            l += TWO_PI;
        const bool inside = start <= end ? (start <= h && h <= end) : (h >= start || h <= end);
        if (inside) {
            if ((previous == start && l < 0) || (previous == end && l > 0)) {
                start = 0;
                sweep = TWO_PI;
                return;
            }
        } else {
            if (l > 0)
                end = h;
            else
                start = h;
            const double newSweep = start > end ? TWO_PI - start + end : end - start;
            if (newSweep < sweep) {
                start = 0;
                sweep = TWO_PI;
                return;
            }
            sweep = newSweep;
        }
        previous = h;
    }
}

// Mean squared radial distance of the points to the conic over the squared arc length;
// FLT_MAX when a point's distance from the centre is not comparable to the conic's radius
// in its direction, or the arc has no length. `angles` are the points' directions about
// the centre.
double residual(const Range& r, const EllipticConic& conic, double cx, double cy, const std::vector<float>& angles,
                double start, double sweep, float radiusRatio)
{
    const ConicRadius radius(conic);
    double sum = 0;
    for (size_t k = 0; k <= r.span; ++k) {
        const PointF& p = r.at(k);
        const double ri = vectorLength(double(p.x) - cx, double(p.y) - cy);
        const double rho = radius.at(angles[k]);
        if (!comparableLengths(float(ri), float(rho), radiusRatio))
            return FLT_MAX;
        sum += (ri - rho) * (ri - rho);
    }
    // The length last: a point far off the conic saves its hundred samples.
    const double length = ellipticArcLength(conic, start, sweep);
    if (!(length > 0) || !std::isfinite(length))
        return FLT_MAX;
    return sum / (double(r.span + 1) * length * length);
}

double crossAt(const Range& r, size_t j, double cx, double cy)
{
    const PointF& p = r.at(j);
    const PointF& q = r.at(j + 1);
    return (cx - p.x) * (double(q.y) - p.y) - (double(q.x) - p.x) * (cy - p.y);
}

// Which side of the centre the stroke passes on, over the range less k points at either
// end; repeated points count for neither.
struct Turning {
    size_t k = 0;
    size_t positive = 0;
    size_t negative = 0;
    bool mixed() const { return positive && negative; }
};

Turning turningAbout(const Range& r, double cx, double cy)
{
    Turning t;
    t.k = size_t(std::floor(0.02 * double(r.span))) + 1;
    for (size_t j = t.k; j + t.k + 2 <= r.span; ++j) {
        if (r.at(j + 1).compare(r.at(j)))
            continue;
        if (crossAt(r, j, cx, cy) > 0)
            ++t.positive;
        else
            ++t.negative;
        if (t.mixed())
            break;
    }
    return t;
}

struct Checker {
    const Range& r;
    const EllipticArcFitSettings& s;
    size_t g;

    EllipticArcData fallback() const
    {
        EllipticConic circle;
        if (!threePointCircle(r, g, circle) || !circle.isRealEllipse())
            return EllipticArcData();
        return check(circle, false, false);
    }

    EllipticArcData refuse(bool firstAttempt) const { return firstAttempt ? fallback() : EllipticArcData(); }

    bool axesTooUnequal(const EllipticConic& conic) const
    {
        double a1 = 0, a2 = 0;
        conic.semiAxes(a1, a2);
        return !(a2 / a1 <= s.maxAxisRatio);
    }

    // The tests in order: the residual, the axis ratio (first attempt only), the corner
    // test, then the turning. `knownAngles`, when given, are the points' directions about
    // the conic's centre.
    EllipticArcData check(const EllipticConic& conic, bool firstAttempt, bool skipResidualTests,
                          const std::vector<float>* knownAngles = nullptr) const
    {
        double cx = 0, cy = 0;
        conic.centre(cx, cy);
        if (!std::isfinite(cx) || !std::isfinite(cy) || std::fabs(cx) > FLT_MAX || std::fabs(cy) > FLT_MAX)
            return EllipticArcData();
        // Mixed turning is refused whatever the residual tests say, except that a first
        // attempt with a small residual and unequal axes is refused without the fallback.
        // The turning is the cheaper to count, so it goes first; the residual is only
        // worked out when that exception can apply.
        const Turning turning = turningAbout(r, cx, cy);
        if (turning.mixed() && (!firstAttempt || skipResidualTests || !axesTooUnequal(conic)))
            return refuse(firstAttempt);
        const std::vector<float> angles = knownAngles ? *knownAngles : anglesAbout(r, cx, cy);
        double start = 0, sweep = 0;
        angularRangeOf(angles, start, sweep);
        double e = 0;
        if (!skipResidualTests) {
            e = residual(r, conic, cx, cy, angles, start, sweep, s.radiusRatio);
            if (e > s.maxResidual)
                return refuse(firstAttempt);
            if (firstAttempt && axesTooUnequal(conic))
                return EllipticArcData();
            if (r.span > 2 && e > s.cornerResidual && g != 0 && g != r.span) {
                const PointF& pf = r.at(0);
                const PointF& pg = r.at(g);
                const PointF& pl = r.at(r.span);
                const LineF l1(pf, pg), l2(pl, pg);
                double h = 0;
                for (size_t k = 1; k < r.span; ++k)
                    h += std::min(double(l1.squareDistanceToLine(r.at(k))), double(l2.squareDistanceToLine(r.at(k))));
                const double l = double(pf.distanceTo(pg)) + double(pg.distanceTo(pl));
                if (e > h / (double(r.span + 1) * l * l) * s.cornerFactor)
                    return refuse(firstAttempt);
            }
        }
        if (turning.mixed())
            return refuse(firstAttempt);
        if (firstAttempt) {
            EllipticConic circle;
            if (threePointCircle(r, g, circle) && circle.isRealEllipse()) {
                double ccx = 0, ccy = 0;
                circle.centre(ccx, ccy);
                const std::vector<float> circleAngles = anglesAbout(r, ccx, ccy);
                double cStart = 0, cSweep = 0;
                angularRangeOf(circleAngles, cStart, cSweep);
                const double e2 = residual(r, circle, ccx, ccy, circleAngles, cStart, cSweep, s.radiusRatio);
                const EllipticArcData alternative = check(circle, false, true, &circleAngles);
                if (alternative.isValid() && e > e2)
                    return alternative;
            }
        }
        bool reverse = turning.positive > turning.negative;
        if (turning.positive == turning.negative)
            reverse = turning.k + 1 <= r.span && crossAt(r, turning.k, cx, cy) > 0;
        if (reverse) {
            start = std::fmod(start + sweep, TWO_PI);
            sweep = -sweep;
        }
        return EllipticArcData(conic, start, sweep);
    }
};

} // namespace

void angularRange(const PointFVector& points, size_t first, size_t last, double cx, double cy, double& start,
                  double& sweep)
{
    angularRangeOf(anglesAbout(points, first, cyclicCount(first, last, points.size()), cx, cy), start, sweep);
}

EllipticArcData fitEllipticArc(const PointFVector& points, size_t first, size_t last,
                               const EllipticArcFitSettings& settings)
{
    const size_t count = cyclicCount(first, last, points.size());
    if (count < 3)
        return EllipticArcData();
    const Range range{points, first, count - 1};
    for (size_t k = 0; k <= range.span; ++k) {
        if (!range.at(k).isValid())
            return EllipticArcData();
    }
    const Checker checker{range, settings, farthestOffset(range)};
    EllipticConic conic;
    if (startConic(range, conic) && conic.isRealEllipse())
        return checker.check(conic, true, false);
    EllipticConic circle;
    if (!threePointCircle(range, checker.g, circle) || !circle.isRealEllipse())
        return EllipticArcData();
    return checker.check(circle, false, false);
}

} // namespace RecognitionAlgorithms
} // namespace Vek
