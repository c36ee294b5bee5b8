#ifndef VEK_TESTS_SIGNATURE_SIGNATURESAMPLES_H
#define VEK_TESTS_SIGNATURE_SIGNATURESAMPLES_H

// Small synthetic signatures for the signature tests.

#include <array>
#include <cmath>
#include <initializer_list>

#include "signature/SignatureTypes.h"

namespace SignatureSamples {

using Vek::PointF;
using Vek::TouchPoint;
using Vek::Signature::Stroke;
typedef Vek::Signature::Signature Sig;

// Points given as {x, y, t}.
inline Stroke strokeOf(std::initializer_list<std::array<double, 3>> points)
{
    Stroke stroke;
    for (const auto& p : points)
        stroke.emplace_back(static_cast<float>(p[0]), static_cast<float>(p[1]), p[2], 0.5f);
    return stroke;
}

// count points evenly from a to b, time stamps t0, t0 + dt, ...
inline Stroke lineStroke(PointF a, PointF b, size_t count, double t0 = 0, double dt = 10)
{
    Stroke stroke;
    for (size_t i = 0; i < count; ++i) {
        const float s = count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0.0f;
        stroke.emplace_back(a.x + s * (b.x - a.x), a.y + s * (b.y - a.y), t0 + dt * static_cast<double>(i), 0.5f);
    }
    return stroke;
}

// A two-stroke wavy "handwriting" signature of about 1.6 s, sampled every timeStep ms
// (about 20 extrema). variation in [0, 1] changes amplitudes and speed a little; tilt adds
// pen tilt data; phase shifts the waves (a different writer).
inline Sig cursive(double variation = 0, bool tilt = false, double phase = 0, double timeStep = 10)
{
    Sig signature;
    double t = 1000;
    for (int s = 0; s < 2; ++s) {
        Stroke stroke;
        const int count = s == 0 ? 90 : 60;
        for (int i = 0; i < count; ++i) {
            const double u = static_cast<double>(i) / (count - 1);
            const double x = 200 * s + 160 * u + (30 + 3 * variation) * std::sin(9 * u + phase);
            const double y = 40 * std::sin(25 * u + s + phase) * (1 + 0.05 * variation) + 10 * u;
            TouchPoint p(static_cast<float>(x), static_cast<float>(y), t,
                         static_cast<float>(0.5 + 0.2 * std::sin(5 * u)));
            if (tilt) {
                p.setTilt(static_cast<float>(0.6 + 0.1 * std::cos(3 * u)));
                p.setOrientation(static_cast<float>(1.2 + 0.2 * u));
            }
            stroke.push_back(p);
            t += timeStep * (1 + 0.02 * variation);
        }
        signature.push_back(stroke);
        t += 150;
    }
    return signature;
}

// One wavy stroke of `count` points, 5 ms apart from t0 on, whatever its size: its waves
// scale with the count, so every size has about the same point spacing.
inline Stroke wavyStroke(size_t count, double t0 = 1000)
{
    Stroke stroke;
    const double waves = static_cast<double>(count) / 150;
    for (size_t i = 0; i < count; ++i) {
        const double u = static_cast<double>(i) / static_cast<double>(count > 1 ? count - 1 : 1);
        const double x = 160 * waves * u + 30 * std::sin(9 * waves * u);
        const double y = 40 * std::sin(25 * waves * u) + 10 * u;
        stroke.emplace_back(static_cast<float>(x), static_cast<float>(y), t0 + 5 * static_cast<double>(i),
                            static_cast<float>(0.5 + 0.2 * std::sin(5 * waves * u)));
    }
    return stroke;
}

inline size_t pointsIn(const Sig& signature)
{
    size_t n = 0;
    for (const Stroke& s : signature)
        n += s.size();
    return n;
}

} // namespace SignatureSamples

#endif
