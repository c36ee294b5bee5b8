/*
 * Tests ShapeRecognizerExternal end to end. setPPI sets the density, recognize turns strokes into
 * ShapePaths, and getIndexesOfStrokesForShapePath maps a returned path back to the indices of the
 * strokes it came from. Strokes are drawn by FigureGenerator and the trace is read through
 * LogCapture. Paths come out as closed shapes, then connectors, then the rest. The stroke lookup
 * follows the path's shared properties and lasts across recognize calls on the same recognizer.
 */
#include "shapepath/ShapeRecognizerExternal.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "shapepath/LogCapture.h"
#include "support/GeometryMatchers.h"
#include "shapepath/ShapePathType.h"
#include "support/FigureGenerator.h"

namespace Vek {
namespace Recognition {
namespace {

using Testing::LogCapture;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Each call builds a new generator, so the rectangle test can draw the same figure again to learn
// how many points its stroke has.
Testing::FigureGenerator pen() { return Testing::FigureGenerator(Testing::DrawStyle()); }

// Rectangle, circle and triangle in a row, two lines each with a V head drawn as its own
// stroke, and a scribble.
VectorPointFVectors page()
{
    Testing::FigureGenerator g = pen();
    typedef Testing::FigureGenerator G;
    // Stroke indices are 0 rectangle, 1 circle, 2 triangle, 3 horizontal line, 4 its head, 5
    // vertical line, 6 its head and 7 scribble. Each head sits two units past its line's end, at
    // angle 0 for the horizontal line and HALF_PI_F for the vertical one.
    return {G::shifted(g.rectangle(160, 100), PointF(-150, -150)),
            G::shifted(g.circle(60), PointF(100, -150)),
            G::shifted(g.triangle(140), PointF(350, -150)),
            G::shifted(g.polyline({PointF(-200, 60), PointF(0, 60)}, false), PointF(0, 0)),
            G::shifted(g.vHead(PointF(2, 60), 0.0f, 30.0f, 0.7f), PointF(0, 0)),
            G::shifted(g.polyline({PointF(150, 20), PointF(150, 200)}, false), PointF(0, 0)),
            G::shifted(g.vHead(PointF(150, 202), HALF_PI_F, 30.0f, 0.7f), PointF(0, 0)),
            G::shifted(g.scribble(120, 80, 12), PointF(400, 200))};
}

// The lines of the trace from `first` up to (not including) the next line starting with `next`.
std::vector<std::string> traceBlock(const std::vector<std::string>& lines, const std::string& first,
                                    const std::string& next)
{
    std::vector<std::string> block;
    bool inside = false;
    // The start line is matched in full before the prefix test, so it opens a block even when it
    // begins with `next`, as in the recognized-type blocks. If `first` never appears, the block is
    // empty.
    for (const std::string& line : lines) {
        if (line == first)
            inside = true;
        else if (inside && line.compare(0, next.size(), next) == 0)
            break;
        if (inside)
            block.push_back(line);
    }
    return block;
}

TEST(ShapeRecognizerExternalTest, NewRecognizerLogsItsVersionAndPPIChanges)
{
    LogCapture log;
    ShapeRecognizerExternal recognizer;
    // The density is 0 until setPPI is called.
    EXPECT_EQ(recognizer.getPPI(), 0.0f);
    recognizer.setPPI(240);
    EXPECT_EQ(recognizer.getPPI(), 240.0f);
    // Construction logs the version line, and setPPI logs the old and new density.
    EXPECT_THAT(log.lines(), ElementsAre("aaaaa Nibra Shape Recognizer Version 42191.37768",
                                         "aaaaa change PPI from 0.000000 to 240.000000"));
}

TEST(ShapeRecognizerExternalTest, NoStrokesStillTraceTheFrame)
{
    ShapeRecognizerExternal recognizer;
    recognizer.setPPI(240);
    LogCapture log;
    EXPECT_THAT(recognizer.recognize({}), IsEmpty());
    // Even with no strokes, the input and output frame lines are still logged.
    EXPECT_THAT(log.lines(), ElementsAre("aaaaa PPI: 240.000000", "aaaaa inPath start", "aaaaa outPath start",
                                         "aaaaa outPath size 0"));
}

TEST(ShapeRecognizerExternalTest, OneRectangleStrokeIsARectanglePathOfStrokeZero)
{
    ShapeRecognizerExternal recognizer;
    recognizer.setPPI(160);
    LogCapture log;
    const ShapePathVector paths = recognizer.recognize({pen().rectangle(160, 100)});
    ASSERT_EQ(paths.size(), 1u);
    EXPECT_EQ(paths[0].getType(), PATH_RECTANGLE);
    EXPECT_EQ(paths[0].getTypeString(), "Rectangle");
    EXPECT_EQ(recognizer.getIndexesOfStrokesForShapePath(paths[0]), SizeTVector{0});
    EXPECT_THAT(traceBlock(log.lines(), "aaaaa outPath start", "aaaaa recognized"),
                ElementsAre("aaaaa outPath start", "aaaaa 0-th shape 6 Rectangle", "aaaaa indices: 0, ",
                            "aaaaa outPath size 1"));
    // The input: the stroke's size, then one line per point.
    ASSERT_GE(log.lines().size(), 3u);
    EXPECT_EQ(log.lines()[2], "aaaaa 0-th stroke " + std::to_string(pen().rectangle(160, 100).size()));
    // The stroke's count line follows the density and start lines, and its first point line comes
    // right after.
    EXPECT_EQ(log.lines()[3], "aaaaa\t220.000000\t250.000000");
}

TEST(ShapeRecognizerExternalTest, RectangularCalloutsGiveTheirPathWhereverTheTailSits)
{
    // One closed stroke each: the tail on the bottom side (seven corners), and the tail
    // leaving the bottom-left corner (six).
    const float s = 100;
    // The first callout's tail tip at (-0.2s, 1.2s) hangs below the bottom side between x 0.3s and
    // -0.3s. The second's tip at (-1.4s, 0.1s) lies left of the box and starts at the bottom-left
    // corner.
    const std::vector<PointFVector> callouts = {
        {PointF(-s, -0.6f * s), PointF(s, -0.6f * s), PointF(s, 0.6f * s), PointF(0.3f * s, 0.6f * s),
         PointF(-0.2f * s, 1.2f * s), PointF(-0.3f * s, 0.6f * s), PointF(-s, 0.6f * s)},
        {PointF(-s, -0.6f * s), PointF(s, -0.6f * s), PointF(s, 0.6f * s), PointF(-s, 0.6f * s),
         PointF(-1.4f * s, 0.1f * s), PointF(-s, -0.1f * s)}};
    for (const PointFVector& corners : callouts) {
        SCOPED_TRACE(corners.size());
        ShapeRecognizerExternal recognizer;
        recognizer.setPPI(160);
        const ShapePathVector paths = recognizer.recognize({pen().polyline(corners, true)});
        ASSERT_EQ(paths.size(), 1u);
        EXPECT_EQ(paths[0].getType(), PATH_RECT_CALLOUT);
        // A move to a corner, six lines (one of no length at a corner tail) and the close.
        EXPECT_EQ(paths[0].getPathSegments().size(), 8u);
        // The box's bounds, the tail left out.
        Testing::FigureGenerator g = pen();
        EXPECT_THAT(paths[0].getBounds(),
                    Testing::RectNear(RectF(g.place(PointF(-s, -0.6f * s)), g.place(PointF(s, 0.6f * s))), 0.05f * s));
    }
}

TEST(ShapeRecognizerExternalTest, PageGivesPathsInSceneOrderWithTheirStrokesAndTrace)
{
    ShapeRecognizerExternal recognizer;
    recognizer.setPPI(160);
    LogCapture log;
    const ShapePathVector paths = recognizer.recognize(page());
    // Closed shapes first, then connectors, then what is left.
    ASSERT_EQ(paths.size(), 6u);
    const int types[] = {PATH_RECTANGLE, PATH_ELLIPSE, PATH_ISOSCELES_TRIANGLE, PATH_CONNECTOR_STRAIGHT,
                         PATH_CONNECTOR_STRAIGHT, PATH_UNKNOWN};
    // The vertical connector, strokes 5 and 6, comes before the horizontal one, strokes 3 and 4.
    const SizeTVector strokes[] = {{0}, {1}, {2}, {5, 6}, {3, 4}, {7}};
    for (size_t i = 0; i < paths.size(); ++i) {
        EXPECT_EQ(paths[i].getType(), types[i]) << i;
        EXPECT_EQ(recognizer.getIndexesOfStrokesForShapePath(paths[i]), strokes[i]) << i;
    }
    // The V heads are open arrow heads at the connectors' ends.
    EXPECT_EQ(paths[3].getEndPointType(), 1);
    EXPECT_EQ(paths[4].getBeginPointType(), 0);
    EXPECT_EQ(paths[4].getEndPointType(), 1);
    // The scribble is drawn as the polyline of its points.
    EXPECT_EQ(paths[5].getPathSegments().size(), page()[7].size());

    EXPECT_THAT(traceBlock(log.lines(), "aaaaa outPath start", "aaaaa recognized"),
                ElementsAre("aaaaa outPath start", "aaaaa 0-th shape 6 Rectangle", "aaaaa indices: 0, ",
                            "aaaaa 1-th shape 16 Ellipse", "aaaaa indices: 1, ",
                            "aaaaa 2-th shape 4 Isosceles_Triangle", "aaaaa indices: 2, ",
                            "aaaaa 3-th shape 41 Connector_Straight", "aaaaa indices: 5, 6, ",
                            "aaaaa 4-th shape 41 Connector_Straight", "aaaaa indices: 3, 4, ",
                            "aaaaa 5-th shape 0 Unknown", "aaaaa indices: 7, ", "aaaaa outPath size 6"));
    // The rectangle's top was aligned with the circle's and the triangle's by the beautifier.
    EXPECT_THAT(traceBlock(log.lines(), "aaaaa recognized type: 6 Rectangle", "aaaaa recognized type"),
                ElementsAre("aaaaa recognized type: 6 Rectangle", "aaaaa recognized angle: 0.000000",
                            "aaaaa rotated bounding box", "aaaaa\t70.000000\t86.413109",
                            "aaaaa\t230.000000\t86.413109", "aaaaa\t230.000000\t200.115448",
                            "aaaaa\t70.000000\t200.115448", "aaaaa rotated pivot", "aaaaa\t150.000000\t143.264282",
                            "aaaaa normal bounding box", "aaaaa\t70.000000\t86.413109",
                            "aaaaa\t230.000000\t86.413109", "aaaaa\t230.000000\t200.115448",
                            "aaaaa\t70.000000\t200.115448", "aaaaa normal pivot", "aaaaa\t150.000000\t143.264282",
                            "aaaaa seg size 5", "aaaaa", "aaaaa path # 0, seg # 0\t70.000000\t86.413109\t\t\t\t\t1",
                            "aaaaa path # 0, seg # 1\t230.000000\t86.413109\t\t\t\t\t2",
                            "aaaaa path # 0, seg # 2\t230.000000\t200.115448\t\t\t\t\t2",
                            "aaaaa path # 0, seg # 3\t70.000000\t200.115448\t\t\t\t\t2",
                            "aaaaa path # 0, seg # 4\t\t\t\t\t\t\t6"));
    // The circle becomes a single arc segment of kind 5 with a full 360-degree sweep.
    EXPECT_THAT(traceBlock(log.lines(), "aaaaa seg size 1", "aaaaa recognized type"),
                ElementsAre("aaaaa seg size 1",
                            "aaaaa path # 1, seg # 0\t340.104401\t86.413086\t119.863464\t113.702347\t0.000000\t"
                            "360.000000\t5"));
}

TEST(ShapeRecognizerExternalTest, PathsNotReturnedByThisRecognizerHaveNoStrokes)
{
    ShapeRecognizerExternal recognizer;
    ShapeRecognizerExternal other;
    const ShapePathVector paths = other.recognize({pen().rectangle(160, 100)});
    ASSERT_EQ(paths.size(), 1u);
    // A path made by another recognizer, or a default path, maps to no strokes.
    EXPECT_THAT(recognizer.getIndexesOfStrokesForShapePath(paths[0]), IsEmpty());
    EXPECT_THAT(recognizer.getIndexesOfStrokesForShapePath(ShapePath()), IsEmpty());
    // A copy shares the properties and so the entry.
    const ShapePath copy(paths[0]);
    // The copy holds the same properties as the original, so the lookup finds its entry.
    EXPECT_EQ(other.getIndexesOfStrokesForShapePath(copy), SizeTVector{0});
}

TEST(ShapeRecognizerExternalTest, StrokesRecognizedInEarlierCallsKeepTheirIndexes)
{
    ShapeRecognizerExternal recognizer;
    const ShapePathVector first = recognizer.recognize({pen().rectangle(160, 100)});
    // Indexes count within each call, so the second call's scribble is 0 and its circle is 1,
    // while the first call's rectangle keeps index 0.
    const ShapePathVector second = recognizer.recognize({pen().scribble(120, 80, 12), pen().circle(60)});
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(second.size(), 2u);
    EXPECT_EQ(recognizer.getIndexesOfStrokesForShapePath(first[0]), SizeTVector{0});
    EXPECT_EQ(recognizer.getIndexesOfStrokesForShapePath(second[0]), SizeTVector{1});  // the circle, closed first
    EXPECT_EQ(recognizer.getIndexesOfStrokesForShapePath(second[1]), SizeTVector{0});
}

// Bad input returns without crashing, whatever the density.
TEST(ShapeRecognizerExternalTest, BadInputReturns)
{
    // These cases check only that recognize returns, gives no more paths than strokes, and reports
    // stroke indices inside the input.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    PointFVector withNaN = pen().rectangle(100, 60);
    withNaN[7] = PointF(nan, nan);
    PointFVector many;
    for (int i = 0; i < 100000; ++i)
        many.push_back(PointF(1000 + 0.004f * float(i), 1000 + 30 * std::sin(0.002f * float(i))));
    VectorPointFVectors crowd;
    for (int i = 0; i < 500; ++i)
        crowd.push_back(Testing::FigureGenerator::shifted(pen().polyline({PointF(0, 0), PointF(40, 10)}, false),
                                                          PointF(float(i % 25) * 60, float(i / 25) * 60)));
    struct Case {
        const char* name;
        VectorPointFVectors strokes;
    };
    const Case cases[] = {{"no strokes", {}},
                          {"empty strokes", {{}, {}, {}}},
                          {"one point", {{PointF(5, 5)}}},
                          {"NaN point", {withNaN}},
                          {"infinite point", {{PointF(0, 0), PointF(inf, 5), PointF(10, 10)}}},
                          {"100 000 points", {many}},
                          {"500 strokes", crowd}};
    for (const Case& c : cases) {
        // Each stroke set is run at a normal density and at zero, NaN, infinite and negative ones.
        for (float ppi : {160.0f, 0.0f, nan, inf, -96.0f}) {
            ShapeRecognizerExternal recognizer;
            recognizer.setPPI(ppi);
            const ShapePathVector paths = recognizer.recognize(c.strokes);
            EXPECT_LE(paths.size(), c.strokes.size()) << c.name << ", ppi " << ppi;
            for (const ShapePath& p : paths) {
                for (size_t i : recognizer.getIndexesOfStrokesForShapePath(p))
                    EXPECT_LT(i, c.strokes.size()) << c.name;
            }
        }
    }
}

} // namespace
} // namespace Recognition
} // namespace Vek
