/*
 * Turns a signature into a fixed-length trajectory. keptSamples drops consecutive repeated
 * positions, scales x and y into the box of the kept points and time into the fraction of total
 * elapsed time, and records step deltas. computeTrajectoryProfile walks evenly spaced normalized
 * times with a forward-only cursor and interpolates linearly between the two kept samples around
 * each. Pressure passes through unscaled.
 */
#include "signature/TrajectoryProfile.h"

#include <algorithm>
#include <cmath>

namespace Vek {
namespace Signature {

namespace {

// Like the pen channels in preprocessing, a zero span leaves the value unscaled instead
// of dividing by it.
double scaledBy(double value, double span) { return span == 0 ? value : value / span; }

Profile keptSamples(const Signature& r)
{
    Profile samples;
    float xMin = 1e15f, yMin = 1e15f, xMax = 0, yMax = 0;
    double previousX = -1, previousY = -1;
    double previousTime = 0;
    bool havePrevious = false;
    double total = 0;
    for (const Stroke& stroke : r) {
        for (const TouchPoint& p : stroke) {
            // Only a repeat of the last kept position is dropped, also across strokes;
            // previousTime is not advanced, so the next kept point's dt spans it.
            if (static_cast<double>(p.getX()) == previousX && static_cast<double>(p.getY()) == previousY)
                continue;
            const double dt = havePrevious ? p.getTimestamp() - previousTime : 0.0;
            ProfileSample s;
            s.x = p.getX();
            s.y = p.getY();
            s.pressure = p.getPressure();
            s.t = dt;
            samples.push_back(s);
            total += dt;
            previousX = p.getX();
            previousY = p.getY();
            previousTime = p.getTimestamp();
            havePrevious = true;
            xMin = std::min(xMin, p.getX());
            yMin = std::min(yMin, p.getY());
            xMax = std::max(xMax, p.getX());
            yMax = std::max(yMax, p.getY());
        }
    }
    const double xSpan = xMax - xMin;
    const double ySpan = yMax - yMin;
    double elapsed = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        ProfileSample& s = samples[i];
        s.x = scaledBy(s.x - xMin, xSpan);
        s.y = scaledBy(s.y - yMin, ySpan);
        elapsed += s.t;
        // Cumulative time over total: steps 0, 10, 30 give 0, 0.25, 1; with all stamps equal,
        // total is 0 and every t stays 0.
        s.t = scaledBy(elapsed, total);
        if (i > 0) {
            s.dx = s.x - samples[i - 1].x;
            s.dy = s.y - samples[i - 1].y;
            s.step = std::sqrt(s.dx * s.dx + s.dy * s.dy);
        }
    }
    return samples;
}

double mix(double a, double b, double h) { return (1 - h) * a + h * b; }

} // namespace

Profile computeTrajectoryProfile(const Signature& r)
{
    const Profile samples = keptSamples(r);
    Profile profile(PROFILE_SAMPLE_COUNT);
    if (samples.empty()) {
        // Nothing to follow: a resting pen at the origin.
        for (size_t k = 0; k < PROFILE_SAMPLE_COUNT; ++k)
            profile[k].t = static_cast<double>(k) / PROFILE_SAMPLE_COUNT;
        return profile;
    }
    size_t j = 0;
    for (size_t k = 0; k < PROFILE_SAMPLE_COUNT; ++k) {
        const double tau = static_cast<double>(k) / PROFILE_SAMPLE_COUNT;
        // The negated test also steps past a NaN time; afterwards samples[j].t >= tau or j is the
        // last sample.
        while (j + 1 < samples.size() && !(samples[j].t >= tau))
            ++j;
        ProfileSample& out = profile[k];
        // The first kept sample has t 0, so k = 0 always lands here; a single kept sample makes
        // every entry its copy.
        if (j == 0) {
            out = samples[0];
            out.dx = out.dy = out.step = 0;
            continue;
        }
        const ProfileSample& a = samples[j - 1];
        const ProfileSample& b = samples[j];
        const double span = b.t - a.t;
        // Time runs from 0 to 1 over the samples, so tau lies within (a.t, b.t]; only a time
        // axis without progress (all stamps equal, or going back) needs holding at b.
        double h = span == 0 ? 1.0 : (tau - a.t) / span;
        // Also catches NaN; with a.t 0.2, b.t 0.3 and tau 0.25, h is 0.5.
        if (!(h >= 0 && h <= 1))
            h = 1.0;
        out.x = mix(a.x, b.x, h);
        out.y = mix(a.y, b.y, h);
        out.pressure = mix(a.pressure, b.pressure, h);
        out.t = mix(a.t, b.t, h);
        if (k > 0) {
            out.dx = out.x - profile[k - 1].x;
            out.dy = out.y - profile[k - 1].y;
            out.step = std::sqrt(out.dx * out.dx + out.dy * out.dy);
        }
    }
    return profile;
}

} // namespace Signature
} // namespace Vek
