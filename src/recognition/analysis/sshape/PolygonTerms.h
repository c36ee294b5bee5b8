#ifndef VEK_RECOGNITION_ANALYSIS_SSHAPE_POLYGONTERMS_H
#define VEK_RECOGNITION_ANALYSIS_SSHAPE_POLYGONTERMS_H

#include <vector>

#include "geometry/Line.h"
#include "geometry/Point.h"
#include "recognition/analysis/sshape/IVertexesAdjuster.h"
#include "recognition/analysis/sshape/SShapeContext.h"

namespace Vek {
namespace Recognition {
namespace SShape {

typedef std::vector<int> IndexVector;

// The corners whose turn sign is the rarer one (concave corners of a mostly convex
// outline), in corner order; the non-negative group on ties; empty for no corners.
IndexVector minorityCorners(const SShapeContext& context);

// Cosine of the angle at b between a − b and c − b, in double; 1 when b coincides
// (fuzzy) with a or c.
float threePointCos(const PointF& a, const PointF& b, const PointF& c);

// The line from `from` to `to` has every point of `p` strictly on one side and every
// point of `q` strictly on the other (an empty list counts as on the line, index 0).
bool separates(const PointF& from, const PointF& to, const PointFVector& p, const PointFVector& q);

// Reading every corner once through the context's cursor (`nextIndex`): none with
// |cos| above `maxCos`, and at most `maxLoose` above `looseCos`.
bool cornersNearSquare(SShapeContext& context, float maxCos, float looseCos, int maxLoose);

// max(width, height) of the figure's points, or of the corners when there is no figure.
float figureSize(const SShapeContext& context);

// Every corner within `limit` of the mean distance from the corners' centroid
// (deviations below 1e-4 never fail). `closest` receives the corner whose distance is
// nearest the mean. False for no corners or a non-finite corner.
bool radiallyRegular(const PointFVector& corners, float limit, int* closest = nullptr);

// Coefficient of variation (deviation / mean) of the closed polygon's side lengths and
// its shortest / longest side; false when the polygon has a zero mean side.
bool sideSpread(const PointFVector& corners, float& variation, float& shortestToLongest);

// Runs the adjuster (see applyAdjuster) and tells whether it proposed a usable
// polygon: an adjuster that cannot build its shape answers no corners, and a
// non-finite corner is never proposed.
bool adjustOrRefuse(SShapeContext& context, const SmartLines::IVertexesAdjuster& adjuster, bool align);

// `corners` when all are finite; no corners otherwise (an adjuster's refusal).
PointFVector finiteOrNothing(const PointFVector& corners);

// A corner of a polygon seen from an axis and the line across it: its distances
// from both (w from the axis, l from the cross line) and the side of each it lies on.
struct FrameCorner {
    float w = 0;
    float l = 0;
    int sideW = -1;
    int sideL = -1;
};

// The frame of the arrow and chevron adjusters: the axis through `a` toward `b` and
// the perpendicular to it through `cross`. Unusable (valid() false) when a and b
// coincide or a point is not finite: its distances would divide by zero.
class AxisFrame {
public:
    AxisFrame(const PointF& a, const PointF& b, const PointF& cross);

    bool valid() const { return m_valid; }
    FrameCorner describe(const PointF& p) const;
    // The point at signed distance sideW·w from the axis and sideL·l from the cross line.
    PointF rebuild(const FrameCorner& corner) const;

private:
    // Unit normal of the axis (the direction of growing signed distance) and of the cross line.
    PointF m_normal;
    PointF m_along;
    double m_axisOffset = 0;
    PointF m_cross;
    bool m_valid = false;
};

} // namespace SShape
} // namespace Recognition
} // namespace Vek

#endif
