/*
 * Checks the SVG output path. idealPolylines turns a ShapeInfo into point lists, SvgWriter gathers
 * strokes, labelled shapes and paths into groups with ids, and toString gives text that pugixml
 * parses back for checking. The view box must cover what was drawn, and labels must stay inside it
 * and apart.
 */
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "geometry/ShapeInfo.h"
#include "ink/SvgWriter.h"
#include "shape/ShapeDrawing.h"

using namespace Vek;
using namespace Vek::Recognition;
using namespace Vek::Tools;

namespace {

// Fails the calling test, showing the whole text, when the writer's output is not well-formed XML,
// so every check that uses this helper also proves the output parses.
pugi::xml_document parsed(const SvgWriter& svg)
{
    pugi::xml_document doc;
    const std::string text = svg.toString();
    EXPECT_TRUE(doc.load_string(text.c_str())) << text;
    return doc;
}

} // namespace

TEST(ShapeDrawing, IdealShapesComeFromGeneratedPoints)
{
    const ShapeInfo line(Line, RectF(0, 0, 40, 10));
    const std::vector<SvgPolyline> lines = idealPolylines(line);
    ASSERT_FALSE(lines.empty());
    // Every generated point of the line must lie within the box's x range, allowing 1e-3 for
    // rounding.
    for (const SvgPolyline& l : lines)
        for (const SvgPoint& p : l) {
            EXPECT_GE(p.first, -1e-3);
            EXPECT_LE(p.first, 40 + 1e-3);
        }
    const ShapeInfo circle(Circle, RectF(0, 0, 100, 100));
    const std::vector<SvgPolyline> round = idealPolylines(circle);
    ASSERT_FALSE(round.empty());
    // The circle's first polyline must hold more than 8 points.
    EXPECT_GT(round[0].size(), 8u);
    // No properties at all: nothing to draw, and no crash.
    EXPECT_TRUE(idealPolylines(ShapeInfo()).empty());
}

TEST(SvgWriter, DrawsStrokesUnderLabelledShapes)
{
    SvgWriter svg("two shapes");
    svg.addStroke({{0, 0}, {40, 10}});
    svg.addShape(idealPolylines(ShapeInfo(Line, RectF(0, 0, 40, 10))), "1 Line", 0);
    // This label holds '&' and '<', which must be escaped for the document to parse and for the
    // text to come back unchanged.
    svg.addShape(idealPolylines(ShapeInfo(Recognition::Rect, RectF(50, 0, 90, 30))), "2 Rect & <Co>", 1);
    const pugi::xml_document doc = parsed(svg);
    EXPECT_STREQ(doc.child("svg").child("title").text().get(), "two shapes");
    EXPECT_EQ(doc.select_nodes("//g[@id='strokes']/polyline").size(), 1u);
    const pugi::xpath_node_set labels = doc.select_nodes("//g[@id='shapes']//text");
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_STREQ(labels[1].node().text().get(), "2 Rect & <Co>");
    // Shapes given different colour indices must get different stroke colours on the elements
    // holding their labels.
    EXPECT_STRNE(labels[0].parent().attribute("stroke").value(), labels[1].parent().attribute("stroke").value());
    // The view box holds everything drawn.
    double x, y, w, h;
    ASSERT_EQ(std::sscanf(doc.child("svg").attribute("viewBox").value(), "%lf %lf %lf %lf", &x, &y, &w, &h), 4);
    // A margin must push the box past the drawing's edges at 0 and at 90 by 30.
    EXPECT_LT(x, 0);
    EXPECT_LT(y, 0);
    EXPECT_GT(x + w, 90);
    EXPECT_GT(y + h, 30);
}

TEST(SvgWriter, EmptyAndUnusablePointsStillMakeAPicture)
{
    SvgWriter empty;
    EXPECT_TRUE(parsed(empty).child("svg"));

    SvgWriter odd;
    const double inf = std::numeric_limits<double>::infinity();
    // Only (5, 5) is finite and of usable size, so it alone must reach the points attribute. NaN,
    // infinity and 3.4e38 are dropped.
    odd.addStroke({{std::nan(""), 1}, {inf, 2}, {3.4e38, 3.4e38}, {5, 5}});
    // A shape whose only point is infinite, given a negative colour index, must produce no label
    // and no crash.
    odd.addShape({{{inf, inf}}}, "nothing", -3);
    const pugi::xml_document doc = parsed(odd);
    EXPECT_STREQ(doc.select_node("//g[@id='strokes']/polyline").node().attribute("points").value(), "5,5");
    EXPECT_TRUE(doc.select_nodes("//g[@id='shapes']//text").empty());
    EXPECT_EQ(std::string(odd.toString()).find("nan"), std::string::npos);
}

TEST(SvgWriter, LabelsStayInsideThePicture)
{
    // A long label on a shape at the right edge, and one wider than everything drawn.
    SvgWriter svg;
    svg.addShape({{{0, 0}, {100, 0}, {100, 50}}}, "1 a label as long as the picture is wide", 0);
    svg.addShape({{{95, 60}, {100, 60}}}, "2 Triangle_Equilateral", 1);
    svg.addPath("M 0 70 L 100 70", "", {{0, 70}, {100, 70}}, "3 Connector_Straight", 2);
    const pugi::xml_document doc = parsed(svg);
    double x, y, w, h;
    ASSERT_EQ(std::sscanf(doc.child("svg").attribute("viewBox").value(), "%lf %lf %lf %lf", &x, &y, &w, &h), 4);
    const pugi::xpath_node_set labels = doc.select_nodes("//text");
    ASSERT_EQ(labels.size(), 3u);
    for (const pugi::xpath_node& label : labels) {
        const pugi::xml_node text = label.node();
        const double left = text.attribute("x").as_double(), font = text.attribute("font-size").as_double();
        // Width is estimated at 0.6 font sizes per character. Each label must then fit within the
        // view box, its top taken as the baseline y minus the font size.
        const double width = std::string(text.text().get()).size() * font * 0.6;  // sans-serif, generously
        EXPECT_GE(left, x) << text.text().get();
        EXPECT_LE(left + width, x + w) << text.text().get();
        EXPECT_GE(text.attribute("y").as_double() - font, y) << text.text().get();
    }
    // The path data given to addPath must appear verbatim in the path's d attribute.
    EXPECT_STREQ(doc.select_node("//g[@id='paths']/g/path").node().attribute("d").value(), "M 0 70 L 100 70");
}

TEST(SvgWriter, LabelsOfNeighboursDoNotCoverEachOther)
{
    // Two connectors leaving the same corner: their labels would sit on one spot.
    SvgWriter svg;
    svg.addShape({{{100, 100}, {100, 200}}}, "6 Straight", 0);
    svg.addShape({{{102, 100}, {300, 100}}}, "8 Elbow", 1);
    const pugi::xml_document doc = parsed(svg);
    const pugi::xpath_node_set labels = doc.select_nodes("//text");
    ASSERT_EQ(labels.size(), 2u);
    const double font = labels[0].node().attribute("font-size").as_double();
    // Both labels would start near the same corner, so they must end at least one font size apart
    // vertically.
    EXPECT_GE(std::fabs(labels[1].node().attribute("y").as_double() - labels[0].node().attribute("y").as_double()), font);
}
