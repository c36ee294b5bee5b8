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

    // Figure coordinates → drawing coordinates (rotated, moved, with noise).
    PointF place(const PointF& p)
    {
        const double c = std::cos(m_style.rotation), s = std::sin(m_style.rotation);
        const double x = p.x * c - p.y * s, y = p.x * s + p.y * c;
        return PointF(float(m_style.centre.x + x + jitter()), float(m_style.centre.y + y + jitter()));
    }

    // ---- Arrows drawn in several strokes ------------------------------------------------
    // One stroke per call: the strokes of one arrow come from one generator, so they share
    // its style. Angles in radians, in figure coordinates.

    // A straight stroke from a to b.
    PointFVector stroke(const PointF& a, const PointF& b) { return polyline({a, b}, false); }

    // The end of a barb of the given length leaving `tip` in direction `angle`.
    static PointF barbEnd(const PointF& tip, float angle, float length)
    {
        return PointF(tip.x + length * std::cos(angle), tip.y + length * std::sin(angle));
    }

    // A head's V: barb end → tip → barb end, the barbs at ±halfOpening about `direction`
    // (the direction from the tip into the V's opening, back along the shaft).
    PointFVector headV(const PointF& tip, float direction, float barb, float halfOpening)
    {
        return polyline({barbEnd(tip, direction + halfOpening, barb), tip, barbEnd(tip, direction - halfOpening, barb)},
                        false);
    }

    // A shaft that turns into one barb of its head in the same stroke: tail → tip → barb end.
    PointFVector shaftIntoBarb(const PointF& tail, const PointF& tip, float barb, float halfOpening)
    {
        const float back = std::atan2(tail.y - tip.y, tail.x - tip.x);
        return polyline({tail, tip, barbEnd(tip, back + halfOpening, barb)}, false);
    }

    // A block arrow drawn as an open outline: its two long sides, the V of its head and
    // the V at its tail (a second head, a notch, or nothing). It points along +x, from
    // x = −length / 2 to its tip at x = length / 2, centred on the x axis.
    enum class BlockTail { Open, Head, Notch };
    struct BlockArrow {
        float length = 300;
        float bodyWidth = 16;
        float headWidth = 60;   // barb end to barb end
        float headLength = 60;  // tip to the barbs, along the axis
        BlockTail tail = BlockTail::Open;
        float tailDepth = 0;    // the second head's length, or the notch's depth
    };

    // The long side on the +y side (side > 0) or the −y side, drawn from the tail.
    PointFVector blockSide(const BlockArrow& a, float side)
    {
        const float y = side > 0 ? a.bodyWidth / 2 : -a.bodyWidth / 2;
        const float from = a.tail == BlockTail::Head ? -a.length / 2 + a.tailDepth : -a.length / 2;
        return stroke(PointF(from, y), PointF(a.length / 2 - a.headLength, y));
    }

    // The head's V at the tip.
    PointFVector blockHead(const BlockArrow& a)
    {
        const float base = a.length / 2 - a.headLength;
        return polyline({PointF(base, -a.headWidth / 2), PointF(a.length / 2, 0), PointF(base, a.headWidth / 2)}, false);
    }

    // The V at the tail: the second head, or the notch between the tail corners; nothing
    // for an open tail.
    PointFVector blockTail(const BlockArrow& a)
    {
        const float end = -a.length / 2;
        if (a.tail == BlockTail::Head)
            return polyline({PointF(end + a.tailDepth, a.headWidth / 2), PointF(end, 0),
                             PointF(end + a.tailDepth, -a.headWidth / 2)},
                            false);
        if (a.tail == BlockTail::Notch)
            return polyline({PointF(end, a.bodyWidth / 2), PointF(end + a.tailDepth, 0), PointF(end, -a.bodyWidth / 2)},
                            false);
        return PointFVector();
    }
    // ---- end of the arrows ---------------------------------------------------------------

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
