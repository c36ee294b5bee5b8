#include "shapepath/ShapePathSceneBeautifiedRecognizer.h"

#include <gtest/gtest.h>

#include "geometry/ShapeTypeSets.h"
#include "shapepath/ShapePathBuilderRegistry.h"

namespace Vek {
namespace Recognition {
namespace {

// Of the base list, only the types recognition may report reach a builder: the others are
// asked for but never come back.
TEST(ShapePathSceneBeautifiedRecognizerTest, OnlyTheAvailableBaseTypesCanBeReported)
{
    const std::set<ShapeType> neverReported = {Triangle, Star6, Quadrilateral, SnipCornerRectangle, Cube, Cylinder,
                                               Cylinder_Fusion, Wave, FlowchartPredefinedProcess,
                                               FlowchartTerminator, FlowchartStoredData, FlowchartDelay,
                                               FlowchartDocument};
    const std::set<ShapeType>& base = ShapePathSceneBeautifiedRecognizer::baseShapeTypes();
    EXPECT_EQ(base.size(), 50u);
    size_t reachable = 0;
    for (ShapeType t : base) {
        const bool available = availableShapeTypes().count(t) != 0;
        EXPECT_EQ(available, neverReported.count(t) == 0) << ShapeInfo::nameByType(t);
        EXPECT_TRUE(shapePathBuilderFor(t)) << ShapeInfo::nameByType(t);
        reachable += available ? 1 : 0;
    }
    EXPECT_EQ(reachable, 37u);
}

// The types recognition never reports have no properties either: their builders are
// reached only with point lists.
TEST(ShapePathSceneBeautifiedRecognizerTest, UnreportedSolidsAndFlowchartsHaveNoPoints)
{
    for (ShapeType t : {Cube, Cylinder, Cylinder_Fusion, Wave, Wave_Fusion, FlowchartPredefinedProcess,
                        FlowchartTerminator, FlowchartStoredData, FlowchartDelay, FlowchartDocument}) {
        EXPECT_TRUE(ShapeInfo(t, RectF(0, 0, 60, 40)).getRecognizedPoints().empty()) << ShapeInfo::nameByType(t);
        EXPECT_FALSE(buildShapePath(ShapeInfo(t, RectF(0, 0, 60, 40))).getProperties());
    }
}

TEST(ShapePathSceneBeautifiedRecognizerTest, BeautifiesWithAxesAligningStandardizingAndCircumscribing)
{
    EXPECT_EQ(ShapePathSceneBeautifiedRecognizer::BEAUTIFY_FLAGS, 29);
}

} // namespace
} // namespace Recognition
} // namespace Vek
