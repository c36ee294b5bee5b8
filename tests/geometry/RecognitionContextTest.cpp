/*
 * Checks RecognitionContext, which holds a pixel density, a recognition mode and a set of enabled
 * shape types, and answers whether a type is available or should be recognized. Also checks the
 * two PPI fallback rules and the RecognitionResult and ConnectorInfo holders.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "geometry/ConnectorInfo.h"
#include "geometry/RecognitionContext.h"
#include "geometry/RecognitionResult.h"

using namespace Vek;
using namespace Vek::Recognition;

TEST(RecognitionContext, DefaultContextAvailability)
{
    // The one-argument constructor sets the mode to 0 and enables the default types.
    const RecognitionContext c(160);
    EXPECT_EQ(c.getPPI(), 160.0f);
    EXPECT_EQ(c.getRecognitionMode(), 0);
    // Availability and recognition differ: Triangle is not available yet should be recognized,
    // while Polygon is neither.
    EXPECT_TRUE(c.isShapeAvailable(Circle));
    EXPECT_FALSE(c.isShapeAvailable(Polygon));
    EXPECT_FALSE(c.isShapeAvailable(Triangle));
    EXPECT_TRUE(c.shouldRecognize(Triangle));
    EXPECT_FALSE(c.shouldRecognize(Polygon));
    EXPECT_EQ(c.getEnabledTypes().size(), 107u);  // all but Unknown and Polygon
    EXPECT_EQ(availableShapeTypes().size(), 37u);
}

TEST(RecognitionContext, EnabledTypes)
{
    const RecognitionContext c(160, ShapeTypeVector{Line}, 1);
    EXPECT_EQ(c.getRecognitionMode(), 1);
    EXPECT_TRUE(c.shouldRecognize(Line));
    EXPECT_FALSE(c.shouldRecognize(Circle));
    // Unknown is recognized even when not listed, but it is left out of the enabled set, as
    // fromSet shows.
    EXPECT_TRUE(c.shouldRecognize(Unknown));
    EXPECT_TRUE(c.isShapeAvailable(Line));
    EXPECT_EQ(c.getEnabledTypes(), (std::set<ShapeType>{Line}));
    const RecognitionContext fromSet(96, std::set<ShapeType>{Circle, Unknown}, 0);
    EXPECT_EQ(fromSet.getEnabledTypes(), (std::set<ShapeType>{Circle}));
    const RecognitionContext none(160, ShapeTypeVector{});
    // An empty type list enables nothing, so even Circle is unavailable.
    EXPECT_TRUE(none.getEnabledTypes().empty());
    EXPECT_FALSE(none.isShapeAvailable(Circle));
}

TEST(RecognitionContext, ExtraTypesAreNotInherited)
{
    RecognitionContext c(160, ShapeTypeVector{Donut});
    // Extra types widen shouldRecognize but not isShapeAvailable.
    c.setExtraTypes({Ellipse});
    EXPECT_TRUE(c.shouldRecognize(Ellipse));
    EXPECT_FALSE(c.isShapeAvailable(Ellipse));
    const RecognitionContext copy(c);
    // Copy construction and assignment both drop the extra types, but keep the density and the
    // enabled types.
    EXPECT_FALSE(copy.shouldRecognize(Ellipse));
    EXPECT_FALSE(copy.isShapeAvailable(Ellipse));
    EXPECT_TRUE(copy.shouldRecognize(Donut));
    RecognitionContext assigned(10);
    assigned = c;
    EXPECT_FALSE(assigned.shouldRecognize(Ellipse));
    EXPECT_EQ(assigned.getPPI(), 160.0f);
}

TEST(RecognitionContext, EffectiveDensity)
{
    const float inf = std::numeric_limits<float>::infinity();
    // The context's rule keeps a negative density; the thresholds' rule does not.
    struct { float ppi; float effective; float threshold; } cases[] = {
        {0.0f, 160.0f, 160.0f}, {5e-7f, 160.0f, 160.0f}, {-5e-7f, 160.0f, 160.0f},
        {std::nanf(""), 160.0f, 160.0f}, {inf, 160.0f, 160.0f}, {-inf, 160.0f, 160.0f},
        {96.0f, 96.0f, 96.0f}, {1e-6f, 1e-6f, 1e-6f}, {-96.0f, -96.0f, 160.0f}, {-1e-6f, -1e-6f, 160.0f},
    };
    // Zero, values within 5e-7 of zero, NaN and both infinities fall back to 160 under both rules,
    // while 1e-6 is kept.
    for (const auto& c : cases) {
        EXPECT_EQ(effectivePPI(c.ppi), c.effective) << c.ppi;
        EXPECT_EQ(thresholdPPI(c.ppi), c.threshold) << c.ppi;
    }
    // getEffectivePPI applies the context's rule to the context's own density.
    EXPECT_EQ(RecognitionContext(0).getEffectivePPI(), 160.0f);
}

TEST(RecognitionResult, HoldsCandidatesAndIndexes)
{
    const RecognitionResult empty;
    EXPECT_TRUE(empty.getShapeInfos().empty());
    RecognitionResult r(ShapeInfoVector{ShapeInfo(Line, PointFVector{PointF(0, 0), PointF(1, 1)})}, SizeTVector{2, 3});
    ASSERT_EQ(r.getShapeInfos().size(), 1u);
    EXPECT_EQ(r.getIndexesOfGestures()[1], 3u);
    // getShapeInfos returns a mutable reference, so clearing it empties the stored candidates.
    r.getShapeInfos().clear();
    EXPECT_TRUE(r.getShapeInfos().empty());
}

TEST(ConnectorInfo, ConstructorsAndDeepCopies)
{
    const ConnectorInfo none;
    // A default ConnectorInfo has type 0 and no bend points. Two points alone give type 1 with an
    // end type of 0.
    EXPECT_EQ(none.getConnectorType(), 0);
    EXPECT_TRUE(none.getBendPoints().empty());
    const ConnectorInfo straight(PointF(1, 2), PointF(3, 4));
    EXPECT_EQ(straight.getConnectorType(), 1);
    EXPECT_EQ(straight.getEndPointType(), 0);
    const ConnectorInfo arrows(PointF(1, 2), PointF(3, 4), 1, 2);
    EXPECT_EQ(arrows.getConnectorType(), 1);
    EXPECT_EQ(arrows.getBeginPointType(), 1);
    EXPECT_EQ(arrows.getEndPointType(), 2);

    // The arguments are the connector type, the begin and end points, the begin and end point
    // types, and then the bend points.
    ConnectorInfo elbow(2, PointF(0, 0), PointF(5, 5), 0, 1, {PointF(0, 5)});
    // The copy owns its own ends and bend points, so changing it leaves elbow intact.
    ConnectorInfo copy(elbow);
    copy.setBendPoints({PointF(5, 0)});
    copy.setBeginPoint(PointF(9, 9));
    EXPECT_TRUE(elbow.getBendPoints()[0].compare(PointF(0, 5)));
    EXPECT_TRUE(elbow.getBeginPoint().compare(PointF(0, 0)));
    ConnectorRecognitionResult result(elbow, SizeTVector{0});
    // The result holds its own copy, so setting its end type leaves elbow's end type at 1.
    result.getConnectorInfo().setEndPointType(2);
    EXPECT_EQ(elbow.getEndPointType(), 1);
    EXPECT_EQ(result.getConnectorInfo().getConnectorType(), 2);
}

TEST(ConnectorInfo, RemoveBendPoint)
{
    const PointF a(1, 1), b(2, 2), c(3, 3);
    ConnectorInfo info(2, PointF(), PointF(), 0, 0, {a, b, c});
    // Removing index 0 shifts b and c down by one place.
    info.removeBendPoint(0);
    ASSERT_EQ(info.getBendPoints().size(), 2u);
    EXPECT_TRUE(info.getBendPoints()[0].compare(b));
    EXPECT_TRUE(info.getBendPoints()[1].compare(c));
    info.removeBendPoint(5);  // out of range: nothing changes
    EXPECT_EQ(info.getBendPoints().size(), 2u);
}
