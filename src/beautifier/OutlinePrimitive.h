#ifndef VEK_BEAUTIFIER_OUTLINEPRIMITIVE_H
#define VEK_BEAUTIFIER_OUTLINEPRIMITIVE_H

#include <vector>

#include "beautifier/OutlineArc.h"
#include "geometry/Line.h"
#include "recognition/algorithms/CubicBezier.h"

namespace Vek {
namespace Beautifier {

// One piece of an object's outline: a line segment, an elliptic arc or a cubic curve.
// Exactly one of the three is set; the other two hold their unset values (a line at the
// infinite point, an arc without ellipse, a curve at the infinite point).
class OutlinePrimitive {
public:
    enum Kind { LINE, ARC, CURVE };

    explicit OutlinePrimitive(const LineF& line);
    explicit OutlinePrimitive(const OutlineArc& arc);
    explicit OutlinePrimitive(const RecognitionAlgorithms::CubicBezier& curve);

    Kind getKind() const { return m_kind; }
    bool isLine() const { return m_kind == LINE; }
    bool isArc() const { return m_kind == ARC; }
    bool isCurve() const { return m_kind == CURVE; }

    const LineF& getLine() const { return m_line; }
    const OutlineArc& getArc() const { return m_arc; }
    const RecognitionAlgorithms::CubicBezier& getCurve() const { return m_curve; }

    // The curve point at t in [0, 1]; (0, 0) when the curve is unset.
    PointF curvePoint(float t) const { return m_curve.evaluate(t); }

private:
    Kind m_kind;
    LineF m_line;
    OutlineArc m_arc;
    RecognitionAlgorithms::CubicBezier m_curve;
};

typedef std::vector<OutlinePrimitive> OutlinePrimitiveVector;

} // namespace Beautifier
} // namespace Vek

#endif
