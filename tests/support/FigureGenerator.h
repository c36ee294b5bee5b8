#ifndef VEK_TESTS_SUPPORT_FIGUREGENERATOR_H
#define VEK_TESTS_SUPPORT_FIGUREGENERATOR_H

// Synthetic pen strokes for tests: figures drawn in one stroke with even sampling,
// a rotation about the figure's centre and a little deterministic noise.

#include <cmath>
#include <cstdint>
#include <vector>

#include "geometry/Point.h"

namespace Vek {
namespace Testing {

struct DrawStyle {
    float spacing = 3.0f;   // distance between samples along the figure
    float noise = 0.0f;     // largest offset of a sample in x and y
    float rotation = 0.0f;  // radians, about the figure's centre
    PointF centre = PointF(300.0f, 300.0f);
    std::uint32_t seed = 1;
};

class FigureGenerator {
public:
    explicit FigureGenerator(const DrawStyle& style = DrawStyle()) : m_style(style), m_state(style.seed ? style.seed : 1) {}

    // A polyline through the vertices (in figure coordinates, centred on the origin),
    // sampled every `spacing` units along each side; closed adds the side back to the start.
    PointFVector polyline(const PointFVector& vertices, bool closed)
    {
        PointFVector path(vertices);
        if (closed && !vertices.empty())
            path.push_back(vertices.front());
        PointFVector points;
        for (size_t i = 0; i + 1 < path.size(); ++i) {
            const PointF a = path[i], b = path[i + 1];
            const double len = std::hypot(double(b.x) - a.x, double(b.y) - a.y);
            const int steps = std::max(1, int(std::ceil(len / m_style.spacing)));
            for (int k = 0; k < steps; ++k) {
                const double t = double(k) / steps;
                points.push_back(place(PointF(float(a.x + (b.x - a.x) * t), float(a.y + (b.y - a.y) * t))));
            }
        }
        if (!path.empty())
            points.push_back(place(path.back()));
        return points;
    }

    PointFVector rectangle(float width, float height)
    {
        const float w = width / 2, h = height / 2;
        return polyline({PointF(-w, -h), PointF(w, -h), PointF(w, h), PointF(-w, h)}, true);
    }

    // Equilateral triangle with the given side.
    PointFVector triangle(float side)
    {
        const float h = side * std::sqrt(3.0f) / 2;
        return polyline({PointF(-side / 2, h / 3), PointF(side / 2, h / 3), PointF(0, -2 * h / 3)}, true);
    }

    // Two arms meeting at a right angle.
    PointFVector lShape(float armA, float armB)
    {
        return polyline({PointF(-armA / 2, -armB / 2), PointF(-armA / 2, armB / 2), PointF(armA / 2, armB / 2)}, false);
    }

    // Arc of an ellipse with semi-axes rx, ry from angle `start` through `sweep` radians
    // (a full circle with sweep 2π; beyond 2π it overshoots past the start).
    PointFVector ellipticArc(float rx, float ry, float start, float sweep)
    {
        PointFVector points;
        const double approxRadius = (rx + ry) / 2.0;
        const int steps = std::max(2, int(std::ceil(std::fabs(sweep) * approxRadius / m_style.spacing)));
        for (int k = 0; k <= steps; ++k) {
            const double a = start + double(sweep) * k / steps;
            points.push_back(place(PointF(float(rx * std::cos(a)), float(ry * std::sin(a)))));
        }
        return points;
    }

    PointFVector circle(float radius, float start = 0.0f, float sweep = 6.2831853f)
    {
        return ellipticArc(radius, radius, start, sweep);
    }

    // ---- Donuts and callouts ----------------------------------------------------------
    // Figure coordinates as above: y grows downwards on screen, the figure centred on the
    // origin before placing.

    // A full ellipse with semi-axes rx, ry moved by `offset`, starting at angle `start`.
    PointFVector ring(float rx, float ry, const PointF& offset, float start = 0.0f)
    {
        PointFVector vertices;
        appendEllipse(vertices, rx, ry, start, start + 6.2831853);
        for (PointF& v : vertices)
            v += offset;
        return polyline(vertices, false);
    }

    // A rectangular callout in one open stroke: the box from its top-left corner round
    // its right, bottom and left sides, stopping `baseWidth` short of that corner, then
    // out to `tip`, where the stroke ends; the tail's other arm is the corner itself.
    PointFVector rectCalloutStroke(float width, float height, float baseWidth, const PointF& tip)
    {
        const float w = width / 2, h = height / 2;
        return polyline({PointF(-w, -h), PointF(w, -h), PointF(w, h), PointF(-w, h), PointF(-w, -h + baseWidth), tip},
                        false);
    }

    // A rectangular callout in one open stroke whose tail sits at the top-left corner: the
    // box from that corner round to `baseWidth` below it, out to `tip`, back to the top
    // side `baseWidth` right of the corner and on along it to the top-right corner.
    PointFVector rectCalloutStrokeAtCorner(float width, float height, float baseWidth, const PointF& tip)
    {
        const float w = width / 2, h = height / 2;
        return polyline({PointF(-w, -h), PointF(w, -h), PointF(w, h), PointF(-w, h), PointF(-w, -h + baseWidth), tip,
                         PointF(-w + baseWidth, -h), PointF(w, -h)},
                        false);
    }

    // Ellipse vertices from parametric angle `from` to `to` (from <= to) about the origin,
    // both ends included; nothing when to < from.
    void appendEllipse(PointFVector& vertices, float rx, float ry, double from, double to) const
    {
        if (to < from)
            return;
        const int steps = std::max(1, int(std::ceil((to - from) * (rx + ry) / 2 / m_style.spacing)));
        for (int k = 0; k <= steps; ++k) {
            const double a = from + (to - from) * k / steps;
            vertices.push_back(PointF(float(rx * std::cos(a)), float(ry * std::sin(a))));
        }
    }

    // The point `tailLength` beyond the ellipse (semi-axes rx, ry) in direction `angle`.
    static PointF beyondEllipse(float rx, float ry, float angle, float tailLength)
    {
        const double c = std::cos(angle), s = std::sin(angle);
        const double reach = rx * ry / std::hypot(ry * c, rx * s) + tailLength;
        return PointF(float(reach * c), float(reach * s));
    }

    // An oval callout in one stroke that starts on the ellipse (semi-axes rx, ry) at the
    // parametric angle `start` and runs towards growing angles: round to the tail's base at
    // `tipAngle` − `halfOpening`, through the `tail` vertices, back onto the ellipse at
    // `tipAngle` + `halfOpening`, and on round to the start.
    PointFVector ovalCalloutStrokeFrom(float rx, float ry, float start, float tipAngle, float halfOpening,
                                       const PointFVector& tail)
    {
        const double turn = 6.2831853;
        double reachTail = tipAngle - halfOpening;
        while (reachTail < start)
            reachTail += turn;
        PointFVector vertices;
        appendEllipse(vertices, rx, ry, start, reachTail);
        vertices.insert(vertices.end(), tail.begin(), tail.end());
        appendEllipse(vertices, rx, ry, reachTail + 2.0 * halfOpening, start + turn);
        return polyline(vertices, false);
    }

    // An oval callout in one stroke from one base point of its tail round the ellipse to
    // the other, out to the tip `tailLength` beyond the ellipse along `tipAngle` and back
    // to the first base point.
    PointFVector ovalCalloutStroke(float rx, float ry, float tipAngle, float tailLength, float halfOpening)
    {
        return ovalCalloutStrokeFrom(rx, ry, tipAngle + halfOpening, tipAngle, halfOpening,
                                     {beyondEllipse(rx, ry, tipAngle, tailLength)});
    }

    // Figure coordinates → drawing coordinates (rotated, moved, with noise).
    PointF place(const PointF& p)
    {
        const double c = std::cos(m_style.rotation), s = std::sin(m_style.rotation);
        const double x = p.x * c - p.y * s, y = p.x * s + p.y * c;
        return PointF(float(m_style.centre.x + x + jitter()), float(m_style.centre.y + y + jitter()));
    }

private:
    // Uniform in [−noise, noise] from a fixed generator, so every platform draws the same strokes.
    double jitter()
    {
        if (m_style.noise == 0)
            return 0;
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        const double u = double(m_state) / 4294967295.0;
        return (2 * u - 1) * m_style.noise;
    }

    DrawStyle m_style;
    std::uint32_t m_state;
};

} // namespace Testing
} // namespace Vek

#endif
