/*
 * Standardizes a signature and resamples it before feature extraction. preprocess copies the
 * strokes and normalizes them first, so the resampling step and the corner cluster radius are
 * measured in standardized units. Each channel is centred on its mean over every point of every
 * stroke, then divided by its root-mean-square spread. resample then takes the total drawn length
 * over the total point count as a common step. Each stroke is cut at corner points, and every
 * stretch between two corners is refilled with points about one step apart. Finally the strokes
 * are joined into one point sequence in writing order.
 */
#include "signature/Preprocessor.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace Vek {
namespace Signature {

namespace {

// Corner candidates turn by at least 25 degrees.
const float CORNER_ANGLE = 155.0f;
// Candidates closer than this to a cluster's first one belong to that cluster.
const float CORNER_CLUSTER_RADIUS = 0.15f;
// Gaps within 1 % of the common step count as one step.
const double STEP_TOLERANCE = 0.01;

// Points of all strokes together; normalize and resample divide by this, and preprocess reserves
// the output with it.
size_t pointCount(const std::vector<Stroke>& strokes)
{
    size_t n = 0;
    for (const Stroke& stroke : strokes)
        n += stroke.size();
    return n;
}

// Population spread: the root of the mean of squared deviations, with n the whole point count.
double spread(double sumOfSquares, size_t n) { return std::sqrt(sumOfSquares / static_cast<double>(n)); }

// A zero spread leaves the channel centred but unscaled: a constant channel stays 0
// instead of turning into 0/0.
float scaled(float value, double spreadValue)
{
    if (spreadValue == 0.0)
        return value;
    return static_cast<float>(static_cast<double>(value) / spreadValue);
}

void normalize(std::vector<Stroke>& strokes)
{
    // An empty signature has no mean, so it is left untouched rather than divided by zero.
    const size_t n = pointCount(strokes);
    if (n == 0)
        return;
    float sumX = 0;
    float sumY = 0;
    double sumPressure = 0;
    double sumOrientation = 0;
    double sumTilt = 0;
    for (const Stroke& stroke : strokes) {
        for (const TouchPoint& p : stroke) {
            sumX += p.getX();
            sumY += p.getY();
            sumPressure += p.getPressure();
            sumOrientation += p.getOrientation();
            sumTilt += p.getTilt();
        }
    }
    const float count = static_cast<float>(n);
    const float meanX = sumX / count;
    const float meanY = sumY / count;
    const float meanPressure = static_cast<float>(sumPressure / static_cast<double>(n));
    const float meanOrientation = static_cast<float>(sumOrientation / static_cast<double>(n));
    const float meanTilt = static_cast<float>(sumTilt / static_cast<double>(n));

    // The second pass both centres each point in place and accumulates the squared deviations, so
    // the spreads below are taken about the means just subtracted.
    double squaresX = 0;
    double squaresY = 0;
    double squaresPressure = 0;
    double squaresOrientation = 0;
    double squaresTilt = 0;
    for (Stroke& stroke : strokes) {
        for (TouchPoint& p : stroke) {
            const float x = p.getX() - meanX;
            const float y = p.getY() - meanY;
            const float pressure = p.getPressure() - meanPressure;
            const float orientation = p.getOrientation() - meanOrientation;
            const float tilt = p.getTilt() - meanTilt;
            p.setPoint(PointF(x, y));
            p.setPressure(pressure);
            p.setOrientation(orientation);
            p.setTilt(tilt);
            squaresX += x * x;
            squaresY += y * y;
            squaresPressure += pressure * pressure;
            squaresOrientation += orientation * orientation;
            squaresTilt += tilt * tilt;
        }
    }
    const double spreadX = spread(squaresX, n);
    const double spreadY = spread(squaresY, n);
    const double spreadPressure = spread(squaresPressure, n);
    const double spreadOrientation = spread(squaresOrientation, n);
    const double spreadTilt = spread(squaresTilt, n);
    // The third pass divides by the spreads; it cannot be merged into the second, because each
    // spread needs every centred value first.
    for (Stroke& stroke : strokes) {
        for (TouchPoint& p : stroke) {
            p.setPoint(PointF(scaled(p.getX(), spreadX), scaled(p.getY(), spreadY)));
            p.setPressure(scaled(p.getPressure(), spreadPressure));
            p.setOrientation(scaled(p.getOrientation(), spreadOrientation));
            p.setTilt(scaled(p.getTilt(), spreadTilt));
        }
    }
}

// Linear blend with t from 0 (from) to 1 (to) over position, time, pressure, tilt and orientation;
// for example, t = 0.25 takes three quarters of from and one quarter of to.
TouchPoint interpolate(const TouchPoint& from, const TouchPoint& to, double t)
{
    const float tf = static_cast<float>(t);
    const float x = (1.0f - tf) * from.getX() + tf * to.getX();
    const float y = (1.0f - tf) * from.getY() + tf * to.getY();
    TouchPoint result(x, y, (1.0 - t) * from.getTimestamp() + t * to.getTimestamp(),
                      static_cast<float>((1.0 - t) * from.getPressure() + t * to.getPressure()));
    result.setTilt(static_cast<float>((1.0 - t) * from.getTilt() + t * to.getTilt()));
    result.setOrientation(static_cast<float>((1.0 - t) * from.getOrientation() + t * to.getOrientation()));
    return result;
}

float distanceOf(const TouchPoint& a, const TouchPoint& b) { return a.getPoint().distanceTo(b.getPoint()); }

// Indices of possible corners, always starting with 0 and ending with the last index. Interior
// points join when their angle is at most CORNER_ANGLE. A single-point stroke gives just {0}.
std::vector<size_t> cornerCandidates(const Stroke& p)
{
    const size_t n = p.size();
    std::vector<size_t> candidates(1, 0);
    if (n == 1)
        return candidates;
    for (size_t i = 1; i + 1 < n; ++i)
        if (angleAt(p[i - 1].getPoint(), p[i].getPoint(), p[i + 1].getPoint()) <= CORNER_ANGLE)
            candidates.push_back(i);
    candidates.push_back(n - 1);
    return candidates;
}

// The sharpest member of the cluster candidates[first, last), judged against the
// candidates two places away; the first minimum wins.
size_t sharpestOfCluster(const Stroke& p, const std::vector<size_t>& candidates, size_t first, size_t last)
{
    // A cluster of one candidate needs no comparison.
    if (last - first == 1)
        return candidates[first];
    size_t best = candidates[first];
    float bestAngle = FLT_MAX;
    const size_t lastIndex = candidates.size() - 1;
    for (size_t k = first; k < last; ++k) {
        // Neighbours two places away, clamped to the candidate list's ends, measure the turn
        // across the cluster rather than across adjacent, nearly coincident points.
        const size_t before = k >= 2 ? k - 2 : 0;
        const size_t after = std::min(k + 2, lastIndex);
        const float angle =
            angleAt(p[candidates[before]].getPoint(), p[candidates[k]].getPoint(), p[candidates[after]].getPoint());
        if (angle < bestAngle) {
            bestAngle = angle;
            best = candidates[k];
        }
    }
    return best;
}

// Thins the candidates to one corner per cluster, keeping the stroke's first and last index.
// Candidates near the start point are absorbed into the start. Each later cluster gathers the
// candidates within the radius of its first member, and is closed by the first candidate beyond
// that radius, which also opens the next cluster.
std::vector<size_t> thinCorners(const Stroke& p, const std::vector<size_t>& candidates)
{
    std::vector<size_t> corners(1, candidates[0]);
    const PointF& start = p[candidates[0]].getPoint();
    size_t i = 1;
    // Candidates within the radius of the first point belong to it and add no corner.
    while (i < candidates.size() && p[candidates[i]].getPoint().distanceTo(start) < CORNER_CLUSTER_RADIUS)
        ++i;
    if (i < candidates.size()) {
        size_t clusterStart = i;
        for (++i; i < candidates.size(); ++i) {
            const PointF& first = p[candidates[clusterStart]].getPoint();
            if (p[candidates[i]].getPoint().distanceTo(first) < CORNER_CLUSTER_RADIUS)
                continue;
            // The cluster candidates[clusterStart, i) is closed because candidate i lies outside
            // it.
            corners.push_back(sharpestOfCluster(p, candidates, clusterStart, i));
            clusterStart = i;
        }
        // The cluster still open at the end gives way to the stroke's end point.
    }
    corners.push_back(candidates.back());
    return corners;
}

// Walks each corner-to-corner stretch, measuring from the last output point. A gap over about one
// step is filled with points spaced at exactly one step. For example, with step 1 and a gap of
// 3.5, floor gives 3 points at t = 1/3.5, 2/3.5 and 3/3.5, leaving 0.5. An original point is kept
// only when it is a corner, or when it lies within 1 % of a step from the last output, and never
// when it coincides with that output.
Stroke resampleStroke(const Stroke& p, double step)
{
    // The corners are always present in the output (j == b1 below), so resampling never rounds off
    // a sharp turn.
    const std::vector<size_t> corners = thinCorners(p, cornerCandidates(p));
    const double longGap = step + STEP_TOLERANCE * step;
    Stroke out;
    out.push_back(p[0]);
    for (size_t c = 0; c + 1 < corners.size(); ++c) {
        const size_t b1 = corners[c + 1];
        // Each stretch starts just after its corner, because that corner is already the last
        // output point.
        for (size_t j = corners[c] + 1; j <= b1; ++j) {
            const TouchPoint q = out.back();
            float d = distanceOf(p[j], q);
            if (d > longGap) {
                const double steps = std::floor(d / step);
                // Finite by the caller's check on step; a non-finite d (bad input) adds nothing.
                if (std::isfinite(steps)) {
                    const size_t m = static_cast<size_t>(steps);
                    for (size_t i = 1; i <= m; ++i)
                        out.push_back(interpolate(q, p[j], static_cast<double>(i) * step / d));
                }
                d = distanceOf(p[j], out.back());
            }
            if (d != 0 && std::fabs(d) >= 5.0f * FLT_EPSILON &&
                (j == b1 || std::fabs(d - step) <= STEP_TOLERANCE * step))
                out.push_back(p[j]);
        }
    }
    return out;
}

} // namespace

Preprocessor::Preprocessor() : BasePreprocessor(nullptr) {}

// The signature is copied, so the caller's strokes are not changed.
TouchPointVectorPtr Preprocessor::preprocess(const Signature& signature) const
{
    std::vector<Stroke> strokes(signature.begin(), signature.end());
    normalize(strokes);
    resample(strokes);
    TouchPointVectorPtr points = std::make_shared<TouchPointVector>();
    points->reserve(pointCount(strokes));
    for (const Stroke& stroke : strokes)
        points->insert(points->end(), stroke.begin(), stroke.end());
    return points;
}

void Preprocessor::resample(std::vector<Stroke>& strokes) const
{
    const size_t n = pointCount(strokes);
    if (n == 0)
        return;
    double length = 0;
    for (const Stroke& stroke : strokes)
        for (size_t i = 1; i < stroke.size(); ++i)
            length += distanceOf(stroke[i - 1], stroke[i]);
    // The mean step divides the summed in-stroke lengths by the point count, not by the segment
    // count, and leaves out pen-up jumps between strokes.
    const double step = length / static_cast<double>(n);
    // A zero step (every stroke's points coincide) needs no guard: no gap exceeds it, so
    // each stroke keeps its first point. A non-finite step only comes from non-finite input.
    if (!std::isfinite(step))
        return;
    for (Stroke& stroke : strokes)
        if (stroke.size() > 1)
            stroke = resampleStroke(stroke, step);
}

// Takes the angle between the two unit legs from the dot product, then converts it to degrees. For
// example, a = (0,0), b = (1,0), c = (2,0) gives k = -1 and 180, a straight line; a right-angle
// turn gives 90 and is a corner candidate.
float angleAt(const PointF& a, const PointF& b, const PointF& c)
{
    const PointF u = a - b;
    const PointF v = c - b;
    const float lengthU = std::sqrt(u.x * u.x + u.y * u.y);
    const float lengthV = std::sqrt(v.x * v.x + v.y * v.y);
    if (lengthU == 0 || lengthV == 0)
        return 0;
    const float k = (u.x / lengthU) * (v.x / lengthV) + (u.y / lengthU) * (v.y / lengthV);
    // Rounding can push the dot product of unit vectors just past 1 or -1, outside the range of
    // acos.
    if (k > 1.0f)
        return 0;
    if (k < -1.0f)
        return (-k - 1.0f < 5.0f * FLT_EPSILON) ? 180.0f : 0.0f;
    float angle = std::acos(k);
    angle = std::min(angle, 6.2831855f - angle);
    return angle * 57.295776f;
}

} // namespace Signature
} // namespace Vek
