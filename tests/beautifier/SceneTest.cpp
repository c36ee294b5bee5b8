/*
 * Checks Scene as the owner of its objects. The add methods for shapes, polylines, polygons and
 * connectors number objects from one in the order added, and return a pointer to the new object.
 * They copy the style, points and connector data given to them, while the stored ShapeInfo shares
 * its properties with the caller's. Lookup by index throws std::out_of_range from the child count
 * upward. accept dispatches on the object's kind for both visitor interfaces, the asShape-style
 * casts give null for other kinds, and destroying the scene frees every object because parent and
 * child links do not own.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "SceneFixtures.h"
#include "beautifier/DowncasterVisitor.h"
#include "beautifier/Scene.h"
#include "beautifier/SceneObjectConnectorImpl.h"
#include "beautifier/SceneObjectImplVisitor.h"
#include "beautifier/SceneObjectPolygonImpl.h"
#include "beautifier/SceneObjectPolylineImpl.h"
#include "beautifier/SceneObjectShapeImpl.h"
#include "beautifier/SceneObjectVisitor.h"
#include "support/GeometryMatchers.h"

using namespace Vek;
using namespace Vek::Beautifier;
using Vek::Recognition::ConnectorInfo;
using Vek::Recognition::ShapeInfo;
using Vek::Testing::PointNear;
using Vek::Testing::PointsNear;

namespace {

const PointFVector kTriangle{PointF(0, 0), PointF(10, 0), PointF(5, 8)};

// Writes down every visit it gets.
class RecordingVisitor : public SceneObjectVisitor {
public:
    void visit(SceneObjectShape& object) override { record("shape", object); }
    void visit(SceneObjectPolyline& object) override { record("polyline", object); }
    void visit(SceneObjectPolygon& object) override { record("polygon", object); }
    void visit(SceneObjectConnector& object) override { record("connector", object); }

    // One entry is added to each list for every visit, so a test can check both the overload
    // chosen and the object passed.
    std::vector<std::string> calls;
    std::vector<const SceneObject*> objects;

private:
    void record(const char* kind, SceneObject& object)
    {
        calls.push_back(kind);
        objects.push_back(&object);
    }
};

// Records only the kind, since for Impl visits only the choice of overload is checked.
class RecordingImplVisitor : public SceneObjectImplVisitor {
public:
    void visit(SceneObjectShapeImpl&) override { calls.push_back("shape"); }
    void visit(SceneObjectPolylineImpl&) override { calls.push_back("polyline"); }
    void visit(SceneObjectPolygonImpl&) override { calls.push_back("polygon"); }
    void visit(SceneObjectConnectorImpl&) override { calls.push_back("connector"); }
    std::vector<std::string> calls;
};

// One object of each kind, in the order shape, polyline, polygon, connector.
void fillWithEachKind(Scene& scene)
{
    scene.addShapeObject(ShapeInfo(Recognition::Triangle, kTriangle));
    scene.addPolylineObject(kTriangle);
    scene.addPolygonObject(kTriangle);
    scene.addConnectorObject(ConnectorInfo(PointF(0, 0), PointF(50, 0)));
}

// Follows the order of fillWithEachKind, so kKinds[i] names the object at index i.
const char* const kKinds[] = {"shape", "polyline", "polygon", "connector"};

TEST(SceneTest, IdsCountFromOne)
{
    Scene scene;
    EXPECT_EQ(scene.getChildCount(), 0u);
    EXPECT_TRUE(scene.getObjects().empty());
    fillWithEachKind(scene);
    ASSERT_EQ(scene.getChildCount(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        // The id is the position plus one, so the first object added has id 1.
        EXPECT_EQ(scene.getObjects()[i]->getId(), i + 1) << kKinds[i];
        // getChildAtIndex returns the same object that the owning list holds.
        EXPECT_EQ(scene.getChildAtIndex(i), scene.getObjects()[i].get());
    }
}

TEST(SceneTest, AnIndexAtTheCountIsOutOfRange)
{
    Scene scene;
    // An empty scene has no valid index, not even 0.
    EXPECT_THROW(scene.getChildAtIndex(0), std::out_of_range);
    fillWithEachKind(scene);
    EXPECT_NO_THROW(scene.getChildAtIndex(3));
    // The count itself is the first bad index, and size_t(-1) checks that a wrapped negative index
    // is rejected too.
    EXPECT_THROW(scene.getChildAtIndex(scene.getChildCount()), std::out_of_range);
    EXPECT_THROW(scene.getChildAtIndex(size_t(-1)), std::out_of_range);
}

TEST(SceneTest, StyleIsCopiedOnceOrDefault)
{
    Scene scene;
    SceneStrokeStyle style = Testing::styleOf(4, 0x112233, 2);
    SceneObject* plain = scene.addPolylineObject(kTriangle);
    SceneObject* styled[] = {scene.addShapeObject(ShapeInfo(Recognition::Triangle, kTriangle), &style),
                             scene.addPolylineObject(kTriangle, &style), scene.addPolygonObject(kTriangle, &style),
                             scene.addConnectorObject(ConnectorInfo(), &style)};
    // Later changes of the caller's style do not reach the objects.
    style.setWidth(40);
    style.setColor(0);
    // Added without a style, the object keeps the all-zero default.
    EXPECT_EQ(plain->getStrokeStyle().getWidth(), 0);
    EXPECT_EQ(plain->getStrokeStyle().getColor(), 0);
    EXPECT_EQ(plain->getStrokeStyle().getPen(), 0);
    for (SceneObject* object : styled) {
        EXPECT_EQ(object->getStrokeStyle().getWidth(), 4);
        EXPECT_EQ(object->getStrokeStyle().getColor(), 0x112233);
        EXPECT_EQ(object->getStrokeStyle().getPen(), 2);
    }
    // Nor do changes to the style handed out.
    SceneStrokeStyle handedOut = plain->getStrokeStyle();
    handedOut.setWidth(9);
    EXPECT_EQ(plain->getStrokeStyle().getWidth(), 0);
}

TEST(SceneTest, AcceptCallsExactlyTheOverloadOfTheKind)
{
    Scene scene;
    fillWithEachKind(scene);
    for (size_t i = 0; i < scene.getChildCount(); ++i) {
        RecordingVisitor visitor;
        // A fresh visitor for each object, so each record must hold exactly one call.
        scene.getChildAtIndex(i)->accept(visitor);
        EXPECT_THAT(visitor.calls, ::testing::ElementsAre(kKinds[i]));
        ASSERT_EQ(visitor.objects.size(), 1u);
        // The visited reference is the scene's own object.
        EXPECT_EQ(dynamic_cast<const SceneObjectImpl*>(visitor.objects[0]), scene.getObjects()[i].get());

        RecordingImplVisitor implVisitor;
        // The same object must also pick the matching overload of the Impl visitor.
        scene.getObjects()[i]->accept(implVisitor);
        EXPECT_THAT(implVisitor.calls, ::testing::ElementsAre(kKinds[i]));
    }
}

TEST(SceneTest, ObjectsHoldCopiesOfTheirData)
{
    Scene scene;
    PointFVector points = kTriangle;
    ConnectorInfo connector(PointF(1, 1), PointF(9, 9));
    auto* polyline = dynamic_cast<SceneObjectPolyline*>(scene.addPolylineObject(points));
    auto* polygon = dynamic_cast<SceneObjectPolygon*>(scene.addPolygonObject(points));
    auto* link = dynamic_cast<SceneObjectConnector*>(scene.addConnectorObject(connector));
    ASSERT_TRUE(polyline && polygon && link);
    // Edits to the caller's points and connector after adding must not reach the scene's copies.
    points.push_back(PointF(7, 7));
    connector.setEndPoint(PointF(0, 0));
    EXPECT_THAT(polyline->getPoints(), PointsNear(kTriangle, 0.0));
    EXPECT_THAT(polygon->getPoints(), PointsNear(kTriangle, 0.0));
    EXPECT_THAT(link->getConnectorInfo().getEndPoint(), PointNear(PointF(9, 9), 0.0));
}

// The scene's ShapeInfo is a copy of the caller's and so shares its properties: an edit
// through the scene shows in the caller's copy, and the other way round.
TEST(SceneTest, ShapeObjectSharesPropertiesWithTheCallersShapeInfo)
{
    Scene scene;
    ShapeInfo caller(Recognition::Triangle, kTriangle);
    scene.addShapeObject(caller);
    SceneObjectShapeImpl* shape = asShape(scene.getObjects()[0].get());
    ASSERT_NE(shape, nullptr);

    shape->getMutableData().getRecognizedPointsByRef()[0] = PointF(-3, -4);
    EXPECT_THAT(caller.getRecognizedPoints()[0], PointNear(PointF(-3, -4), 0.0));

    caller.setRecognizedPoints({PointF(1, 1), PointF(2, 1), PointF(1, 2)});
    EXPECT_THAT(shape->getShapeInfo().getRecognizedPoints()[2], PointNear(PointF(1, 2), 0.0));
    // getShapeInfo and getMutableData return the same object.
    EXPECT_EQ(&shape->getShapeInfo(), &shape->getMutableData());
}

TEST(DowncasterVisitorTest, EachKindFindsOnlyItself)
{
    Scene scene;
    fillWithEachKind(scene);
    const SceneObjectImplPtrVector& objects = scene.getObjects();
    for (size_t i = 0; i < objects.size(); ++i) {
        SceneObjectImpl* object = objects[i].get();
        EXPECT_EQ(asShape(object) != nullptr, i == 0) << kKinds[i];
        EXPECT_EQ(asPolyline(object) != nullptr, i == 1) << kKinds[i];
        EXPECT_EQ(asPolygon(object) != nullptr, i == 2) << kKinds[i];
        EXPECT_EQ(asConnector(object) != nullptr, i == 3) << kKinds[i];
    }
    // The visitor-based casts agree with dynamic_cast, and null in gives null out.
    EXPECT_EQ(asShape(objects[0].get()), dynamic_cast<SceneObjectShapeImpl*>(objects[0].get()));
    EXPECT_EQ(asConnector(objects[3].get()), dynamic_cast<SceneObjectConnectorImpl*>(objects[3].get()));
    EXPECT_EQ(asShape(nullptr), nullptr);
    EXPECT_EQ(asConnector(nullptr), nullptr);

    // A DowncasterVisitor that has visited nothing holds four null pointers.
    DowncasterVisitor fresh;
    EXPECT_EQ(fresh.shape, nullptr);
    EXPECT_EQ(fresh.polyline, nullptr);
    EXPECT_EQ(fresh.polygon, nullptr);
    EXPECT_EQ(fresh.connector, nullptr);
}

TEST(SceneTest, DestroyingTheSceneReleasesEveryObject)
{
    // Weak pointers watch the objects without keeping them alive.
    std::vector<SceneObjectImplWeakPtr> watched;
    {
        Scene scene;
        fillWithEachKind(scene);
        // Parent and children links are weak: a cycle of them keeps nothing alive.
        const SceneObjectImplPtrVector& objects = scene.getObjects();
        objects[0]->addChild(objects[1]);
        objects[1]->setParent(objects[0]);
        objects[1]->addChild(objects[0]);
        objects[0]->setParent(objects[1]);
        // Only weak pointers leave the block, so each must have expired once the scene is gone.
        for (const SceneObjectImplPtr& object : objects)
            watched.push_back(object);
    }
    for (const SceneObjectImplWeakPtr& object : watched)
        EXPECT_TRUE(object.expired());
}

} // namespace
