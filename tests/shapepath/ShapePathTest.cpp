/*
 * Tests PathSegment and ShapePath. PathSegment defaults to a move to the origin and compares its
 * type and numbers bit for bit. ShapePath builds its properties through the factory, so types
 * without an entry collapse to type 0 with no properties. compare checks type, segments, angle and
 * connector end types. Copies share one properties object, and swap exchanges those handles.
 */
#include "shapepath/ShapePath.h"

#include <gtest/gtest.h>

#include "shapepath/ShapePathType.h"

namespace Vek {
namespace Recognition {
namespace {

typedef PathSegment S;

const PathSegmentVector TRIANGLE = {S(S::TYPE_MOVETO, 0, 0), S(S::TYPE_LINETO, 40, 0), S(S::TYPE_LINETO, 20, 30),
                                    S(S::TYPE_CLOSE, 0, 0)};

TEST(PathSegmentTest, DefaultIsAMoveToTheOriginAndCompareIsBitwise)
{
    const PathSegment s;
    EXPECT_EQ(s.type, S::TYPE_MOVETO);
    EXPECT_TRUE(s.compare(S(S::TYPE_MOVETO, 0, 0, 0, 0, 0, 0)));
    // -0.0 equals 0 as a float but differs bit for bit, so compare rejects it.
    EXPECT_FALSE(s.compare(S(S::TYPE_MOVETO, -0.0f, 0)));
    EXPECT_FALSE(s.compare(S(S::TYPE_LINETO, 0, 0)));
    EXPECT_FALSE(S(S::TYPE_ARCTO, 0, 0, 0, 0, 0, 360).compare(S(S::TYPE_ARCTO, 0, 0, 0, 0, 0, 359.99f)));
    const float nan = std::nanf("");
    // Two NaNs with the same bits compare equal, unlike with ==.
    EXPECT_TRUE(S(S::TYPE_LINETO, nan, 1).compare(S(S::TYPE_LINETO, nan, 1)));
}

TEST(ShapePathTest, TypeNames)
{
    EXPECT_EQ(ShapePath().getTypeString(), "Unknown");
    EXPECT_EQ(shapePathTypeName(PATH_RECTANGLE), "Rectangle");
    EXPECT_EQ(shapePathTypeName(PATH_FLOWCHART_STORED_DATA), "Flowchart_StoredData");
    EXPECT_EQ(shapePathTypeName(PATH_CONNECTOR_CURVED), "Connector_Curved");
    // Numbers with no name give an empty string rather than a fallback.
    EXPECT_EQ(shapePathTypeName(44), "");
    EXPECT_EQ(shapePathTypeName(-1), "");
    EXPECT_EQ(ShapePath(44, TRIANGLE, 1, 0).getTypeString(), "");
}

TEST(ShapePathTest, DefaultPathIsEmptyAndComparesWithNothing)
{
    const ShapePath p;
    EXPECT_EQ(p.getType(), 0);
    EXPECT_TRUE(p.getPathSegments().empty());
    EXPECT_EQ(p.getAngleOfShape(), 0.0f);
    EXPECT_EQ(p.getBounds().right, 0.0f);
    EXPECT_EQ(p.getBeginPointType(), 0);
    // A default path compares false even with itself.
    EXPECT_FALSE(p.compare(p));
    EXPECT_FALSE(ShapePath(PATH_TRIANGLE, TRIANGLE, 0.0f).compare(p));
}

TEST(ShapePathTest, TypesWithoutAFactoryEntryGetNoProperties)
{
    for (int type : {41, 42, 43, 44, -3}) {
        // The factory gives nothing for these types, so the path falls back to type 0 without
        // properties.
        const ShapePath p(type, TRIANGLE, 30.0f);
        EXPECT_EQ(p.getType(), 0) << type;
        EXPECT_FALSE(p.getProperties()) << type;
    }
    EXPECT_TRUE(ShapePath(PATH_FLOWCHART_TERMINATOR, TRIANGLE, 0.0f).getProperties());
}

TEST(ShapePathTest, CompareLooksAtTypeSegmentsAngleAndEnds)
{
    const ShapePath a(PATH_TRIANGLE, TRIANGLE, 30.0f);
    EXPECT_TRUE(a.compare(ShapePath(PATH_TRIANGLE, TRIANGLE, 30.0f)));
    EXPECT_FALSE(a.compare(ShapePath(PATH_TRIANGLE, TRIANGLE, 40.0f)));
    EXPECT_FALSE(a.compare(ShapePath(PATH_QUADRILATERAL, TRIANGLE, 30.0f)));
    PathSegmentVector shorter(TRIANGLE.begin(), TRIANGLE.end() - 1);
    EXPECT_FALSE(a.compare(ShapePath(PATH_TRIANGLE, shorter, 30.0f)));
    // The four-argument form takes begin and end point types instead of an angle and leaves the
    // angle at 0.
    const ShapePath c(PATH_CONNECTOR_STRAIGHT, TRIANGLE, 1, 0);
    EXPECT_TRUE(c.compare(ShapePath(PATH_CONNECTOR_STRAIGHT, TRIANGLE, 1, 0)));
    EXPECT_FALSE(c.compare(ShapePath(PATH_CONNECTOR_STRAIGHT, TRIANGLE, 0, 0)));
    EXPECT_FALSE(c.compare(ShapePath(PATH_CONNECTOR_STRAIGHT, TRIANGLE, 1, 1)));
}

TEST(ShapePathTest, CopiesShareTheirPropertiesAndSwapExchangesHandles)
{
    ShapePath a(PATH_TRIANGLE, TRIANGLE, 30.0f);
    ShapePath b(a);
    // Both copies hold the same properties pointer, so no new object is made.
    EXPECT_EQ(a.getProperties(), b.getProperties());
    ShapePath c;
    c.swap(a);
    EXPECT_EQ(a.getType(), 0);
    EXPECT_EQ(c.getType(), PATH_TRIANGLE);
    EXPECT_EQ(c.getAngleOfShape(), 30.0f);
}

TEST(ShapePathTest, BoundsAndConnectorConstructor)
{
    const ShapePath a(PATH_TRIANGLE, TRIANGLE, 0.0f);
    EXPECT_EQ(a.getBounds().right, 40.0f);
    EXPECT_EQ(a.getBounds().bottom, 30.0f);
    const ShapePath c(PATH_CONNECTOR_ELBOW, TRIANGLE, 1, 0);
    EXPECT_EQ(c.getAngleOfShape(), 0.0f);
    EXPECT_EQ(c.getBeginPointType(), 1);
    EXPECT_EQ(c.getEndPointType(), 0);
    EXPECT_EQ(c.getTypeString(), "Connector_Elbow");
}

} // namespace
} // namespace Recognition
} // namespace Vek
