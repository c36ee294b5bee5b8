/*
 * Converts a freehand stroke into lines and cubic curves, or into straight chords, with tolerances
 * scaled to the stroke's size. smoothPolyline drops non-finite input and repeated points, then
 * finds breakpoints. It builds one piece between each pair of neighbouring breakpoints and aligns
 * tangents at smooth joints before wrapping each piece as a ShapeInfo. linearize decides whether
 * the stroke is closed and keeps only the chords of simplifyPolyline's pieces.
 */
#include "smoothing/PolylineSmoother.h"

#include <algorithm>
#include <cmath>

#include "geometry/Rect.h"
#include "recognition/algorithms/PolylineSimplification.h"
#include "recognition/algorithms/Simplification.h"
#include "recognition/properties/FinitePoints.h"
#include "smoothing/SmoothingBreakpoints.h"
#include "smoothing/SmoothingPiece.h"

namespace Vek {
namespace Recognition {

namespace {

// Fractions of the stroke's size (the larger side of its bounds).
const double SIMPLIFY_TOLERANCE = 0.03;
// E.g. a stroke 200 units on its larger side gets a simplify tolerance of 6 and a tangent sampling
// distance of 8.
const double TANGENT_DISTANCE = 0.04;
// The stroke turns by more than 30° at a sharp corner.
const double CORNER_ANGLE = 0.5235988;
// Fraction of a piece's chord.
const double LINE_TOLERANCE = 0.05;
// Ends closer than this fraction of the stroke's size make a closed stroke.
const double CLOSED_RATIO = 0.2;

// In double: the sides of a stroke spanning most of the float range overflow a float.
double largerSide(const PointFVector& points)
{
    const RectF bounds = boundsOf(points);
    return std::max(double(bounds.right) - bounds.left, double(bounds.bottom) - bounds.top);
}

// Points pass through unchanged: two end points for a line, four control points for a curve;
// relevance is always 1.0.
ShapeInfo toShapeInfo(const SmoothingPiece& piece)
{
    const ShapeType type = piece.kind == SmoothingPiece::LINE ? ShapeType::Line : ShapeType::Cubic_Bezier_curve;
    return ShapeInfo(type, piece.points, 1.0f);
}

} // namespace

PolylineSmoother::PolylineSmoother() = default;

PolylineSmoother::~PolylineSmoother() = default;

ShapeInfoVector PolylineSmoother::smoothPolyline(const PointFVector& input) const
{
    ShapeInfoVector result;
    if (!allPointsFinite(input))
        return result;
    const PointFVector points = RecognitionAlgorithms::removeConsecutiveDuplicates(input);
    // Checked on the deduplicated points, so a stroke of one repeated point gives an empty result.
    if (points.size() < 2)
        return result;
    const double size = largerSide(points);
    const SmoothingBreakpointVector breakpoints = findSmoothingBreakpoints(
        points, float(SIMPLIFY_TOLERANCE * size), TANGENT_DISTANCE * size, CORNER_ANGLE);

    SmoothingPieceVector pieces;
    pieces.reserve(breakpoints.size());
    for (size_t k = 0; k + 1 < breakpoints.size(); ++k) {
        const SmoothingBreakpoint& b = breakpoints[k];
        const SmoothingBreakpoint& c = breakpoints[k + 1];
        pieces.push_back(makeSmoothingPiece(points, b.index, c.index, b.sharp, c.sharp, LINE_TOLERANCE));
    }
    // Breakpoint k joins piece k−1 to piece k; the first and last breakpoints are never joints.
    // Each joint moves a different control point, so the order of the loop does not matter.
    for (size_t k = 1; k < pieces.size(); ++k) {
        if (!breakpoints[k].sharp)
            alignSmoothJoint(pieces[k - 1], pieces[k]);
    }

    result.reserve(pieces.size());
    for (const SmoothingPiece& piece : pieces)
        result.push_back(toShapeInfo(piece));
    return result;
}

LinesFVector PolylineSmoother::linearize(const PointFVector& points, float angle, float minLength,
                                         float tolerance) const
{
    LinesFVector result;
    if (points.size() < 2 || !allPointsFinite(points))
        return result;
    const PointF& first = points.front();
    const PointF& last = points.back();
    // Ends within a fifth of the larger side count as closed: on a 200-unit stroke, ends up to 40
    // apart.
    bool closed = std::hypot(double(first.x) - last.x, double(first.y) - last.y) <= CLOSED_RATIO * largerSide(points);
    const RecognitionAlgorithms::SimplifySettings settings = {angle, minLength, false};
    const RecognitionAlgorithms::PolylinePieceVector pieces =
        RecognitionAlgorithms::simplifyPolyline(points, settings, closed, tolerance, false);
    result.reserve(pieces.size());
    for (const RecognitionAlgorithms::PolylinePiece& piece : pieces)
        result.push_back(piece.chord);
    return result;
}

} // namespace Recognition
} // namespace Vek
