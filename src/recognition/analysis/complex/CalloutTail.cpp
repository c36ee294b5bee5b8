#include "recognition/analysis/complex/CalloutTail.h"

#include <algorithm>
#include <cmath>

#include "geometry/Constants.h"
#include "recognition/algorithms/BasicFunctions.h"
#include "recognition/properties/FinitePoints.h"

namespace Vek {
namespace Recognition {
namespace ShapeAnalysis {

namespace {

const size_t TAIL_POINTS = 3;

// Below this sine of the tail's turn the tip lies on the base line: it points nowhere.
const double MIN_TURN_SINE = 1e-4;

bool isTriangleType(ShapeType type)
{
    return type == Triangle || type == Triangle_Equilateral || type == Triangle_Isosceles ||
           type == Triangle_RightAngled || type == Triangle_RightAngled_Isosceles;
}

} // namespace

const ShapeTypeVector& calloutTailTypes()
{
    static const ShapeTypeVector types = {Angle,
                                          Triangle,
                                          Triangle_Equilateral,
                                          Triangle_Isosceles,
                                          Triangle_RightAngled,
                                          Triangle_RightAngled_Isosceles,
                                          Tick,
                                          Arc};
    return types;
}

bool isCalloutTailType(ShapeType type)
{
    const ShapeTypeVector& types = calloutTailTypes();
    return std::find(types.begin(), types.end(), type) != types.end();
}

PointFVector calloutTail(const ShapeInfo& tail, const PointF& bodyCentre)
{
    if (!isCalloutTailType(tail.getShapeType()) || !bodyCentre.isValid())
        return PointFVector();
    PointFVector p = tail.getRecognizedPoints();
    if (p.size() < TAIL_POINTS)
        return PointFVector();
    p.resize(TAIL_POINTS);
    if (!allPointsFinite(p))
        return PointFVector();
    if (isTriangleType(tail.getShapeType())) {
        const size_t tip = bodyCentre.getFarthestPointIndex(p, 0, TAIL_POINTS - 1);
        // Turn so that the tip lands on index 1.
        std::rotate(p.begin(), p.begin() + static_cast<std::ptrdiff_t>((tip + TAIL_POINTS - 1) % TAIL_POINTS),
                    p.end());
    }
    return p;
}

float tailSweep(const PointF& centre, const PointFVector& tail)
{
    if (tail.size() != TAIL_POINTS)
        return TWO_PI_F;
    const PointF base = tail[2] - tail[0];
    const PointF arm = tail[1] - tail[0];
    const double lengths = std::sqrt(double(base.dot(base))) * std::sqrt(double(arm.dot(arm)));
    const double cross = double(base.x) * double(arm.y) - double(base.y) * double(arm.x);
    if (!(lengths > 0) || !(std::fabs(cross) > MIN_TURN_SINE * lengths))
        return TWO_PI_F;
    const PointF toFirst = tail[0] - centre;
    const PointF toLast = tail[2] - centre;
    // A positive base × arm makes T0 → T1 → T2 turn clockwise (towards −angle): the sweep
    // from C→T0 to C→T2 that way is the counter-clockwise one from C→T2 to C→T0.
    return cross > 0 ? RecognitionAlgorithms::angleBetweenVectors(toLast, toFirst)
                     : RecognitionAlgorithms::angleBetweenVectors(toFirst, toLast);
}

} // namespace ShapeAnalysis
} // namespace Recognition
} // namespace Vek
