/*
 * Computes the 33 global features of a signature. Timing and kinematics come from the preprocessed
 * points: per-interval speed, the x and y sequences and their successive derivatives. Size,
 * position and stroke timing come from measureExtent over the conditioned signature in device
 * coordinates. Most features are ratios through guarded(), which yields 0 whenever the denominator
 * is negligible, so degenerate signatures still give finite values.
 */
#include "signature/GlobalFeatures.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "signature/SequenceStatistics.h"
#include "signature/SignatureFeatures.h"

namespace Vek {
namespace Signature {

namespace {

// Returned when a signature never moves against the vertical direction.
const double ALL_SAME_DIRECTION = 60000.0;

bool negligible(double v) { return std::fabs(v) <= DBL_EPSILON; }

// Example: guarded(3, 1e-20) is 0, guarded(3, 2) is 1.5.
double guarded(double numerator, double denominator) { return negligible(denominator) ? 0.0 : numerator / denominator; }

// Extent of the signature in device coordinates.
struct Extent {
    // Example: strokes spanning x 0 to 10 and 20 to 25 give sumX 15, while the overall width xMax
    // - xMin is 25.
    double sumX = 0;  // per-stroke widths added up
    double sumY = 0;
    float xMin = FLT_MAX;
    float xMax = -FLT_MAX;
    float yMin = FLT_MAX;
    float yMax = -FLT_MAX;
    TouchPoint first;
    TouchPoint last;
    double duration = 0;
    double penDown = 0;
    double secondStrokeDelay = 0;  // start of stroke 2 minus start of stroke 1
};

Extent measureExtent(const Signature& r)
{
    Extent e;
    const Stroke* firstStroke = nullptr;
    const Stroke* lastStroke = nullptr;
    bool secondSeen = false;
    // Empty strokes are skipped, so first and second stroke mean the first and second non-empty
    // ones.
    for (const Stroke& stroke : r) {
        if (stroke.empty())
            continue;
        float sxMin = FLT_MAX, sxMax = -FLT_MAX, syMin = FLT_MAX, syMax = -FLT_MAX;
        for (const TouchPoint& p : stroke) {
            sxMin = std::min(sxMin, p.getX());
            sxMax = std::max(sxMax, p.getX());
            syMin = std::min(syMin, p.getY());
            syMax = std::max(syMax, p.getY());
        }
        e.sumX += static_cast<double>(sxMax) - sxMin;
        e.sumY += static_cast<double>(syMax) - syMin;
        e.xMin = std::min(e.xMin, sxMin);
        e.xMax = std::max(e.xMax, sxMax);
        e.yMin = std::min(e.yMin, syMin);
        e.yMax = std::max(e.yMax, syMax);
        // Pen-down time adds each stroke's own time span, leaving out the gaps between strokes.
        e.penDown += stroke.back().getTimestamp() - stroke.front().getTimestamp();
        if (!firstStroke) {
            firstStroke = &stroke;
        } else if (!secondSeen) {
            secondSeen = true;
            e.secondStrokeDelay = stroke.front().getTimestamp() - firstStroke->front().getTimestamp();
        }
        lastStroke = &stroke;
    }
    // With no non-empty stroke the extent is all zeros, duration included.
    if (!firstStroke) {
        e.xMin = e.xMax = e.yMin = e.yMax = 0;
        return e;
    }
    e.first = firstStroke->front();
    e.last = lastStroke->back();
    e.duration = e.last.getTimestamp() - e.first.getTimestamp();
    // A single stroke counts its whole duration as the delay, so g[12] is 1 unless the duration is
    // negligible.
    if (!secondSeen)
        e.secondStrokeDelay = e.duration;
    return e;
}

double directionBalance(const FloatVector& vx, const FloatVector& vy, const std::vector<double>& t, size_t n)
{
    // Expects one velocity per interval between the n timestamps; otherwise returns 1.
    if (n == 0 || vx.size() != n - 1 || vy.size() != n - 1)
        return 1.0;
    double same = 0;
    double different = 0;
    for (size_t i = 0; i < vx.size(); ++i) {
        // Intervals without vertical motion are left out; those without horizontal motion count as
        // same direction. Example: 0.6 same and 0.2 different give 3.
        if (negligible(vy[i]))
            continue;
        const double dt = t[i + 1] - t[i];
        if (negligible(vx[i]) || (vx[i] < 0) == (vy[i] < 0))
            same += dt;
        else
            different += dt;
    }
    return negligible(different) ? ALL_SAME_DIRECTION : same / different;
}

bool hasNoTiltData(const TouchPointVector& points)
{
    for (const TouchPoint& p : points)
        if (p.getTilt() != 0 || p.getOrientation() != 0)
            return false;
    return true;
}

} // namespace

FloatVector computeGlobalFeatures(const TouchPointVector& p, const FloatVector& x, const FloatVector& y,
                                  const Signature& r)
{
    const size_t n = p.size();
    std::vector<double> t;
    t.reserve(n);
    for (const TouchPoint& point : p)
        t.push_back(point.getTimestamp());

    FloatVector speed;
    // Speed per interval between consecutive points; an interval with negligible time gives 0.
    for (size_t i = 0; i + 1 < n; ++i)
        speed.push_back(static_cast<float>(
            guarded(p[i + 1].getPoint().distanceTo(p[i].getPoint()), t[i + 1] - t[i])));
    const Derivative vx = derivative(x, t);
    const Derivative vy = derivative(y, t);
    const Derivative acc = derivative(speed, vx.times);
    const Derivative jerk = derivative(acc.values, acc.times);
    const Derivative ay = derivative(vy.values, vy.times);
    const Derivative ax = derivative(vx.values, vx.times);

    const Extent e = measureExtent(r);
    const double meanSpeed = sequenceMean(speed);
    const double width = static_cast<double>(e.xMax) - e.xMin;
    const double height = static_cast<double>(e.yMax) - e.yMin;
    const double firstX = e.first.getX(), firstY = e.first.getY();
    const double lastX = e.last.getX(), lastY = e.last.getY();

    double positiveTime = 0;
    // Time with positive horizontal velocity, taking interval i's length from t.
    for (size_t i = 0; i + 1 < vx.values.size(); ++i)
        if (vx.values[i] > 0)
            positiveTime += t[i + 1] - t[i];

    double g[GLOBAL_FEATURE_COUNT];
    g[0] = e.duration;
    // Counts strokes as stored, empty ones included.
    g[1] = static_cast<double>(r.size());
    g[2] = static_cast<double>(sequenceSignChanges(vx.values) + sequenceSignChanges(vy.values));
    g[3] = sequenceMean(jerk.values);
    g[4] = sequenceSpread(ay.values);
    g[5] = sequenceSpread(vy.values);
    g[6] = guarded(sequenceSpread(y), e.sumY);
    g[7] = static_cast<double>(sequencePeaks(x));
    g[8] = sequenceSpread(ax.values);
    g[9] = sequenceSpread(vx.values);
    g[10] = std::sqrt(sequenceMeanOfSquares(jerk.values));
    g[11] = static_cast<double>(sequencePeaks(y));
    g[12] = guarded(e.secondStrokeDelay, e.duration);
    g[13] = guarded(meanSpeed, sequenceMax(vx.values));
    g[14] = guarded(width * height, e.sumX * e.sumY);
    // g[15] to g[18], g[23], g[26], g[27] and g[30] place the first or last point against a box
    // edge, scaled by the summed extents; e.g. lastX 90, xMax 100, sumX 50 give -0.2.
    g[15] = guarded(lastX - e.xMax, e.sumX);
    g[16] = guarded(firstX - e.xMin, e.sumX);
    g[17] = guarded(lastY - e.yMin, e.sumY);
    g[18] = guarded(firstY - e.yMin, e.sumY);
    g[19] = guarded(e.penDown * meanSpeed, static_cast<double>(sequenceMax(y)) - sequenceMin(y));
    g[20] = guarded(e.penDown * meanSpeed, static_cast<double>(sequenceMax(x)) - sequenceMin(x));
    g[21] = guarded(e.penDown, e.duration);
    g[22] = guarded(meanSpeed, sequenceMax(vy.values));
    g[23] = guarded(lastY - e.yMax, e.sumY);
    // Returns ALL_SAME_DIRECTION (60000) when no time is spent moving in differing directions.
    g[24] = directionBalance(vx.values, vy.values, t, n);
    g[25] = guarded(meanSpeed, sequenceMax(speed));
    g[26] = guarded(firstY - e.yMax, e.sumY);
    g[27] = guarded(lastX - e.xMin, e.sumX);
    g[28] = guarded(std::sqrt(sequenceMeanOfSquares(speed)), sequenceMax(speed));
    g[29] = guarded(width * e.sumY, e.sumX * height);
    g[30] = guarded(firstX - e.xMax, e.sumX);
    g[31] = guarded(positiveTime, e.penDown);
    // 1 when no point carries tilt or orientation, an empty sequence included.
    g[32] = hasNoTiltData(p) ? 1.0 : 0.0;

    // Values are computed in double and narrowed only here.
    FloatVector result(GLOBAL_FEATURE_COUNT);
    for (size_t i = 0; i < GLOBAL_FEATURE_COUNT; ++i)
        result[i] = static_cast<float>(g[i]);
    return result;
}

} // namespace Signature
} // namespace Vek
