/*
 * Checks the functions that turn recognized shape paths into SVG. svgPathData writes the d
 * attribute from path segments. svgPathTransform and svgPathExtent place a turned shape about the
 * centre of its bounds. svgArrowHeads draws connector heads as separate subpaths. The expected
 * strings pin the exact number formatting, so any change in how numbers are printed breaks them.
 */
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "shape/PathSvg.h"
#include "shapepath/ShapePathType.h"

using namespace Vek;
using namespace Vek::Recognition;
using namespace Vek::Tools;

TEST(PathSvg, CommandsMapDirectly)
{
    const PathSegmentVector segments = {
        PathSegment(PathSegment::TYPE_MOVETO, 0, 0),
        PathSegment(PathSegment::TYPE_LINETO, 10, 0),
        PathSegment(PathSegment::TYPE_QUADTO, 15, 5, 10, 10),
        PathSegment(PathSegment::TYPE_CUBICTO, 5, 12, 2, 12, 0, 10),
        PathSegment(PathSegment::TYPE_CLOSE, 0, 0),
    };
    // Move, line, quadratic, cubic and close map one to one onto M, L, Q, C and Z, with their
    // points in order; an empty vector gives an empty string.
    EXPECT_EQ(svgPathData(segments), "M 0 0 L 10 0 Q 15 5 10 10 C 5 12 2 12 0 10 Z");
    EXPECT_EQ(svgPathData(PathSegmentVector()), "");
}

TEST(PathSvg, ArcsBecomeEllipticArcs)
{
    // Each case gives an arc segment, whether it follows a move, and the d text expected for the
    // arc alone.
    const struct {
        PathSegment arc;
        bool afterLine;
        const char* d;
    } cases[] = {
        // A whole ellipse in the box (0, 0, 20, 10): two half turns from angle 0.
        {PathSegment(PathSegment::TYPE_ARCTO, 0, 0, 20, 10, 0, 360), false, "M 20 5 A 10 5 0 0 1 0 5 A 10 5 0 0 1 20 5"},
        // A quarter backwards from the bottom, after a line: a line to its start.
        {PathSegment(PathSegment::TYPE_ARCTO, 0, 0, 20, 10, 90, -90), true, "L 10 10 A 10 5 0 0 0 20 5"},
        // More than half a turn takes the large arc.
        {PathSegment(PathSegment::TYPE_ARCTO, 0, 0, 20, 20, 0, 270), false, "M 20 10 A 10 10 0 1 1 10 0"},
    };
    for (const auto& c : cases) {
        PathSegmentVector segments;
        if (c.afterLine)
            segments.push_back(PathSegment(PathSegment::TYPE_MOVETO, 20, 5));
        segments.push_back(c.arc);
        std::string d = svgPathData(segments);
        // The move added before the arc is cut off, so that only the arc's own output is compared.
        if (c.afterLine)
            d = d.substr(std::string("M 20 5 ").size());
        EXPECT_EQ(d, c.d);
    }
}

TEST(PathSvg, NonFiniteCommandsAreLeftOut)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const PathSegmentVector segments = {PathSegment(PathSegment::TYPE_MOVETO, 0, 0),
                                        PathSegment(PathSegment::TYPE_LINETO, nan, 3),
                                        PathSegment(PathSegment::TYPE_LINETO, 4, 3)};
    // The segment with a NaN x is dropped entirely, and the next line runs straight on from the
    // last finite point.
    EXPECT_EQ(svgPathData(segments), "M 0 0 L 4 3");
}

TEST(PathSvg, AngleTurnsAboutTheCentreOfTheBounds)
{
    // A 20 by 10 rectangle with an angle of 90 degrees; the transform turns it about the centre of
    // its bounds, (10, 5).
    const ShapePath square(PATH_RECTANGLE,
                           {PathSegment(PathSegment::TYPE_MOVETO, 0, 0), PathSegment(PathSegment::TYPE_LINETO, 20, 0),
                            PathSegment(PathSegment::TYPE_LINETO, 20, 10), PathSegment(PathSegment::TYPE_LINETO, 0, 10),
                            PathSegment(PathSegment::TYPE_CLOSE, 0, 0)},
                           90.0f);
    ASSERT_EQ(square.getAngleOfShape(), 90.0f);
    EXPECT_EQ(svgPathTransform(square), "rotate(90 10 5)");
    // Turned a quarter, the 20 by 10 box stands 10 wide and 20 high about (10, 5).
    const SvgPolyline extent = svgPathExtent(square);
    ASSERT_EQ(extent.size(), 4u);
    double left = 1e9, right = -1e9, top = 1e9, bottom = -1e9;
    for (const SvgPoint& p : extent) {
        left = std::min(left, p.first);
        right = std::max(right, p.first);
        top = std::min(top, p.second);
        bottom = std::max(bottom, p.second);
    }
    // Turning about (10, 5): the corner (0, 0) goes to (15, -5) and the corner (20, 10) goes to
    // (5, 15), so x runs from 5 to 15 and y from -5 to 15.
    EXPECT_NEAR(left, 5, 1e-4);
    EXPECT_NEAR(right, 15, 1e-4);
    EXPECT_NEAR(top, -5, 1e-4);
    EXPECT_NEAR(bottom, 15, 1e-4);
    // No properties: nothing to place or turn.
    EXPECT_TRUE(svgPathExtent(ShapePath()).empty());
    EXPECT_EQ(svgPathTransform(ShapePath()), "");
}

TEST(PathSvg, ConnectorEndsGetTheirHeads)
{
    // The shaft ends on a repeated point, so the direction of the end head must come from the last
    // distinct point.
    const PathSegmentVector shaft = {PathSegment(PathSegment::TYPE_MOVETO, 0, 0),
                                     PathSegment(PathSegment::TYPE_LINETO, 100, 0),
                                     PathSegment(PathSegment::TYPE_LINETO, 100, 0)};
    const struct {
        int begin, end;
        size_t moves, closes;
    } cases[] = {{0, 0, 0, 0}, {0, 1, 1, 0}, {2, 0, 1, 1}, {1, 2, 2, 1}};
    for (const auto& c : cases) {
        const std::string heads = svgArrowHeads(ShapePath(PATH_CONNECTOR_STRAIGHT, shaft, c.begin, c.end));
        SCOPED_TRACE(heads);
        size_t moves = 0, closes = 0;
        for (char ch : heads) {
            moves += ch == 'M';
            closes += ch == 'Z';
        }
        EXPECT_EQ(moves, c.moves);
        EXPECT_EQ(closes, c.closes);
    }
    // The end head's tip is the end, its arms behind it (the repeated end point is skipped).
    const std::string end = svgArrowHeads(ShapePath(PATH_CONNECTOR_STRAIGHT, shaft, 0, 1));
    EXPECT_NE(end.find("L 100 0 L"), std::string::npos) << end;
    double armX = 0;
    // The head's subpath starts at one arm, so its first x lies behind the tip at x = 100.
    ASSERT_EQ(std::sscanf(end.c_str(), "M %lf", &armX), 1);
    EXPECT_LT(armX, 100);
    // A path of one point has no direction for a head.
    EXPECT_EQ(svgArrowHeads(ShapePath(PATH_CONNECTOR_STRAIGHT, {PathSegment(PathSegment::TYPE_MOVETO, 1, 1)}, 1, 1)), "");
}
