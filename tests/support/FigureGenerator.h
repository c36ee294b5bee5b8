#ifndef VEK_TESTS_SUPPORT_FIGUREGENERATOR_H
#define VEK_TESTS_SUPPORT_FIGUREGENERATOR_H

// Synthetic pen strokes for tests: figures drawn in one stroke with even sampling,
// a rotation about the figure's centre and a little deterministic noise.

#include <algorithm>
#include <cmath>
#include <limits>
#include <cstdint>
#include <ostream>
#include <vector>

#include "geometry/Constants.h"
#include "geometry/Point.h"

namespace Vek {
namespace Testing {

// The number of samples for `wanted` steps, at least `least`. A figure too large for an int
// of steps (or not finite) gets `least`: converting such a value to int is undefined, and
// x86 gave the least while ARM saturates to two billion samples.
inline int stepCount(double wanted, int least)
{
    const double steps = std::ceil(wanted);
    if (!(steps >= least) || !(steps <= double(std::numeric_limits<int>::max())))
        return least;
    return int(steps);
}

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
            const int steps = stepCount(len / m_style.spacing, 1);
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
        const int steps = stepCount(std::fabs(sweep) * approxRadius / m_style.spacing, 2);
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
        const int steps = stepCount((to - from) * (rx + ry) / 2 / m_style.spacing, 1);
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
        const int steps = stepCount(2 * a * r / m_style.spacing, 8);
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
        // Drawn one after the other, y first: as arguments their order would be the
        // compiler's choice, and g++ and clang would draw different strokes.
        const double jy = jitter(), jx = jitter();
        return PointF(float(m_style.centre.x + x + jx), float(m_style.centre.y + y + jy));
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

// ---- Figures sampled by count, and rigid motions -----------------------------------
// Free helpers for tests that need a given number of samples, or samples placed
// exactly as they were when the test's thresholds were chosen. Each says the arithmetic
// it samples in: float and double samples of one figure differ in the last bits.

// Keeps a parameter out of template argument deduction, so that the arithmetic is the
// template argument's alone.
template <typename T>
struct NonDeduced {
    typedef T type;
};

// Samples k = 0 … count − 1 of the ellipse about `centre` with semi-axes rx (along
// `rotation` radians) and ry, at the parameters from + (to − from)·k / divisions,
// computed in Real.
template <typename Real>
PointFVector ellipseSamples(const PointF& centre, Real rx, Real ry, Real rotation, Real from, Real to, int count,
                            int divisions)
{
    PointFVector points;
    const Real ca = std::cos(rotation), sa = std::sin(rotation);
    for (int k = 0; k < count; ++k) {
        const Real t = from + (to - from) * Real(k) / Real(divisions);
        const Real x = rx * std::cos(t), y = ry * std::sin(t);
        points.push_back(PointF(float(centre.x + x * ca - y * sa), float(centre.y + x * sa + y * ca)));
    }
    return points;
}

// `count` points of the circle arc about `centre` from angle `from` to `to` (radians),
// both ends included; in double unless Real says otherwise.
template <typename Real = double>
PointFVector arcPoints(const PointF& centre, typename NonDeduced<Real>::type radius,
                       typename NonDeduced<Real>::type from, typename NonDeduced<Real>::type to, int count)
{
    return ellipseSamples<Real>(centre, radius, radius, 0, from, to, count, count - 1);
}

// `count` points of the arc of the ellipse about `centre` with semi-axes rx along x and
// ry along y, from parameter `from` to `to`, both ends included; in double.
inline PointFVector ellipticArcPoints(const PointF& centre, double rx, double ry, double from, double to, int count)
{
    return ellipseSamples<double>(centre, rx, ry, 0, from, to, count, count - 1);
}

// `count` points evenly over the parameters [from, to) of the ellipse about `centre` with
// semi-axes rx (along `rotation` radians) and ry; the whole ellipse by default; in float.
inline PointFVector ellipsePoints(const PointF& centre, float rx, float ry, float rotation, int count, float from = 0,
                                  float to = TWO_PI_F)
{
    return ellipseSamples<float>(centre, rx, ry, rotation, from, to, count, count);
}

// `count` points evenly round the circle from angle 0, the start not repeated; in float.
inline PointFVector circlePoints(const PointF& centre, float radius, int count)
{
    return ellipsePoints(centre, radius, radius, 0, count);
}

// The polyline through the corners, sampled about every `step` units (at least once per
// side), the last corner included; in float.
inline PointFVector sampledPolyline(const PointFVector& corners, float step = 2.0f)
{
    PointFVector out;
    for (size_t i = 0; i + 1 < corners.size(); ++i) {
        const PointF a = corners[i], b = corners[i + 1];
        const int n = stepCount(a.distanceTo(b) / step, 1);
        for (int k = 0; k < n; ++k)
            out.push_back(a + (b - a) * (float(k) / float(n)));
    }
    if (!corners.empty())
        out.push_back(corners.back());
    return out;
}

// A w × h rectangle with its first corner at (x, y), drawn round and back to that corner.
inline PointFVector rectangleStroke(float x, float y, float w, float h)
{
    return sampledPolyline({PointF(x, y), PointF(x + w, y), PointF(x + w, y + h), PointF(x, y + h), PointF(x, y)});
}

// A saw of `teeth` sharp teeth: far more corners than any figure has.
inline PointFVector sawStroke(int teeth, float width = 30, float height = 60)
{
    PointFVector corners;
    for (int i = 0; i <= teeth; ++i) {
        corners.push_back(PointF(width * float(i), 0));
        corners.push_back(PointF(width * (float(i) + 0.5f), height));
    }
    return sampledPolyline(corners);
}

// `count` evenly spaced points from a to b, both included; in double.
inline PointFVector segmentPoints(const PointF& a, const PointF& b, int count)
{
    PointFVector p;
    for (int i = 0; i < count; ++i) {
        const double t = double(i) / (count - 1);
        p.push_back(PointF(float(a.x + (double(b.x) - a.x) * t), float(a.y + (double(b.y) - a.y) * t)));
    }
    return p;
}

// Straight runs through the vertices, `perSide` steps each, the shared vertices once.
inline PointFVector polylinePoints(const PointFVector& vertices, int perSide)
{
    PointFVector p;
    for (size_t k = 0; k + 1 < vertices.size(); ++k) {
        PointFVector side = segmentPoints(vertices[k], vertices[k + 1], perSide + 1);
        p.insert(p.end(), side.begin() + (k == 0 ? 0 : 1), side.end());
    }
    return p;
}

// The corners of the side × side square at the origin: (0, 0), (side, 0), (side, side), (0, side).
inline PointFVector squareCorners(float side)
{
    return {PointF(0, 0), PointF(side, 0), PointF(side, side), PointF(0, side)};
}

// The points moved by `offset`.
inline PointFVector translated(PointFVector points, const PointF& offset)
{
    for (PointF& p : points)
        p += offset;
    return points;
}

// The points turned by `angle` radians about `pivot`; in float.
inline PointFVector rotated(const PointFVector& points, float angle, const PointF& pivot = PointF())
{
    const float c = std::cos(angle), s = std::sin(angle);
    PointFVector out;
    for (const PointF& p : points) {
        const PointF d = p - pivot;
        out.push_back(PointF(pivot.x + (d.x * c - d.y * s), pivot.y + (d.x * s + d.y * c)));
    }
    return out;
}

// A turn by `angle` radians about `pivot`, then a move by `offset`; in float, as the
// library sees points so moved.
struct RigidMotion {
    float angle = 0;
    PointF pivot;
    PointF offset;

    PointFVector operator()(const PointFVector& points) const
    {
        return translated(rotated(points, angle, pivot), offset);
    }
    PointF operator()(const PointF& p) const { return (*this)(PointFVector{p}).front(); }
    // A whole number of quarter turns: what the axes cannot tell from no turn.
    bool byRightAngles() const { return std::fmod(std::fabs(angle), HALF_PI_F) == 0; }
};

inline std::ostream& operator<<(std::ostream& os, const RigidMotion& m)
{
    return os << "turned by " << m.angle << " about (" << m.pivot.x << ", " << m.pivot.y << ") and moved by ("
              << m.offset.x << ", " << m.offset.y << ")";
}

// Turns of either sign, small, right and beyond a half turn, about `pivot`, each combined
// with every move: the poses in which an answer that must not depend on where and how a
// figure lies is checked. The default moves suit figures in drawing units: none, a
// little, and far enough for float rounding to grow.
inline std::vector<RigidMotion> rigidMotions(const PointF& pivot,
                                             const PointFVector& offsets = {PointF(0, 0), PointF(173.3f, -58.7f),
                                                                            PointF(-1250.6f, 930.2f)})
{
    std::vector<RigidMotion> motions;
    for (float angle : {0.0f, 0.35f, HALF_PI_F, 2.6f, PI_F, -2.2f}) {
        for (const PointF& offset : offsets)
            motions.push_back(RigidMotion{angle, pivot, offset});
    }
    return motions;
}

// ---- end of figures sampled by count, and rigid motions ----------------------------

// ---- Corners of polygons with five to twelve corners --------------------------------
// Figure coordinates centred on the origin (y grows downwards on screen), to be drawn
// with FigureGenerator::polyline(corners, true).

// The regular polygon of n corners on the circle of `radius`, the first at `start` radians.
inline PointFVector regularPolygonCorners(int n, float radius, float start = 0)
{
    PointFVector corners;
    for (int k = 0; k < n; ++k) {
        const double a = start + TWO_PI * k / n;
        corners.push_back(PointF(float(radius * std::cos(a)), float(radius * std::sin(a))));
    }
    return corners;
}

// The outline of a star of `points` tips at `outer` and inner corners at `inner`, tip first.
inline PointFVector starOutlineCorners(int points, float outer, float inner, float start = -HALF_PI_F)
{
    PointFVector corners;
    for (int k = 0; k < 2 * points; ++k) {
        const double a = start + PI * k / points;
        const double r = k % 2 ? inner : outer;
        corners.push_back(PointF(float(r * std::cos(a)), float(r * std::sin(a))));
    }
    return corners;
}

// The five tips of a pentagram in drawing order (each line to the tip two places on).
inline PointFVector pentagramCorners(float radius)
{
    const PointFVector tips = regularPolygonCorners(5, radius, -HALF_PI_F);
    return {tips[0], tips[2], tips[4], tips[1], tips[3]};
}

// A plus sign whose twelve sides are all `side` long, starting at an inner corner.
inline PointFVector crossCorners(float side)
{
    const float h = side / 2, f = 1.5f * side;
    return {PointF(h, -h), PointF(h, -f), PointF(-h, -f), PointF(-h, -h), PointF(-f, -h), PointF(-f, h),
            PointF(-h, h), PointF(-h, f), PointF(h, f),  PointF(h, h),  PointF(f, h),  PointF(f, -h)};
}

// A block arrow pointing along +x, `length` from tail to tip: tip, barb, junction, the
// tail (two corners, or three with a notch `notch` deep), junction, barb.
inline PointFVector blockArrowCorners(float length, float body, float head, float headLength, float notch = 0)
{
    const float tip = length / 2, base = tip - headLength, tail = -length / 2;
    PointFVector c = {PointF(tip, 0), PointF(base, -head / 2), PointF(base, -body / 2), PointF(tail, -body / 2)};
    if (notch > 0)
        c.push_back(PointF(tail + notch, 0));
    c.push_back(PointF(tail, body / 2));
    c.push_back(PointF(base, body / 2));
    c.push_back(PointF(base, head / 2));
    return c;
}

// A block arrow with a head at each end: ten corners, the +x tip first.
inline PointFVector doubleBlockArrowCorners(float length, float body, float head, float headLength)
{
    const float tip = length / 2, base = tip - headLength;
    return {PointF(tip, 0),     PointF(base, -head / 2),  PointF(base, -body / 2), PointF(-base, -body / 2),
            PointF(-base, -head / 2), PointF(-tip, 0),   PointF(-base, head / 2),  PointF(-base, body / 2),
            PointF(base, body / 2),  PointF(base, head / 2)};
}

// ---- end of polygons with five to twelve corners -------------------------------------

} // namespace Testing
} // namespace Vek

#endif
