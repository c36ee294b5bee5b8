#include "beautifier/ArrowHeadSeparation.h"

#include <algorithm>
#include <cmath>

#include "beautifier/ArrowHead.h"
#include "recognition/algorithms/BasicFunctions.h"
#include "recognition/algorithms/CubicBezier.h"
#include "recognition/algorithms/Residuals.h"

namespace Vek {
namespace Recognition {
namespace Connectors {

using namespace RecognitionAlgorithms;

namespace {

// A V's mean arm is shorter than this many reference lengths of the end (a curved
// connector's reference, its whole chord, is the longer measure).
const float V_ARM_SHARE_CURVED = 0.95f;
const float V_ARM_SHARE = 1.1f;
// The V points outwards along the end: cosine with the end's inward direction below this.
const double V_OUTWARD_COS = -0.701;
// Its arm ends lie off j's line by more than this share of their distance.
const double V_OFF_LINE_SHARE = 0.1;
// The V's triangle is enlarged this much about its corners to catch the end point; a V
// made from a curve is rounder and gets more room.
const double V_TRIANGLE_SCALE_CURVED = 2.25;
const double V_TRIANGLE_SCALE = 1.9;
// Arm strokes: shorter than this share of the end's reference length ...
const float ARM_LENGTH_SHARE = 0.7f;
// ... with an end within this share of it from the end's point.
const float ARM_REACH_SHARE = 0.3f;

double cross(const PointF& o, const PointF& a, const PointF& b)
{
    return (double(a.x) - o.x) * (double(b.y) - o.y) - (double(a.y) - o.y) * (double(b.x) - o.x);
}

// p inside the triangle abc or on its border.
bool triangleContains(const PointF& a, const PointF& b, const PointF& c, const PointF& p)
{
    const double d0 = cross(a, b, p), d1 = cross(b, c, p), d2 = cross(c, a, p);
    const bool anyNegative = d0 < 0 || d1 < 0 || d2 < 0;
    const bool anyPositive = d0 > 0 || d1 > 0 || d2 > 0;
    return !(anyNegative && anyPositive);
}

// Each corner moved away from the midpoint of the other two, to `scale` times its distance.
PointF enlarged(const PointF& corner, const PointF& other0, const PointF& other1, double scale)
{
    const PointF m = (other0 + other1) * 0.5f;
    return m + (corner - m) * float(scale);
}

bool hasHeads(const ConnectorInfo& info) { return info.getBeginPointType() != 0 || info.getEndPointType() != 0; }

// Attaches the V of result i to the first end of another result it fits.
bool attachV(ConnectorRecognitionResultVector& results, size_t i, const VShape& v)
{
    for (size_t j = 0; j < results.size(); ++j) {
        if (j == i)
            continue;
        ConnectorInfo& target = results[j].getConnectorInfo();
        for (ConnectorEnd end : BOTH_ENDS) {
            if (!vFitsEnd(v, target, end))
                continue;
            setEnd(target, end, ConnectorInfo::END_OPEN_ARROW, v.apex);
            const SizeTVector& from = results[i].getIndexesOfGestures();
            SizeTVector& to = results[j].getIndexesOfGestures();
            to.insert(to.end(), from.begin(), from.end());
            return true;
        }
    }
    return false;
}

void attachVStrokes(ConnectorRecognitionResultVector& results)
{
    bool changed = true;
    while (changed) {
        changed = false;
        for (size_t i = 0; i < results.size();) {
            VShape v;
            if (asVShape(results[i].getConnectorInfo(), v) && attachV(results, i, v)) {
                results.erase(results.begin() + std::ptrdiff_t(i));
                changed = true;
            } else {
                ++i;
            }
        }
    }
}

bool mayBeArm(const ConnectorRecognitionResult& r)
{
    const ConnectorInfo& c = r.getConnectorInfo();
    const int type = c.getConnectorType();
    return !r.getIndexesOfGestures().empty() &&
           (type == ConnectorInfo::CONNECTOR_STRAIGHT || type == ConnectorInfo::CONNECTOR_CURVED) && !hasHeads(c);
}

float nearerEndDistance(const ConnectorInfo& c, const PointF& p)
{
    return std::min(c.getBeginPoint().distanceTo(p), c.getEndPoint().distanceTo(p));
}

// Two separate arm strokes at a plain end of result r make its head.
void attachArmStrokesAt(ConnectorRecognitionResultVector& results, size_t r, ConnectorEnd end)
{
    ConnectorInfo& info = results[r].getConnectorInfo();
    const PointF t = endPointOf(info, end);
    const float reference = referenceLength(info, end);
    std::vector<std::pair<float, size_t>> arms;  // nearer-end distance, result index
    for (size_t k = 0; k < results.size(); ++k) {
        if (k == r || !mayBeArm(results[k]))
            continue;
        const ConnectorInfo& c = results[k].getConnectorInfo();
        const float reach = nearerEndDistance(c, t);
        if (beginEndDistance(c) < ARM_LENGTH_SHARE * reference && reach <= ARM_REACH_SHARE * reference)
            arms.push_back(std::make_pair(reach, k));
    }
    if (arms.size() < 2)
        return;
    std::stable_sort(arms.begin(), arms.end(),
                     [](const std::pair<float, size_t>& a, const std::pair<float, size_t>& b) { return a.first < b.first; });
    const ConnectorInfo& a0 = results[arms[0].second].getConnectorInfo();
    const ConnectorInfo& a1 = results[arms[1].second].getConnectorInfo();
    const PointFVector points = {a0.getBeginPoint(), a0.getEndPoint(), a1.getBeginPoint(), a1.getEndPoint()};
    const PrimitiveVector prims = {Primitive::makeLine(0, 1, points, LineF(points[0], points[1])),
                                   Primitive::makeLine(2, 3, points, LineF(points[2], points[3]))};
    const HeadTestResult head = testArrowHead(ShapePartsInfo(prims, points, SizeTVector(), false), endLineOf(info, end));
    if (!head.passed)
        return;
    setEnd(info, end, head.pointType, head.point);
    SizeTVector& to = results[r].getIndexesOfGestures();
    for (size_t k : {arms[0].second, arms[1].second}) {
        SizeTVector& from = results[k].getIndexesOfGestures();
        to.insert(to.end(), from.begin(), from.end());
        from.clear();
    }
}

void attachArmStrokes(ConnectorRecognitionResultVector& results)
{
    for (size_t r = 0; r < results.size(); ++r) {
        for (ConnectorEnd end : BOTH_ENDS) {
            if (!results[r].getIndexesOfGestures().empty() &&
                endPointTypeOf(results[r].getConnectorInfo(), end) == ConnectorInfo::END_PLAIN)
                attachArmStrokesAt(results, r, end);
        }
    }
    results.erase(std::remove_if(results.begin(), results.end(),
                                 [](const ConnectorRecognitionResult& x) { return x.getIndexesOfGestures().empty(); }),
                  results.end());
}

} // namespace

float referenceLength(const ConnectorInfo& info, ConnectorEnd end)
{
    if (info.getConnectorType() == ConnectorInfo::CONNECTOR_CURVED)
        return beginEndDistance(info);
    return endPointOf(info, end).distanceTo(endNeighbourOf(info, end));
}

bool asVShape(const ConnectorInfo& info, VShape& v)
{
    if (hasHeads(info))
        return false;
    const PointFVector bends = info.getBendPoints();
    if (info.getConnectorType() == ConnectorInfo::CONNECTOR_ELBOW && bends.size() == 1) {
        v.arm0 = info.getBeginPoint();
        v.apex = bends[0];
        v.arm1 = info.getEndPoint();
        v.fromCurve = false;
        return true;
    }
    if (info.getConnectorType() != ConnectorInfo::CONNECTOR_CURVED || bends.size() != 2)
        return false;
    const CubicBezier curve(info.getBeginPoint(), bends[0], bends[1], info.getEndPoint());
    const std::vector<double> extrema = offsetExtrema(curve);
    if (extrema.size() != 1)
        return false;
    v.arm0 = curve.p0;
    v.apex = curve.evaluate(float(extrema[0]));
    v.arm1 = curve.p3;
    v.fromCurve = true;
    return true;
}

bool vFitsEnd(const VShape& v, const ConnectorInfo& j, ConnectorEnd end)
{
    const bool curved = j.getConnectorType() == ConnectorInfo::CONNECTOR_CURVED;
    const PointF t = endPointOf(j, end);
    const PointF n = endNeighbourOf(j, end);
    const float meanArm = (v.arm0.distanceTo(v.apex) + v.arm1.distanceTo(v.apex)) / 2;
    if (!(meanArm < (curved ? V_ARM_SHARE_CURVED : V_ARM_SHARE) * referenceLength(j, end)))
        return false;
    if (!(vectorCos(v.apex - (v.arm0 + v.arm1) * 0.5f, n - t, 0.0) < V_OUTWARD_COS))
        return false;
    if (!curved) {
        const double spread = V_OFF_LINE_SHARE * v.arm0.distanceTo(v.arm1);
        if (!(distanceToLineThrough(v.arm0, t, n) > spread) || !(distanceToLineThrough(v.arm1, t, n) > spread))
            return false;
    }
    const double scale = v.fromCurve ? V_TRIANGLE_SCALE_CURVED : V_TRIANGLE_SCALE;
    return triangleContains(enlarged(v.arm0, v.apex, v.arm1, scale), enlarged(v.apex, v.arm0, v.arm1, scale),
                            enlarged(v.arm1, v.arm0, v.apex, scale), t);
}

void separateArrowHeads(ConnectorRecognitionResultVector& results)
{
    attachVStrokes(results);
    attachArmStrokes(results);
}

} // namespace Connectors
} // namespace Recognition
} // namespace Vek
