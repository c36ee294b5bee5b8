#ifndef VEK_TESTS_SUPPORT_FIGUREGENERATOR_H
#define VEK_TESTS_SUPPORT_FIGUREGENERATOR_H

// Synthetic pen strokes for tests: figures drawn in one stroke with even sampling,
// a rotation about the figure's centre and a little deterministic noise.

#include <cmath>
#include <cstdint>
#include <vector>

#include "geometry/Constants.h"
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

    // ---- Connector and scene figures ---------------------------------------------------
    // (kept together so that other additions merge cleanly above or below)

    // The unit vector at `angle` radians.
    static PointF direction(float angle) { return PointF(std::cos(angle), std::sin(angle)); }

    // An open arrow head: arm end → tip → arm end, the arms `arm` long at `halfAngle` on
    // either side of the axis, opening back against `pointing` (the way the head points,
    // radians).
    PointFVector vHead(const PointF& tip, float pointing, float arm, float halfAngle)
    {
        const PointF a = tip - direction(pointing + halfAngle) * arm;
        const PointF b = tip - direction(pointing - halfAngle) * arm;
        return polyline({a, tip, b}, false);
    }

    // A shaft from `tail` to `tip` continued in the same stroke by an open head drawn as
    // one arm out and back, then the other arm (the way a V is drawn without lifting the pen).
    PointFVector arrowStroke(const PointF& tail, const PointF& tip, float arm, float halfAngle)
    {
        const float pointing = std::atan2(tip.y - tail.y, tip.x - tail.x);
        const PointF a = tip - direction(pointing + halfAngle) * arm;
        const PointF b = tip - direction(pointing - halfAngle) * arm;
        return polyline({tail, tip, a, tip, b}, false);
    }

    // A shaft from `tail` to `end` continued by a closed triangular head: the stroke turns
    // across the shaft to one base corner, runs to the tip `length` ahead, to the other base
    // corner and back to the base's middle; the base is `base` wide.
    PointFVector triangleHeadStroke(const PointF& tail, const PointF& end, float base, float length)
    {
        const float pointing = std::atan2(end.y - tail.y, end.x - tail.x);
        const PointF across = direction(pointing + HALF_PI_F) * (base / 2);
        const PointF tip = end + direction(pointing) * length;
        return polyline({tail, end, end + across, tip, end - across, end}, false);
    }

    // A shaft along +x from `tail` to `end`, then a hooked cap in the same stroke: a
    // circular arc starting `below` under the shaft's line right at its end, bulging
    // `ahead` past it and ending `above` over the line (y grows upwards here).
    PointFVector hookStroke(const PointF& tail, const PointF& end, float below, float above, float ahead)
    {
        PointFVector points = polyline({tail, end}, false);
        const float half = (below + above) / 2, middleY = end.y + (above - below) / 2;
        // Circle through the cap's two ends whose rightmost point lies `ahead` past the end.
        const float centreX = end.x + (ahead * ahead - half * half) / (2 * ahead);
        const float r = end.x + ahead - centreX;
        const float a = std::atan2(half, end.x - centreX);
        const int steps = std::max(8, int(std::ceil(2 * a * r / m_style.spacing)));
        for (int k = 0; k <= steps; ++k) {
            const float t = -a + 2 * a * float(k) / float(steps);
            points.push_back(place(PointF(centreX + r * std::cos(t), middleY + r * std::sin(t))));
        }
        return points;
    }

    // A scribble: a tight zigzag of `turns` strokes up and down a height × width box,
    // advancing across it (the turns are too close to be corners of a connector).
    PointFVector scribble(float width, float height, int turns)
    {
        PointFVector vertices;
        for (int k = 0; k <= turns; ++k) {
            const float x = -width / 2 + width * float(k) / float(std::max(1, turns));
            vertices.push_back(PointF(x, k % 2 ? height / 2 : -height / 2));
        }
        return polyline(vertices, false);
    }

    PointFVector diamond(float width, float height)
    {
        return polyline({PointF(0, -height / 2), PointF(width / 2, 0), PointF(0, height / 2), PointF(-width / 2, 0)},
                        true);
    }

    // The points moved by `by`.
    static PointFVector shifted(PointFVector points, const PointF& by)
    {
        for (PointF& p : points)
            p += by;
        return points;
    }

    // A page of diagram ink, `strokeCount` strokes on a grid of 220-unit cells, ten cells
    // a row, cycling through: a straight line, an elbow, a line with its V head drawn as
    // a second stroke, an arrow drawn in one stroke, a box, a circle, a gentle curve, a
    // scribble and a line ending in a triangle head.
    std::vector<PointFVector> diagramPage(size_t strokeCount)
    {
        std::vector<PointFVector> page;
        for (size_t cell = 0; page.size() < strokeCount; ++cell) {
            const PointF o(220.0f * float(cell % 10), 220.0f * float(cell / 10));
            switch (cell % 9) {
            case 0:
                page.push_back(shifted(polyline({PointF(10, 20), PointF(190, 170)}, false), o));
                break;
            case 1:
                page.push_back(shifted(polyline({PointF(10, 10), PointF(10, 180), PointF(190, 180)}, false), o));
                break;
            case 2:
                page.push_back(shifted(polyline({PointF(10, 100), PointF(180, 100)}, false), o));
                if (page.size() < strokeCount)
                    page.push_back(shifted(vHead(PointF(182, 100), 0.0f, 30.0f, 0.7f), o));
                break;
            case 3:
                page.push_back(shifted(arrowStroke(PointF(100, 190), PointF(100, 20), 30.0f, 0.6f), o));
                break;
            case 4:
                page.push_back(shifted(rectangle(160, 110), o + PointF(100, 100)));
                break;
            case 5:
                page.push_back(shifted(circle(70), o + PointF(100, 100)));
                break;
            case 6:
                page.push_back(shifted(ellipticArc(90, 40, 3.4f, 2.6f), o + PointF(100, 120)));
                break;
            case 7:
                page.push_back(shifted(scribble(120, 80, 12), o + PointF(100, 100)));
                break;
            default:
                page.push_back(shifted(triangleHeadStroke(PointF(10, 100), PointF(150, 100), 30.0f, 25.0f), o));
                break;
            }
        }
        return page;
    }

    // ---- end of connector and scene figures ---------------------------------------------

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
