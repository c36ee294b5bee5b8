/*
 * Tests makeShapePathProperties, which picks a properties class by path type and then tidies the
 * segments and angle. The captured log shows the order of the tidying steps: adjustToAxis first,
 * then rectifyPoints, then rounding the angle to a whole degree. Line paths skip rectifying and
 * snapping, and unknown paths skip rectifying. Types without an entry give a null pointer, and NaN
 * or infinite angles and coordinates pass through untouched.
 */
#include "shapepath/ShapePathPropertiesFactory.h"

#include <typeinfo>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "shapepath/LogCapture.h"
#include "shapepath/PathPropertiesKinds.h"
#include "shapepath/ShapePathType.h"

namespace Vek {
namespace Recognition {
namespace {

using Testing::LogCapture;
typedef PathSegment S;

// A closed 100-by-50 box whose bottom-left x is 100.1 rather than 100. With tolerance 0.125 that x
// and the top-left x merge onto 100.05.
const PathSegmentVector BOX = {S(S::TYPE_MOVETO, 100.0f, 0), S(S::TYPE_LINETO, 200, 0), S(S::TYPE_LINETO, 200, 50),
                               S(S::TYPE_LINETO, 100.1f, 50), S(S::TYPE_CLOSE, 0, 0)};

TEST(ShapePathPropertiesFactoryTest, EachTypeGetsItsClass)
{
    struct Case {
        int type;
        const std::type_info& kind;
    };
    // Type 0, rectangle and terminator have no class of their own and get the base
    // ShapePathProperties.
    const Case cases[] = {{0, typeid(ShapePathProperties)},
                          {PATH_LINE, typeid(ArrowPathProperties)},
                          {PATH_DOUBLE_ARROW, typeid(ArrowPathProperties)},
                          {PATH_RECTANGLE, typeid(ShapePathProperties)},
                          {PATH_MOON, typeid(MoonPathProperties)},
                          {PATH_RECT_CALLOUT, typeid(RectCalloutPathProperties)},
                          {PATH_OVAL_CALLOUT, typeid(OvalCalloutPathProperties)},
                          {PATH_WAVE, typeid(WavePathProperties)},
                          {PATH_FLOWCHART_DOCUMENT, typeid(FlowchartDocumentPathProperties)},
                          {PATH_FLOWCHART_STORED_DATA, typeid(FlowchartStoredDataPathProperties)},
                          {PATH_FLOWCHART_TERMINATOR, typeid(ShapePathProperties)}};
    for (const Case& c : cases) {
        const ShapePathPropertiesPtr p = makeShapePathProperties(c.type, BOX, 0.0f);
        ASSERT_TRUE(p) << c.type;
        const ShapePathProperties& made = *p;
        EXPECT_EQ(typeid(made), c.kind) << c.type;
    }
    // These types have no entry, so the factory returns a null pointer instead of a base object.
    for (int type : {41, 42, 43, 44, 1000, -1})
        EXPECT_FALSE(makeShapePathProperties(type, BOX, 0.0f)) << type;
}

TEST(ShapePathPropertiesFactoryTest, TidiesInOrderAxisRectifyRounding)
{
    LogCapture log;
    // At 44.95 the axis snap logs the same value before and after, so it leaves the angle alone.
    // Rounding then moves it to 45 because it is within 0.125 of a whole degree.
    const ShapePathPropertiesPtr p = makeShapePathProperties(PATH_RECTANGLE, BOX, 44.95f);
    EXPECT_EQ(p->getAngle(), 45.0f);
    EXPECT_FLOAT_EQ(p->getSegments()[0].x, 100.05f);
    // The lines logged by rectifyPoints in between depend on the points, so only the first three
    // lines and the last one are pinned.
    ASSERT_GE(log.lines().size(), 4u);
    EXPECT_EQ(log.lines()[0], "aaaaa ShapePathProperties::adjustToAxis before 44.950001");
    EXPECT_EQ(log.lines()[1], "aaaaa ShapePathProperties::adjustToAxis after 44.950001");
    EXPECT_EQ(log.lines()[2], "aaaaa ShapePathProperties::rectifyPoints start");
    EXPECT_EQ(log.lines().back(),
              "aaaaa rectify from 44.950001 to 45.000000 because the difference is less than 0.125000");
}

TEST(ShapePathPropertiesFactoryTest, CoordinatesMergeOnlyWithinAnEighthOfAUnit)
{
    // 0.1 apart merge onto their middle; 0.2 apart stay where they were drawn.
    const struct {
        float bottomLeft;
        float top, bottom;
    } cases[] = {{100.1f, 100.05f, 100.05f}, {100.2f, 100.0f, 100.2f}};
    for (const auto& c : cases) {
        PathSegmentVector box(BOX);
        box[3].x = c.bottomLeft;
        const ShapePathPropertiesPtr p = makeShapePathProperties(PATH_RECTANGLE, box, 0.0f);
        EXPECT_FLOAT_EQ(p->getSegments()[0].x, c.top) << c.bottomLeft;
        EXPECT_FLOAT_EQ(p->getSegments()[3].x, c.bottom) << c.bottomLeft;
    }
}

TEST(ShapePathPropertiesFactoryTest, LinePathIsNeitherRectifiedNorSnapped)
{
    const PathSegmentVector line = {S(S::TYPE_MOVETO, 0, 0), S(S::TYPE_LINETO, 0.1f, 100)};
    // On a rectangle, 10.5 degrees would snap to 0 and x 0.1 would merge with 0; on a line path
    // neither happens.
    const ShapePathPropertiesPtr p = makeShapePathProperties(PATH_LINE, line, 10.5f);
    EXPECT_EQ(p->getAngle(), 10.5f);
    EXPECT_EQ(p->getSegments()[1].x, 0.1f);
}

TEST(ShapePathPropertiesFactoryTest, UnknownPathSkipsRectifying)
{
    const ShapePathPropertiesPtr p = makeShapePathProperties(PATH_UNKNOWN, BOX, 0.0f);
    // The unknown type keeps 100.1 apart from 100 even though they are within the tolerance.
    EXPECT_EQ(p->getSegments()[3].x, 100.1f);
}

TEST(ShapePathPropertiesFactoryTest, BadAnglesAndCoordinatesAreLeftAlone)
{
    // A NaN angle, and one too large to round (4e9), are stored as given.
    const float nan = std::nanf("");
    const ShapePathPropertiesPtr p = makeShapePathProperties(PATH_RECTANGLE, BOX, nan);
    EXPECT_TRUE(std::isnan(p->getAngle()));
    const ShapePathPropertiesPtr huge = makeShapePathProperties(PATH_RECTANGLE, BOX, 4e9f);
    EXPECT_EQ(huge->getAngle(), 4e9f);
    PathSegmentVector bad = BOX;
    bad[1].x = nan;
    bad[2].x = std::numeric_limits<float>::infinity();
    // NaN and infinite x values stay in place, while the finite pair of 100 and 100.1 in the same
    // path still merges.
    const ShapePathPropertiesPtr b = makeShapePathProperties(PATH_RECTANGLE, bad, 0.0f);
    EXPECT_TRUE(std::isnan(b->getSegments()[1].x));
    EXPECT_EQ(b->getSegments()[2].x, std::numeric_limits<float>::infinity());
    EXPECT_FLOAT_EQ(b->getSegments()[0].x, 100.05f);
}

} // namespace
} // namespace Recognition
} // namespace Vek
