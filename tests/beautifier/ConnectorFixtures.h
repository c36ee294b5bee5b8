#ifndef VEK_TESTS_BEAUTIFIER_CONNECTORFIXTURES_H
#define VEK_TESTS_BEAUTIFIER_CONNECTORFIXTURES_H

// Shared pieces of the connector tests: pen strokes at drawing coordinates, parts lists
// built primitive by primitive, and the checks every connector result must pass.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "beautifier/ConnectorParts.h"
#include "geometry/Constants.h"
#include "geometry/ConnectorInfo.h"
#include "recognition/algorithms/EllipticArc.h"
#include "support/FigureGenerator.h"
#include "support/GeometryMatchers.h"

namespace Vek {
namespace Testing {

using Recognition::ConnectorInfo;
using Recognition::ConnectorRecognitionResult;
using Recognition::ConnectorRecognitionResultVector;
using Recognition::Connectors::ShapePartsInfo;
using RecognitionAlgorithms::Primitive;
using RecognitionAlgorithms::PrimitiveVector;

// A generator whose figure coordinates are drawing coordinates (centre at the origin),
// with a little deterministic noise unless told otherwise.
inline Vek::Testing::FigureGenerator pen(float noise = 0.3f, std::uint32_t seed = 7)
{
    Vek::Testing::DrawStyle style;
    style.centre = PointF(0, 0);
    style.noise = noise;
    style.seed = seed;
    return Vek::Testing::FigureGenerator(style);
}

// A parts list of line segments through consecutive corner pairs: (p0, p1), (p2, p3), …
// Each segment gets its own two points.
inline ShapePartsInfo segmentsParts(const PointFVector& ends, size_t strokeIndex = 0)
{
    PrimitiveVector prims;
    for (size_t i = 0; i + 1 < ends.size(); i += 2)
        prims.push_back(Primitive::makeLine(i, i + 1, ends, LineF(ends[i], ends[i + 1])));
    return ShapePartsInfo(prims, ends, strokeIndex, false);
}

// Appends an arc primitive over points sampled along a circle (centre, radius, from
// angle `start` through `sweep`), fitted as the segmentation fits arcs.
inline void appendArc(PrimitiveVector& prims, PointFVector& points, const PointF& centre, float radius, float start,
                      float sweep, int samples = 24)
{
    const size_t first = points.size();
    for (int k = 0; k <= samples; ++k) {
        const float a = start + sweep * float(k) / float(samples);
        points.push_back(centre + PointF(std::cos(a), std::sin(a)) * radius);
    }
    const size_t last = points.size() - 1;
    prims.push_back(Primitive::makeArc(
        first, last, points,
        RecognitionAlgorithms::fitEllipticArc(points, first, last,
                                              RecognitionAlgorithms::EllipticArcFitSettings::segmentation())));
}

inline float radians(float degrees) { return float(toRadians(degrees)); }

// The vector of `length` at `degrees` from the x axis.
inline PointF polar(float length, float degrees)
{
    const double a = toRadians(degrees);
    return PointF(float(std::cos(a)), float(std::sin(a))) * length;
}

// The two arms of a V as segment ends (apex, arm end, apex, arm end): `arm` long at ±half
// degrees about the direction `opening` in which they run back from the apex.
inline PointFVector vArmEnds(const PointF& apex, float arm, float half, float opening = 180)
{
    return {apex, apex + polar(arm, opening + half), apex, apex + polar(arm, opening - half)};
}

inline void appendLine(PrimitiveVector& prims, PointFVector& points, const PointF& a, const PointF& b)
{
    const size_t first = points.size();
    points.push_back(a);
    points.push_back(b);
    prims.push_back(Primitive::makeLine(first, first + 1, points, LineF(a, b)));
}

// Every point of the connector is finite, its types are ones the recognizer reports.
inline void expectSoundConnector(const ConnectorInfo& c, const std::string& where)
{
    PointFVector all = c.getBendPoints();
    all.push_back(c.getBeginPoint());
    all.push_back(c.getEndPoint());
    EXPECT_THAT(all, Vek::Testing::AllPointsFinite()) << where;
    EXPECT_GE(c.getConnectorType(), 0) << where;
    EXPECT_LE(c.getConnectorType(), 2) << where;
    EXPECT_GE(c.getBeginPointType(), 0) << where;
    EXPECT_LE(c.getBeginPointType(), 1) << where;
    EXPECT_GE(c.getEndPointType(), 0) << where;
    EXPECT_LE(c.getEndPointType(), 1) << where;
}

// The output of the recognizer on `strokeCount` strokes: connectors first, then one
// type-0 entry per unused stroke in stroke order; every stroke named exactly once.
inline void expectSoundResults(const ConnectorRecognitionResultVector& results, size_t strokeCount,
                               const std::string& where)
{
    std::vector<int> uses(strokeCount, 0);
    bool inUnused = false;
    size_t lastUnused = 0;
    for (const ConnectorRecognitionResult& r : results) {
        expectSoundConnector(r.getConnectorInfo(), where);
        const bool unused = r.getConnectorInfo().getConnectorType() == 0;
        EXPECT_FALSE(inUnused && !unused) << where << ": a connector after the unused strokes";
        if (unused) {
            ASSERT_EQ(r.getIndexesOfGestures().size(), 1u) << where;
            EXPECT_TRUE(!inUnused || r.getIndexesOfGestures()[0] > lastUnused) << where << ": unused out of order";
            lastUnused = r.getIndexesOfGestures()[0];
            inUnused = true;
        }
        for (size_t s : r.getIndexesOfGestures()) {
            ASSERT_LT(s, strokeCount) << where;
            ++uses[s];
        }
    }
    for (size_t s = 0; s < strokeCount; ++s)
        EXPECT_EQ(uses[s], 1) << where << ": stroke " << s;
}

} // namespace Testing
} // namespace Vek

#endif
