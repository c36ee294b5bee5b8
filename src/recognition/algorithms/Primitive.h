#ifndef VEK_RECOGNITION_ALGORITHMS_PRIMITIVE_H
#define VEK_RECOGNITION_ALGORITHMS_PRIMITIVE_H

#include <cstddef>
#include <vector>

#include "geometry/Line.h"
#include "geometry/Point.h"
#include "recognition/algorithms/EllipticArc.h"

namespace Vek {
namespace RecognitionAlgorithms {

// One piece of a stroke between two corners: a straight segment (valid fitted
// line) or an elliptic arc (valid arc data). The range first … last indexes the
// parts' points and runs cyclically when last < first.
struct Primitive {
    size_t first;
    size_t last;
    LineF chord;       // from the first to the last covered point
    LineF fittedLine;  // invalid for an arc
    EllipticArcData arc;

    Primitive();
    // A bare candidate over first … last of the points: chord only.
    Primitive(size_t first, size_t last, const PointFVector& points);

    static Primitive makeLine(size_t first, size_t last, const PointFVector& points, const LineF& line);
    static Primitive makeArc(size_t first, size_t last, const PointFVector& points, const EllipticArcData& arc);

    bool hasLine() const { return fittedLine.isValid(); }
    bool hasArc() const { return arc.isValid(); }

    // 0 for a line; FLT_MAX without line and arc or with an invalid chord; otherwise
    // the distance of the arc's middle point from the chord line over the chord length.
    float getRelativeDeviation() const;
    bool isNearlyStraight(float tolerance) const { return getRelativeDeviation() < tolerance; }

    // The fitted line's length for a line, else the polyline length of the covered
    // points; computed on first use and kept.
    float getLength(const PointFVector& points) const;
    // Polyline length of the covered points.
    float getStrokeLength(const PointFVector& points) const;
    // Arc length for an arc, chord length otherwise.
    float getCurveLength() const;
    // Signed sweep of the arc, 0 without arc data.
    float getSweep() const;
    // Number of covered points among n (cyclic).
    size_t getPointCount(size_t n) const;

    // The same primitive over points shifted by offset (for concatenated point lists).
    Primitive shifted(size_t offset) const;
    // The same primitive over the point list reversed (n points), run backwards.
    Primitive reversed(size_t n) const;
    // Forgets the cached length (after the record was changed by hand).
    void resetLength() const { m_length = -1; }

private:
    mutable float m_length;
};

typedef std::vector<Primitive> PrimitiveVector;

} // namespace RecognitionAlgorithms
} // namespace Vek

#endif
