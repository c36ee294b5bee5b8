/*
 * Checks addRecognizedShape, which turns one recognized ShapeInfo into a scene object in a full or
 * a restricted form. A table gives, for each shape type and point list, the description of the
 * object each form adds, or nothing. A second test reads back which recognized points become a
 * connector's begin, end and bend points, and that a null style keeps the default one. Objects are
 * read back through describe and asConnector from the test fixtures.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "SceneFixtures.h"
#include "SceneObjectsDescription.h"
#include "beautifier/DowncasterVisitor.h"
#include "beautifier/SceneAddingRule.h"
#include "beautifier/SceneObjectConnectorImpl.h"
#include "support/GeometryMatchers.h"

using namespace Vek;
using namespace Vek::Beautifier;
using namespace Vek::Recognition;
using Vek::Testing::PointNear;
using Vek::Testing::PointsNear;
using Vek::Testing::describe;
using Vek::Testing::styleOf;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Four points with two inner ones, so a Line built from them has bends at P1 and P2 and ends at
// P3.
const PointFVector kFour = {PointF(0, 0), PointF(10, 5), PointF(20, 0), PointF(30, 5)};
// Six points for the double arrow; the connector test expects its end at kSix[3], (40, 0).
const PointFVector kSix = {PointF(0, 0), PointF(10, 5), PointF(10, -5), PointF(40, 0), PointF(30, 5), PointF(30, -5)};

struct RuleRow {
    ShapeType type;
    PointFVector points;
    std::string full;        // the object the full form adds ("" for nothing)
    std::string restricted;  // and the restricted form
};

TEST(SceneAddingRuleTest, EveryRowOfTheRuleInBothForms)
{
    // In this table the restricted form adds an object only for Polygon, Polyline, Rect, Circle
    // and Tick. A Line gets 0 bends from two points and 2 from four, so its bends are the points
    // between the first and the last.
    const RuleRow rows[] = {
        {Unknown, kFour, "", ""},
        {Recognition::Line, {PointF(0, 0), PointF(30, 5)}, "connector 1 heads 0/0 bends 0", ""},
        {Recognition::Line, kFour, "connector 1 heads 0/0 bends 2", ""},
        {Angle, {PointF(0, 0), PointF(10, 10), PointF(20, 0)}, "connector 2 heads 0/0 bends 1", ""},
        {LeftSquareBracket, kFour, "connector 2 heads 0/0 bends 2", ""},
        {Arc, Testing::layoutOf(Arc), "shape Arc", ""},
        {Elliptic_Arc, Testing::layoutOf(Elliptic_Arc), "shape Elliptic_Arc", ""},
        {Arrow, kFour, "connector 1 heads 1/0 bends 0", ""},
        {DoubleArrow, kSix, "connector 1 heads 1/1 bends 0", ""},
        {Radical, kFour, "polyline of 4", ""},
        {Sigma, kFour, "polyline of 4", ""},
        {Polygon, kFour, "polygon of 4", "polygon of 4"},
        {Polyline, kFour, "polyline of 4", "polyline of 4"},
        {Recognition::Rect, Testing::boxCorners(0, 0, 40, 20), "shape Rect", "shape Rect"},
        {Circle, Testing::boxCorners(0, 0, 20, 20), "shape Circle", "shape Circle"},
        {Tick, {PointF(0, 0), PointF(5, 5), PointF(20, -10)}, "shape Tick", "shape Tick"},
        // Too few points for the row's reading: nothing, rather than an index out of range.
        {Recognition::Line, {PointF(3, 3)}, "", ""},
        {Angle, {}, "", ""},
        {Arrow, {PointF(0, 0), PointF(10, 5), PointF(10, -5)}, "", ""},
        {DoubleArrow, {PointF(0, 0), PointF(10, 5), PointF(10, -5)}, "", ""},
    };
    // Every expected description ends in ", width 7", the first value given to the style here.
    const SceneStrokeStyle style = styleOf(7, 0xff00ff, 2);
    for (const RuleRow& row : rows) {
        // The name only labels failure messages, as the type name plus the point count, for
        // example "Line of 4".
        const std::string name = ShapeInfo::nameByType(row.type) + " of " + std::to_string(row.points.size());
        for (AddingForm form : {AddingForm::Full, AddingForm::Restricted}) {
            const std::string& expected = form == AddingForm::Full ? row.full : row.restricted;
            Scene scene;
            // The return value must be true exactly when the row expects an object. An empty
            // expectation also needs the scene to stay empty, so a false return may not leave a
            // partial object behind.
            const bool added = addRecognizedShape(scene, ShapeInfo(row.type, row.points), &style, form);
            EXPECT_EQ(added, !expected.empty()) << name;
            if (expected.empty())
                EXPECT_THAT(describe(scene), IsEmpty()) << name;
            else
                EXPECT_THAT(describe(scene), ElementsAre(expected + ", width 7")) << name;
        }
    }
}

SceneObjectConnectorImpl* connectorAt(const Scene& scene, size_t i)
{
    // at() throws on an index past the end, so a missing object fails the test instead of reading
    // past the vector.
    return asConnector(scene.getObjects().at(i).get());
}

TEST(SceneAddingRuleTest, ConnectorsTakeTheRecognizedPoints)
{
    Scene scene;
    ASSERT_TRUE(addRecognizedShape(scene, ShapeInfo(Recognition::Line, kFour), nullptr, AddingForm::Full));
    ASSERT_TRUE(addRecognizedShape(scene, ShapeInfo(Arrow, kFour), nullptr, AddingForm::Full));
    ASSERT_TRUE(addRecognizedShape(scene, ShapeInfo(DoubleArrow, kSix), nullptr, AddingForm::Full));
    const ConnectorInfo& line = connectorAt(scene, 0)->getConnectorInfo();
    EXPECT_THAT(line.getBeginPoint(), PointNear(kFour[0], 0.0));
    EXPECT_THAT(line.getEndPoint(), PointNear(kFour[3], 0.0));
    // The bends are the inner recognized points in drawing order, with nothing added or dropped.
    EXPECT_THAT(line.getBendPoints(), PointsNear(PointFVector{kFour[1], kFour[2]}, 0.0));
    // An arrow runs from its tip P[0] to P[3].
    const ConnectorInfo& arrow = connectorAt(scene, 1)->getConnectorInfo();
    EXPECT_THAT(arrow.getBeginPoint(), PointNear(kFour[0], 0.0));
    EXPECT_THAT(arrow.getEndPoint(), PointNear(kFour[3], 0.0));
    // Four points are given, yet the arrow keeps no bends; only P0 and P3 become its ends.
    EXPECT_THAT(arrow.getBendPoints(), IsEmpty());
    const ConnectorInfo& twoHeads = connectorAt(scene, 2)->getConnectorInfo();
    EXPECT_THAT(twoHeads.getEndPoint(), PointNear(kSix[3], 0.0));
    // Without a style the object keeps the default one.
    EXPECT_EQ(scene.getChildAtIndex(0)->getStrokeStyle().getWidth(), 0);
}

} // namespace
