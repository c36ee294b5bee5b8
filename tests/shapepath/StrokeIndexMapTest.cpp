#include "shapepath/StrokeIndexMap.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "shapepath/ShapePathSceneBeautifiedRecognizer.h"
#include "shapepath/ShapePathType.h"
#include "support/FigureGenerator.h"

namespace Vek {
namespace Recognition {
namespace {

using ::testing::IsEmpty;
typedef PathSegment S;

ShapePath somePath(float x)
{
    return ShapePath(PATH_TRIANGLE, {S(S::TYPE_MOVETO, x, 0), S(S::TYPE_LINETO, x + 10, 0), S(S::TYPE_LINETO, x, 9)},
                     0.0f);
}

TEST(StrokeIndexMapTest, LivePathsAnswerAndDroppedOnesLeave)
{
    StrokeIndexMap map;
    const ShapePath kept = somePath(0);
    map.add(kept, {2, 3});
    {
        const ShapePath gone = somePath(50);
        map.add(gone, {4});
        EXPECT_EQ(map.find(gone), (SizeTVector{4}));
    }
    EXPECT_EQ(map.size(), 2u);
    map.dropExpired();
    EXPECT_EQ(map.size(), 1u);
    EXPECT_EQ(map.find(kept), (SizeTVector{2, 3}));
    EXPECT_EQ(map.find(ShapePath(kept)), (SizeTVector{2, 3}));
    EXPECT_THAT(map.find(somePath(0)), IsEmpty());  // equal, but not the same path
    map.add(ShapePath(), {9});                      // nothing to key it by
    EXPECT_EQ(map.size(), 1u);
}

TEST(StrokeIndexMapTest, ExpiredEntryNeverAnswersForANewPath)
{
    StrokeIndexMap map;
    for (int i = 0; i < 100; ++i) {
        // Freed properties are often reused at the same address.
        map.add(somePath(float(i)), {size_t(i)});
        const ShapePath fresh = somePath(float(i));
        EXPECT_THAT(map.find(fresh), IsEmpty()) << i;
    }
}

// A recognizer kept for many calls holds entries only for the paths the caller still holds.
TEST(StrokeIndexMapTest, LongLivedRecognizerDoesNotGrow)
{
    ShapePathSceneBeautifiedRecognizer recognizer;
    Testing::FigureGenerator pen;
    const ShapePathVector held = recognizer.recognize({pen.rectangle(160, 100)});
    for (int call = 0; call < 20; ++call)
        recognizer.recognize({pen.rectangle(160, 100), pen.circle(50)});
    EXPECT_LE(recognizer.strokeIndexEntries(), 3u);
    EXPECT_EQ(recognizer.getIndexesOfStrokesForShapePath(held[0]), SizeTVector{0});
}

} // namespace
} // namespace Recognition
} // namespace Vek
