#include <gtest/gtest.h>

#include "SceneFixtures.h"
#include "beautifier/ShapeLayout.h"
#include "geometry/ShapeInfo.h"

using namespace Vek;
using namespace Vek::Beautifier;
using namespace Vek::Recognition;

namespace {

// The fewest points each type's rules read, a row just below and one at it; the most for
// the two types whose rules break with extra points.
TEST(ShapeLayoutTest, PointCountsJustInsideAndOutside)
{
    struct Case {
        ShapeType type;
        size_t points;
        bool fits;
    } cases[] = {
        {Ellipse, 3, false},  {Ellipse, 4, true},   {Ellipse, 40, true},
        {Moon, 5, false},     {Moon, 6, true},      {Arc, 2, false},
        {Arc, 3, true},       {SandGlass, 2, false}, {SandGlass, 3, true},
        {Pentagram, 4, false}, {Pentagram, 5, true}, {Cone, 6, false},
        {Cone, 7, true},      {Wave, 7, false},     {Wave, 8, true},
        {Donut, 7, false},    {Donut, 8, true},     {Donut, 9, false},
        {FlowchartTerminator, 5, false}, {FlowchartTerminator, 6, true}, {FlowchartTerminator, 7, false},
        {FlowchartStoredData, 7, false}, {Recognition::Rect, 0, true},   {Unknown, 0, true},
        {Polyline, 1, true},  {static_cast<ShapeType>(500), 0, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fitsShapeLayout(c.type, c.points), c.fits) << ShapeInfo::nameByType(c.type) << " with " << c.points;
}

// Every test layout fits its type, and one point less does not (Arc and SandGlass read one
// point less than they are given).
TEST(ShapeLayoutTest, EveryTestLayoutIsTheSmallestThatFits)
{
    for (const auto& entry : Testing::layouts()) {
        const size_t n = entry.second.size();
        const bool readsFewer = entry.first == Arc || entry.first == SandGlass;
        EXPECT_TRUE(fitsShapeLayout(entry.first, n)) << ShapeInfo::nameByType(entry.first);
        EXPECT_EQ(fitsShapeLayout(entry.first, n - 1), readsFewer) << ShapeInfo::nameByType(entry.first);
    }
}

} // namespace
