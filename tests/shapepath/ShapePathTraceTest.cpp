/*
 * Tests the trace writers that log recognizer input and output. traceInput logs the density, then
 * each stroke's index and point count and each point as tab-separated values. traceOutput logs
 * each path's type and stroke indices, then per path the angle, the corners and pivots of the
 * rotated and normal bounding boxes, and one line per segment. Each segment line ends in a number
 * for its kind.
 */
#include "shapepath/ShapePathTrace.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "shapepath/LogCapture.h"
#include "shapepath/ShapePathType.h"

namespace Vek {
namespace Recognition {
namespace {

using ::testing::ElementsAre;
typedef PathSegment S;

TEST(ShapePathTraceTest, InputListsEveryStrokeAndPoint)
{
    Testing::LogCapture log;
    // An empty stroke still gets its count line but has no point lines.
    traceInput(160, {{PointF(1, 2), PointF(3.5f, -4)}, {}});
    EXPECT_THAT(log.lines(), ElementsAre("aaaaa PPI: 160.000000", "aaaaa inPath start", "aaaaa 0-th stroke 2",
                                         "aaaaa\t1.000000\t2.000000", "aaaaa\t3.500000\t-4.000000",
                                         "aaaaa 1-th stroke 0"));
}

TEST(ShapePathTraceTest, EveryCommandKindHasItsLine)
{
    // An unknown-type path is not rectified, so the commands stay as written.
    const ShapePath path(PATH_UNKNOWN,
                         {S(S::TYPE_MOVETO, 0, 0), S(S::TYPE_LINETO, 10, 0), S(S::TYPE_QUADTO, 10, 10, 0, 10),
                          S(S::TYPE_CUBICTO, 1, 2, 3, 4, 5, 6), S(S::TYPE_ARCTO, 0, 0, 10, 10, 90, -180),
                          S(S::TYPE_CLOSE, 0, 0), S(9, 1, 1)},
                         0.0f);
    Testing::LogCapture log;
    // The indices are logged in the order given, each followed by a comma and a space.
    traceOutput({path}, {{4, 2}});
    // The box from 0,0 to 10,10 and its centre pivot 5,5 take in the quad control and the arc box.
    // Kind numbers 1 to 6 follow move, line, quad, cubic, arc and close, and the close line leaves
    // its fields blank.
    EXPECT_THAT(log.lines(),
                ElementsAre("aaaaa outPath start", "aaaaa 0-th shape 0 Unknown", "aaaaa indices: 4, 2, ",
                            "aaaaa outPath size 1", "aaaaa recognized type: 0 Unknown",
                            "aaaaa recognized angle: 0.000000", "aaaaa rotated bounding box",
                            "aaaaa\t0.000000\t0.000000", "aaaaa\t10.000000\t0.000000", "aaaaa\t10.000000\t10.000000",
                            "aaaaa\t0.000000\t10.000000", "aaaaa rotated pivot", "aaaaa\t5.000000\t5.000000",
                            "aaaaa normal bounding box", "aaaaa\t0.000000\t0.000000", "aaaaa\t10.000000\t0.000000",
                            "aaaaa\t10.000000\t10.000000", "aaaaa\t0.000000\t10.000000", "aaaaa normal pivot",
                            "aaaaa\t5.000000\t5.000000", "aaaaa seg size 7", "aaaaa",
                            "aaaaa path # 0, seg # 0\t0.000000\t0.000000\t\t\t\t\t1",
                            "aaaaa path # 0, seg # 1\t10.000000\t0.000000\t\t\t\t\t2",
                            "aaaaa path # 0, seg # 2\t10.000000\t10.000000\t0.000000\t10.000000\t\t\t3",
                            "aaaaa path # 0, seg # 3\t1.000000\t2.000000\t3.000000\t4.000000\t5.000000\t6.000000\t4",
                            "aaaaa path # 0, seg # 4\t0.000000\t0.000000\t10.000000\t10.000000\t90.000000\t"
                            "-180.000000\t5",
                            "aaaaa path # 0, seg # 5\t\t\t\t\t\t\t6"));
}

} // namespace
} // namespace Recognition
} // namespace Vek
