/*
 * Tests the scene object implementations behind Scene. Outlines are cached per object and rebuilt
 * only after invalidateOutline, while vertex and middle-point anchors are read from the current
 * data on each call. The as* helpers reach the concrete polyline, polygon, shape and connector
 * objects so their mutable data can be changed in place. Anchor counts per kind, the invalid point
 * past the last anchor, and parent and child links held as weak pointers are also checked.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "beautifier/DowncasterVisitor.h"
#include "beautifier/Scene.h"
#include "beautifier/SceneObjectConnectorImpl.h"
#include "beautifier/SceneObjectPolygonImpl.h"
#include "beautifier/SceneObjectPolylineImpl.h"
#include "beautifier/SceneObjectShapeImpl.h"
#include "support/GeometryMatchers.h"

using namespace Vek;
using namespace Vek::Beautifier;
using Vek::Recognition::ConnectorInfo;
using Vek::Recognition::ShapeInfo;
using Vek::Testing::LineNear;
using Vek::Testing::PointNear;

namespace {

const PointFVector kSquare{PointF(0, 0), PointF(10, 0), PointF(10, 10), PointF(0, 10)};

TEST(SceneObjectImplTest, OutlineIsCachedUntilInvalidated)
{
    Scene scene;
    scene.addPolylineObject(kSquare);
    SceneObjectPolylineImpl* polyline = asPolyline(scene.getObjects()[0].get());
    ASSERT_NE(polyline, nullptr);

    // The address is kept to prove later calls return the same cached vector.
    const OutlinePrimitiveVector* first = &polyline->getOutline();
    ASSERT_EQ(first->size(), 3u);
    EXPECT_THAT(first->back().getLine(), LineNear(LineF(PointF(10, 10), PointF(0, 10)), 0.0));

    // A change without invalidation leaves the cached outline in place.
    polyline->getMutableData().push_back(PointF(-5, 5));
    // Editing the data through getMutableData does not rebuild the outline: still three segments,
    // at the same address.
    EXPECT_EQ(polyline->getOutline().size(), 3u);
    EXPECT_EQ(&polyline->getOutline(), first);

    // After invalidation the outline is rebuilt from the current data, adding the segment from (0,
    // 10) to (-5, 5).
    polyline->invalidateOutline();
    ASSERT_EQ(polyline->getOutline().size(), 4u);
    EXPECT_THAT(polyline->getOutline().back().getLine(), LineNear(LineF(PointF(0, 10), PointF(-5, 5)), 0.0));
}

// Anchors read the current data, without any cache.
TEST(SceneObjectImplTest, AnchorsFollowTheData)
{
    Scene scene;
    scene.addShapeObject(ShapeInfo(Recognition::Rect, kSquare));
    scene.addPolygonObject(kSquare);
    scene.addConnectorObject(ConnectorInfo(PointF(0, 0), PointF(20, 0)));
    SceneObjectShapeImpl* shape = asShape(scene.getObjects()[0].get());
    SceneObjectPolygonImpl* polygon = asPolygon(scene.getObjects()[1].get());
    SceneObjectConnectorImpl* connector = asConnector(scene.getObjects()[2].get());
    ASSERT_TRUE(shape && polygon && connector);

    // Moving recognized point 1 to (30, 0) moves vertex 1 at once, and middle point 0 becomes the
    // midpoint of (0, 0) and (30, 0), that is (15, 0).
    shape->getMutableData().getRecognizedPointsByRef()[1] = PointF(30, 0);
    EXPECT_THAT(shape->getVertex(1), PointNear(PointF(30, 0), 0.0));
    EXPECT_THAT(shape->getMiddlePoint(0), PointNear(PointF(15, 0), 0.0));

    // Dropping (0, 10) leaves three corners, still closed, so middle point 2 lies between (10, 10)
    // and (0, 0) at (5, 5).
    polygon->getMutableData().pop_back();
    EXPECT_EQ(polygon->getVertexCount(), 3u);
    EXPECT_EQ(polygon->getMiddlePointCount(), 3u);
    EXPECT_THAT(polygon->getMiddlePoint(2), PointNear(PointF(5, 5), 0.0));

    // The bend becomes vertex 1 between begin and end, and middle point 1 is the midpoint of (10,
    // 10) and (20, 0), that is (15, 5).
    connector->getMutableData().setBendPoints({PointF(10, 10)});
    EXPECT_EQ(connector->getVertexCount(), 3u);
    EXPECT_THAT(connector->getVertex(1), PointNear(PointF(10, 10), 0.0));
    EXPECT_THAT(connector->getMiddlePoint(1), PointNear(PointF(15, 5), 0.0));
}

// Anchor counts of each kind, and the infinite point past the last anchor.
TEST(SceneObjectImplTest, AnchorCountsOfEachKind)
{
    Scene scene;
    scene.addShapeObject(ShapeInfo(Recognition::Rect, kSquare));
    scene.addPolylineObject(kSquare);
    scene.addPolygonObject(kSquare);
    scene.addConnectorObject(ConnectorInfo(ConnectorInfo::CONNECTOR_ELBOW, PointF(0, 0), PointF(20, 20), 0, 0,
                                           {PointF(20, 0)}));
    scene.addPolylineObject({});
    scene.addPolygonObject({});
    struct Expected {
        size_t vertices, middles, outline;
    } expected[] = {{4, 4, 4}, {4, 3, 3}, {4, 4, 4}, {3, 2, 2}, {0, 0, 0}, {0, 0, 0}};
    const SceneObjectImplPtrVector& objects = scene.getObjects();
    for (size_t i = 0; i < objects.size(); ++i) {
        SceneObjectImpl& object = *objects[i];
        EXPECT_EQ(object.getVertexCount(), expected[i].vertices) << "object " << i;
        EXPECT_EQ(object.getMiddlePointCount(), expected[i].middles) << "object " << i;
        EXPECT_EQ(object.getOutline().size(), expected[i].outline) << "object " << i;
        // An index equal to the count returns a point whose isValid is false instead of failing.
        EXPECT_FALSE(object.getVertex(object.getVertexCount()).isValid()) << "object " << i;
        EXPECT_FALSE(object.getMiddlePoint(object.getMiddlePointCount()).isValid()) << "object " << i;
    }
}

TEST(SceneObjectImplTest, ParentAndChildrenLinks)
{
    Scene scene;
    scene.addShapeObject(ShapeInfo(Recognition::Rect, kSquare));
    scene.addShapeObject(ShapeInfo(Recognition::Rect, kSquare));
    scene.addShapeObject(ShapeInfo(Recognition::Rect, kSquare));
    const SceneObjectImplPtrVector& objects = scene.getObjects();
    for (const SceneObjectImplPtr& object : objects) {
        EXPECT_FALSE(object->getParent().lock());
        EXPECT_TRUE(object->getChildren().empty());
    }
    // Parent and child links are set by separate calls, so both sides are written here explicitly.
    objects[1]->setParent(objects[0]);
    objects[2]->setParent(objects[0]);
    objects[0]->addChild(objects[1]);
    objects[0]->addChild(objects[2]);
    EXPECT_EQ(objects[1]->getParent().lock(), objects[0]);
    ASSERT_EQ(objects[0]->getChildren().size(), 2u);
    EXPECT_EQ(objects[0]->getChildren()[1].lock(), objects[2]);
    // A visitor that holds only a reference can still hand out a link.
    EXPECT_EQ(objects[2]->weak_from_this().lock(), objects[2]);

    // An empty list clears the children, and a default weak pointer clears the parent.
    objects[0]->setChildren({});
    EXPECT_TRUE(objects[0]->getChildren().empty());
    objects[1]->setParent(SceneObjectImplWeakPtr());
    EXPECT_FALSE(objects[1]->getParent().lock());
}

} // namespace
