#include "recognition/analysis/complex/DonutAnalyzer.h"

#include <algorithm>
#include <cmath>

#include "geometry/CircularArc.h"
#include "recognition/properties/FinitePoints.h"

namespace Vek {
namespace Recognition {
namespace ShapeAnalysis {

namespace {

const size_t DONUT_COMPONENTS = 2;
const size_t RING_POINTS = 3;

// An ellipse ring may be at most √3 times as long as it is wide (its diagonal² at most
// 4 × its short side²): flatter ones are lines rather than rings.
const float MAX_RING_SQUARED_RATIO = 4.0f;
// A chord must go most of the way round (250°) to stand for a ring.
const float MIN_CHORD_SWEEP = 4.3633232f;
// The rings' centres may be apart by this share of the outer ring's width + height.
const float MAX_CENTRE_OFFSET = 0.15f;

// Larger over smaller; false when the smaller is not positive (no ratio to speak of).
bool ratioAtMost(float a, float b, float limit)
{
    const float smaller = std::min(a, b);
    const float larger = std::max(a, b);
    return smaller > 0 && larger / smaller <= limit;
}

bool ellipseRingFits(const PointFVector& p)
{
    return ratioAtMost(p[0].squareDistance(p[1]), p[0].squareDistance(p[2]), MAX_RING_SQUARED_RATIO);
}

bool chordRingFits(const PointFVector& p)
{
    const CircularArc arc(p[0], p[1], p[2]);
    if (!arc.hasCentre() || !(arc.radius > 0))
        return false;
    const float sweep = arc.length() / arc.radius;
    if (!(sweep >= MIN_CHORD_SWEEP))
        return false;
    const PointF chordMiddle = (p[0] + p[2]) * 0.5f;
    return ratioAtMost(p[1].squareDistance(chordMiddle), p[0].squareDistance(p[2]), MAX_RING_SQUARED_RATIO);
}

// The ring test of one component by its type; other types pass untested.
bool ringFits(const ShapeInfo& component)
{
    const ShapeType type = component.getShapeType();
    if (type != Ellipse && type != Chord)
        return true;
    // A chord has no properties and so no points: nothing to test, no ring.
    const PointFVector p = component.getRecognizedPoints();
    if (p.size() < RING_POINTS)
        return false;
    return type == Ellipse ? ellipseRingFits(p) : chordRingFits(p);
}

float girth(const RectF& r) { return r.getWidth() + r.getHeight(); }

bool inside(const RectF& inner, const RectF& outer)
{
    const RectF common(std::max(inner.left, outer.left), std::max(inner.top, outer.top),
                       std::min(inner.right, outer.right), std::min(inner.bottom, outer.bottom));
    return common.compare(inner);
}

PointFVector squareAbout(const PointF& c, float r)
{
    return {PointF(c.x - r, c.y - r), PointF(c.x + r, c.y - r), PointF(c.x + r, c.y + r), PointF(c.x - r, c.y + r)};
}

// Built when the library loads, never changed afterwards.
const CombinationKeySet DONUT_COMBINATIONS = {
    combinationKey(ShapeTypeVector{Circle, Circle}), combinationKey(ShapeTypeVector{Ellipse, Ellipse}),
    combinationKey(ShapeTypeVector{Ellipse, Circle}), combinationKey(ShapeTypeVector{Ellipse, Chord}),
    combinationKey(ShapeTypeVector{Circle, Chord}),   combinationKey(ShapeTypeVector{Chord, Chord})};
const ShapeTypeSet DONUT_NEEDED_TYPES = {Circle, Ellipse, Chord};

} // namespace

DonutAnalyzer::DonutAnalyzer() = default;

DonutAnalyzer::~DonutAnalyzer() = default;

const CombinationKeySet& DonutAnalyzer::combinations() const { return DONUT_COMBINATIONS; }

const ShapeTypeSet& DonutAnalyzer::neededTypes() const { return DONUT_NEEDED_TYPES; }

bool DonutAnalyzer::matchesCombination(const ShapeInfoVector&) const { return true; }

bool DonutAnalyzer::fits(const ShapeInfoVector& components)
{
    if (components.size() != DONUT_COMPONENTS)
        return false;
    if (!ringFits(components[0]) || !ringFits(components[1]))
        return false;

    const RectF first = components[0].getBounds();
    const RectF second = components[1].getBounds();
    const bool firstInner = girth(first) < girth(second);
    const RectF& inner = firstInner ? first : second;
    const RectF& outer = firstInner ? second : first;
    // A ring without a hole is no donut (and a point-sized one would make a zero circle).
    if (!(girth(inner) > 0) || !inside(inner, outer))
        return false;

    const PointF innerCentre = inner.getCenter();
    const PointF outerCentre = outer.getCenter();
    if (!(innerCentre.distanceTo(outerCentre) <= MAX_CENTRE_OFFSET * girth(outer)))
        return false;

    const PointF c = (innerCentre + outerCentre) * 0.5f;
    PointFVector points = squareAbout(c, girth(outer) / 4);
    const PointFVector hole = squareAbout(c, girth(inner) / 4);
    points.insert(points.end(), hole.begin(), hole.end());
    if (!allPointsFinite(points))
        return false;
    m_points = points;
    return true;
}

ShapeInfo DonutAnalyzer::makeShape(const ShapeInfoVector&) { return ShapeInfo(Donut, m_points, 1.0f); }

} // namespace ShapeAnalysis
} // namespace Recognition
} // namespace Vek
