/*
 * Checks the point rules of ShapeStandardize, which rewrite a shape's recognized points in place
 * and return whether they acted. standardizeShapePoints picks the rule by type and returns false
 * without touching lists that are too short or of other types. The ShapeStandardize visitor, run
 * over a Scene, reaches only shapes whose ShapeInfo keeps points. The four types tested keep none
 * unless the host sets their properties by hand. When points change, the outline built before is
 * dropped, so getOutline rebuilds it from the new points.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "SceneFixtures.h"
#include "beautifier/DowncasterVisitor.h"
#include "beautifier/Scene.h"
#include "beautifier/SceneObjectShapeImpl.h"
#include "beautifier/ShapeStandardize.h"
#include "geometry/ShapeInfo.h"
#include "recognition/properties/PropertiesRegistry.h"
#include "support/GeometryMatchers.h"

using namespace Vek;
using namespace Vek::Beautifier;
using namespace Vek::Recognition;
using Vek::Testing::boxCorners;
using Vek::Testing::joined;
using Vek::Testing::layoutOf;
using Vek::Testing::PointNear;
using Vek::Testing::PointsNear;

namespace {

// Cosine of the angle at corner i between its previous neighbour (i + 3) % 4 and its next
// neighbour (i + 1) % 4; for i = 0 that is p[3] and p[1]. Zero means a right angle.
double cornerCosine(const PointFVector& p, size_t i)
{
    const PointF u = p[(i + 3) % 4] - p[i];
    const PointF v = p[(i + 1) % 4] - p[i];
    return u.dot(v) / (std::hypot(u.x, u.y) * std::hypot(v.x, v.y));
}

TEST(ShapeStandardizeTest, PredefinedProcessBarsAtAnEighthOfTheWidth)
{
    // Box from its bottom-left corner up, along the top and down; bars drawn at x = 12 and 65.
    PointFVector p{PointF(0, 50), PointF(0, 0),  PointF(80, 0),  PointF(80, 50),
                   PointF(12, 0), PointF(13, 50), PointF(65, 0), PointF(64, 50)};
    // The bars are set an eighth of the width of 80 in from each side: x = 10 and 80 − 10 = 70,
    // with both ends of a bar at the same x.
    ASSERT_TRUE(standardizePredefinedProcess(p));
    EXPECT_THAT(p, PointsNear(PointFVector{PointF(0, 50), PointF(0, 0), PointF(80, 0), PointF(80, 50), PointF(10, 0),
                                           PointF(10, 50), PointF(70, 0), PointF(70, 50)},
                              1e-5));
}

TEST(ShapeStandardizeTest, WaveSidesBecomeMirrorImages)
{
    PointFVector p = layoutOf(Wave);
    // After moving one control point, p[5] and p[6] come out as p[1] and p[2] reflected through
    // the origin: (−10.5, −20.5) becomes (10.5, 20.5).
    p[1] = PointF(-12, -22);
    ASSERT_TRUE(standardizeWave(p));
    EXPECT_THAT(p[1], PointNear(PointF(-10.5f, -20.5f), 1e-5));
    EXPECT_THAT(p[2], PointNear(PointF(10.5f, 0.5f), 1e-5));
    EXPECT_THAT(p[5], PointNear(PointF(10.5f, 20.5f), 1e-5));
    EXPECT_THAT(p[6], PointNear(PointF(-10.5f, -0.5f), 1e-5));
    // The ends stay.
    for (size_t i : {0u, 3u, 4u, 7u})
        EXPECT_THAT(p[i], PointNear(layoutOf(Wave)[i], 0)) << i;
}

TEST(ShapeStandardizeTest, DocumentKeepsItsDeeperBulgeWhereItWasDrawn)
{
    // Straight side along y = −20, the wavy side 40 above it; T = (0, −20), D = (0, 40).
    const float crest = -20 + 40 * 1.1859013f, trough = -20 + 40 * 0.85871506f;
    struct Case {
        const char* name;
        PointF p1, p2;
        PointFVector expected;
    } cases[] = {
        {"P1 farther", PointF(-10, 30), PointF(10, 10),
         {PointF(-30, 20), PointF(0, crest), PointF(0, trough), PointF(30, trough), PointF(30, -20), PointF(-30, -20)}},
        {"P2 farther", PointF(-10, 10), PointF(10, 30),
         {PointF(-30, trough), PointF(0, trough), PointF(0, crest), PointF(30, 20), PointF(30, -20), PointF(-30, -20)}},
    };
    // The control point drawn farther from the straight side gets the crest, and the end on that
    // side keeps y = 20; the other side's end and controls drop to the trough.
    for (const Case& c : cases) {
        PointFVector p = layoutOf(FlowchartDocument);
        p[1] = c.p1;
        p[2] = c.p2;
        ASSERT_TRUE(standardizeDocument(p));
        EXPECT_THAT(p, PointsNear(c.expected, 1e-4)) << c.name;
    }
    // A straight side of no length has no side to measure from: the second branch, no NaN.
    PointFVector flat{PointF(0, 10), PointF(1, 12), PointF(2, 11), PointF(3, 10), PointF(5, 0), PointF(5, 0)};
    ASSERT_TRUE(standardizeDocument(flat));
    EXPECT_THAT(flat, Vek::Testing::AllPointsFinite());
}

TEST(ShapeStandardizeTest, CubeFrontFaceBecomesARectangle)
{
    // A slightly skewed front face; afterwards all four corners are right angles, and the back
    // point p[4] is untouched.
    PointFVector p{PointF(0, 10), PointF(0, 0), PointF(10, 0.5f), PointF(10.5f, 10), PointF(4, -4)};
    ASSERT_TRUE(standardizeCube(p));
    for (size_t i = 0; i < 4; ++i)
        EXPECT_NEAR(cornerCosine(p, i), 0, 1e-5) << "corner " << i;
    EXPECT_THAT(p[4], PointNear(PointF(4, -4), 0));
}

TEST(ShapeStandardizeTest, ShortListsAndOtherTypesAreLeftAlone)
{
    struct Case {
        ShapeType type;
        size_t count;
    } cases[] = {{Cube, 3}, {FlowchartPredefinedProcess, 7}, {Wave, 7}, {FlowchartDocument, 5}, {Recognition::Rect, 4}, {Wave, 0}};
    for (const Case& c : cases) {
        PointFVector p;
        for (size_t i = 0; i < c.count; ++i)
            p.push_back(PointF(float(i * 7 % 5), float(i * 3)));
        const PointFVector before = p;
        // A false return must mean the list is unchanged, checked with zero tolerance.
        EXPECT_FALSE(standardizeShapePoints(c.type, p)) << ShapeInfo::nameByType(c.type);
        EXPECT_THAT(p, PointsNear(before, 0)) << ShapeInfo::nameByType(c.type);
    }
}

TEST(ShapeStandardizeTest, SceneShapesOfTheseTypesHaveNoPointsAndStay)
{
    // The four types have no properties, so their ShapeInfo keeps no points at all.
    Scene scene;
    for (ShapeType type : {Cube, FlowchartPredefinedProcess, Wave, FlowchartDocument})
        scene.addShapeObject(ShapeInfo(type, layoutOf(type)));
    const ShapeInfo rect(Recognition::Rect, boxCorners(0, 0, 40, 20));
    scene.addShapeObject(rect);
    ShapeStandardize standardize;
    for (const SceneObjectImplPtr& object : scene.getObjects())
        object->accept(standardize);
    // None of the four shapes holds points, so the visitor had nothing to rewrite.
    for (size_t i = 0; i < 4; ++i) {
        const ShapeInfo& shape = asShape(scene.getObjects()[i].get())->getShapeInfo();
        EXPECT_TRUE(shape.getRecognizedPoints().empty()) << shape.getShapeType();
    }
    // The rectangle still shares the caller's properties: nothing rebuilt it.
    EXPECT_EQ(asShape(scene.getObjects()[4].get())->getShapeInfo().getProperties(), rect.getProperties());
}

TEST(ShapeStandardizeTest, HandGivenPropertiesTakeTheNewPoints)
{
    // A host may hand a wave properties of its own; the rule then reaches its points.
    PointFVector drawn = layoutOf(Wave);
    drawn[1] = PointF(-12, -22);
    // The relevance 0.75 and the type Wave must survive the rewrite; only the points change.
    ShapeInfo wave(Wave, drawn, 0.75f);
    // Polyline properties over the drawn points give this wave points that the visitor can reach.
    wave.setProperties(makeProperties(Polyline, drawn));
    Scene scene;
    scene.addShapeObject(wave);
    SceneObjectShapeImpl* object = asShape(scene.getObjects()[0].get());
    // Building the outline first caches it from the drawn points; the last check shows it was
    // rebuilt from the standardized ones.
    object->getOutline();
    ShapeStandardize standardize;
    object->accept(standardize);
    const ShapeInfo& shape = object->getShapeInfo();
    EXPECT_EQ(shape.getShapeType(), Wave);
    EXPECT_FLOAT_EQ(shape.getRelevance(), 0.75f);
    EXPECT_THAT(shape.getRecognizedPoints()[1], PointNear(PointF(-10.5f, -20.5f), 1e-5));
    // The outline built before the change was dropped.
    EXPECT_THAT(object->getOutline().front().getCurve().c1, PointNear(PointF(-10.5f, -20.5f), 1e-5));
}

} // namespace
