/*
 * Tests the inkshape scene subcommand on the sample diagram page: the ordered list of shapes and
 * connectors it builds, how the beautifying stages and the --objects mode change that list, the
 * recognizer paths it can also report, the SVG pictures and trace it writes, and how it handles
 * empty, scribbled and broken input. sceneOf runs the command, expects status 0 and parses
 * standard output as one JSON document, so every call to it passes --json. One test runs
 * ShapeRecognizerExternal directly at 160 ppi and requires --paths to report the same paths field
 * by field. Bad input must exit with 2 and a message that begins with "inkshape: ".
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "ink/InkFile.h"
#include "shape/InkStrokes.h"
#include "shape/InkshapeCommand.h"
#include "shapepath/ShapeRecognizerExternal.h"
#include "tools/CommandRun.h"
#include "tools/TempFiles.h"

using namespace Vek;
using namespace Vek::Tools;
using namespace Vek::Tools::Testing;

namespace {

// Runs inkshape in-process with the given arguments and captures its status and both output
// streams.
CommandRun inkshape(const std::vector<std::string>& args)
{
    return runCommand(runInkshape, args);
}

std::string diagram()
{
    return samplesDir() + "/diagram.json";
}

// Runs a scene command and parses its output. A nonzero status is recorded as a failure, but
// parsing still goes ahead, so an empty output then throws from parse.
nlohmann::json sceneOf(const std::vector<std::string>& args)
{
    const CommandRun r = inkshape(args);
    EXPECT_EQ(r.status, 0) << r.err;
    return nlohmann::json::parse(r.out);
}

// The groups drawn over the ink, one per object or path.
size_t groupsIn(const pugi::xml_document& svg, const char* layer)
{
    // Counts only the direct g children of the named layer under the root svg element, so groups
    // nested inside an object are not counted.
    return svg.select_nodes((std::string("/svg/g[@id='") + layer + "']/g").c_str()).size();
}

} // namespace

TEST(InkshapeScene, DiagramPageListsItsObjectsInSceneOrder)
{
    const nlohmann::json doc = sceneOf({"scene", "--json", diagram()});
    std::vector<std::string> kinds, types;
    for (const nlohmann::json& o : doc["objects"]) {
        kinds.push_back(o["kind"]);
        // value() gives an empty type for an object that has none.
        types.push_back(o.value("type", ""));
        // Object ids count from 1 in list order, because kinds already holds the current object
        // when it is compared.
        EXPECT_EQ(o["id"], kinds.size());
    }
    // Closed shapes first, then connectors; the scribble makes no object.
    EXPECT_EQ(kinds, (std::vector<std::string>{"shape", "shape", "shape", "shape", "shape", "connector", "connector",
                                               "connector"}));
    EXPECT_EQ(types, (std::vector<std::string>{"Rect", "Circle", "Diamond", "RectCallout", "Star5", "Straight",
                                               "Straight", "Elbow"}));
    for (const nlohmann::json& o : doc["objects"]) {
        if (o["kind"] == "shape")
            EXPECT_FALSE(o["points"].empty()) << o.dump();
        else
            EXPECT_EQ(o["endKind"], "open arrow") << o.dump();
    }
    // Styles come from the page's "styles": connectors are drawn with the blue pen 1.
    EXPECT_EQ(doc["objects"][0]["style"]["width"], 3);
    // Object 0 is the box and object 7 is the Elbow connector; the page's style table gives the
    // first a width of 3 and the second pen 1 together with its colour.
    EXPECT_EQ(doc["objects"][7]["style"]["pen"], 1);
    // The colour is read as an int and cast to unsigned, so that it compares with the hexadecimal
    // constant.
    EXPECT_EQ(static_cast<unsigned>(doc["objects"][7]["style"]["color"].get<int>()), 0xff1f5fbfu);
    // The paths field appears only when --paths is given.
    EXPECT_FALSE(doc.contains("paths"));
}

TEST(InkshapeScene, BeautifyingLinksConnectorEndsToTheirShapes)
{
    const nlohmann::json tidy = sceneOf({"scene", "--json", diagram()});
    // --no-beautify gives the objects as recognized, and their count must match the beautified
    // scene.
    const nlohmann::json raw = sceneOf({"scene", "--json", "--no-beautify", diagram()});
    ASSERT_EQ(tidy["objects"].size(), raw["objects"].size());
    // The arrow from the box to the circle: linked, it starts on the box's right side and
    // ends on the circle's left; as drawn it stops short of both.
    const nlohmann::json& arrow = tidy["objects"][6];
    const nlohmann::json& box = tidy["objects"][0]["points"];
    const nlohmann::json& circle = tidy["objects"][1]["points"];
    // Linking moves the arrow's begin x onto the box's first point and its end x onto the circle's
    // first point; only x is compared.
    EXPECT_FLOAT_EQ(arrow["begin"][0].get<float>(), box[0][0].get<float>());
    EXPECT_FLOAT_EQ(arrow["end"][0].get<float>(), circle[0][0].get<float>());
    EXPECT_NE(raw["objects"][6]["end"], arrow["end"]);
    // The text report says the same in words.
    const CommandRun text = inkshape({"scene", diagram()});
    ASSERT_EQ(text.status, 0) << text.err;
    // The text report gives the strokes, density and object count on its header line, then one
    // indented line per object with its id, kind and type.
    EXPECT_NE(text.out.find("diagram.json: 10 strokes, 160 ppi, 8 objects"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("  5 shape Star5 (5), relevance"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("  8 connector Elbow, begin"), std::string::npos) << text.out;
}

TEST(InkshapeScene, ObjectModeAndStagesAreTheOnesAskedFor)
{
    // The shape pass alone still turns the arrow drawn as a line and a head into a connector,
    // and the connector pass alone takes closed outlines for connectors: only the shapes
    // and the lower bound of connectors are fixed by the mode.
    const struct {
        const char* objects;
        size_t shapes, connectorsAtLeast, connectorsAtMost;
    } cases[] = {{"none", 0, 0, 0}, {"shapes", 5, 0, 1}, {"connectors", 0, 3, 10}, {"all", 5, 3, 3}};
    for (const auto& c : cases) {
        const nlohmann::json doc = sceneOf({"scene", "--json", "--objects", c.objects, diagram()});
        size_t shapes = 0, connectors = 0;
        for (const nlohmann::json& o : doc["objects"]) {
            shapes += o["kind"] == "shape";
            connectors += o["kind"] == "connector";
        }
        EXPECT_EQ(shapes, c.shapes) << c.objects;
        EXPECT_GE(connectors, c.connectorsAtLeast) << c.objects;
        EXPECT_LE(connectors, c.connectorsAtMost) << c.objects;
    }
    // Stage names and their number give the same scene; no stage is the raw scene.
    EXPECT_EQ(sceneOf({"scene", "--json", "--beautify", "shape-axis,linking", diagram()}),
              sceneOf({"scene", "--json", "--beautify=33", diagram()}));
    // A stage value of 0 turns every stage off, so the scene must equal the one from --no-beautify
    // exactly.
    EXPECT_EQ(sceneOf({"scene", "--json", "--beautify", "0", diagram()}),
              sceneOf({"scene", "--json", "--no-beautify", diagram()}));
}

TEST(InkshapeScene, PathsAreThoseOfTheRecognizerRunDirectly)
{
    // The recognizer below runs at 160 ppi, the density the text report gives for this page, so
    // both runs work at the same scale.
    const nlohmann::json doc = sceneOf({"scene", "--json", "--paths", diagram()});
    const InkDrawing drawing = readInkFile(diagram()).front();
    Recognition::ShapeRecognizerExternal recognizer;
    recognizer.setPPI(160);
    const Recognition::ShapePathVector paths = recognizer.recognize(toShapeStrokes(drawing));
    ASSERT_EQ(doc["paths"].size(), paths.size());
    for (size_t i = 0; i < paths.size(); ++i) {
        const nlohmann::json& p = doc["paths"][i];
        SCOPED_TRACE("path " + std::to_string(i + 1) + " " + p.dump());
        EXPECT_EQ(p["type"], paths[i].getType());
        EXPECT_EQ(p["typeName"], paths[i].getTypeString());
        EXPECT_EQ(p["angle"].get<float>(), paths[i].getAngleOfShape());
        EXPECT_EQ(p["beginKind"], paths[i].getBeginPointType());
        EXPECT_EQ(p["endKind"], paths[i].getEndPointType());
        // The stroke indexes come from the recognizer's own lookup for each path, in the same
        // order as the JSON list.
        EXPECT_EQ(p["strokes"].get<SizeTVector>(), recognizer.getIndexesOfStrokesForShapePath(paths[i]));
        const Recognition::PathSegmentVector segments = paths[i].getPathSegments();
        ASSERT_EQ(p["segments"].size(), segments.size());
        for (size_t s = 0; s < segments.size(); ++s) {
            // Each segment holds up to six coordinates, in the order x, y, x1, y1, x2, y2; the
            // JSON values list may be shorter, and only its entries are compared.
            const float all[6] = {segments[s].x, segments[s].y, segments[s].x1, segments[s].y1, segments[s].x2, segments[s].y2};
            const nlohmann::json& values = p["segments"][s]["values"];
            for (size_t v = 0; v < values.size(); ++v)
                EXPECT_EQ(values[v].get<float>(), all[v]) << "segment " << s << " value " << v;
        }
    }
    // The star, the callout and the connectors with their heads are among them; the scribble is Unknown.
    std::vector<std::string> names;
    for (const nlohmann::json& p : doc["paths"])
        names.push_back(p["typeName"]);
    EXPECT_NE(std::find(names.begin(), names.end(), "Star_5"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "Connector_Elbow"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "Rect_Callout"), names.end());
    // The scribble comes out as the last path, with the type Unknown.
    EXPECT_EQ(names.back(), "Unknown");
}

TEST(InkshapeScene, PicturesHoldOneGroupPerObjectOrPath)
{
    const std::string scene = scratchDir() + "/diagram.svg", paths = scratchDir() + "/diagram-paths.svg";
    const std::string trace = scratchDir() + "/diagram.trace";
    // One run writes the scene picture, the paths picture and the trace; with --json on standard
    // output, the "wrote" notice goes to standard error.
    const CommandRun r =
        inkshape({"scene", "--json", "--paths", "--svg", scene, "--paths-svg", paths, "--trace", trace, diagram()});
    ASSERT_EQ(r.status, 0) << r.err;
    const nlohmann::json doc = nlohmann::json::parse(r.out);
    EXPECT_NE(r.err.find("wrote " + scene), std::string::npos) << r.err;

    pugi::xml_document sceneSvg, pathsSvg;
    ASSERT_TRUE(sceneSvg.load_file(scene.c_str()));
    ASSERT_TRUE(pathsSvg.load_file(paths.c_str()));
    EXPECT_EQ(sceneSvg.select_nodes("//g[@id='strokes']/polyline").size(), 10u);
    EXPECT_EQ(groupsIn(sceneSvg, "shapes"), doc["objects"].size());
    // The fifth object group is the star, labelled with its id and type.
    EXPECT_STREQ(sceneSvg.select_node("//g[@id='shapes']/g[5]/text").node().text().get(), "5 Star5");
    EXPECT_EQ(groupsIn(pathsSvg, "paths"), doc["paths"].size());
    // A whole ellipse becomes two half-turn arcs.
    const std::string ellipse = pathsSvg.select_node("//g[@id='paths']/g[2]/path").node().attribute("d").value();
    EXPECT_EQ(countOf(ellipse, " A "), 2u) << ellipse;

    const std::string log = readScratch(trace);
    // The trace must contain the recognizer's version string and hold more than ten lines.
    EXPECT_NE(log.find(Recognition::ShapeRecognizerExternal::VERSION), std::string::npos) << log.substr(0, 200);
    EXPECT_GT(countOf(log, "\n"), 10u);
}

TEST(InkshapeScene, EmptyPageAndScribbles)
{
    // A page with no strokes still gives objects and paths fields, both empty.
    const std::string empty = writeScratch("empty.json", "{\"strokes\": []}");
    const nlohmann::json none = sceneOf({"scene", "--json", "--paths", empty});
    EXPECT_TRUE(none["objects"].empty());
    EXPECT_TRUE(none["paths"].empty());

    // Three tangles, no figure among them.
    nlohmann::json page;
    page["strokes"] = nlohmann::json::array();
    for (int s = 0; s < 3; ++s) {
        nlohmann::json stroke = nlohmann::json::array();
        // Each stroke has 151 points that drift right by 1.4 per step, with waves of unrelated
        // frequencies on top. The strokes start 300 apart, so their x ranges never overlap.
        for (int k = 0; k <= 150; ++k) {
            const double a = k * 0.31;
            stroke.push_back({300 * s + 40 + k * 1.4 + 28 * std::cos(a * 2.3), 200 + 30 * std::sin(a * 1.7) + 12 * std::cos(a * 5.1)});
        }
        page["strokes"].push_back(stroke);
    }
    const std::string scribbles = writeScratch("scribbles.json", page.dump());
    const nlohmann::json doc = sceneOf({"scene", "--json", "--paths", scribbles});
    // The scribbles make no scene object but still give recognizer paths, each of them typed
    // Unknown.
    EXPECT_TRUE(doc["objects"].empty()) << doc["objects"].dump();
    ASSERT_FALSE(doc["paths"].empty());
    for (const nlohmann::json& p : doc["paths"])
        EXPECT_EQ(p["typeName"], "Unknown") << p.dump();

    const CommandRun text = inkshape({"scene", "--paths", empty});
    // The text report gives the object and path counts even when both are zero.
    EXPECT_NE(text.out.find("0 objects\n  0 paths\n"), std::string::npos) << text.out;
}

TEST(InkshapeScene, BadInputNamesFileAndPosition)
{
    const std::string corpus = writeScratch("scene-broken.jsonl", "{\"strokes\": []}\n{\"strokes\": [[[1 2]]]}\n");
    const std::string xml = writeScratch("scene-broken.inkml", "<ink><trace>1 2, 3</trace>");
    const std::string styles =
        writeScratch("scene-styles.json", "{\"strokes\": [[[1, 2]], [[3, 4]]], \"styles\": [{\"width\": 2}]}");
    const std::string huge = writeScratch("scene-huge.json", "{\"strokes\": [[[1, 2], [1e999, 2]]]}");
    // Option values are checked: --beautify takes stage names or a number from 0 to 255, --objects
    // takes one of four modes, and --ppi takes a positive density.
    const struct {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"scene", "/nonexistent/page.json"}, "inkshape: /nonexistent/page.json: cannot open: No such file"},
        {{"scene", corpus}, "scene-broken.jsonl:2:18: malformed JSON"},
        {{"scene", xml}, "scene-broken.inkml:1:26: malformed XML"},
        {{"scene", styles}, "scene-styles.json: \"styles\": expected one style per stroke (2), found 1"},
        {{"scene", huge}, "scene-huge.json:1:24: malformed JSON: number overflow"},
        {{"scene", "--beautify", "tidy", diagram()}, "--beautify: unknown stage \"tidy\""},
        {{"scene", "--beautify", "256", diagram()}, "--beautify: expected stage bits from 0 to 255, found 256"},
        {{"scene", "--objects", "lines", diagram()}, "--objects: expected none, shapes, connectors or all, found \"lines\""},
        {{"scene", "--ppi", "0", diagram()}, "--ppi: expected a positive density"},
        {{"scene", "--frames", diagram()}, "unknown option --frames"},
        {{"scene"}, "scene needs at least one ink file"},
        {{"scene", "--svg", "/nonexistent/out.svg", diagram()}, "/nonexistent/out.svg: cannot write"},
        {{"scene", "--trace", "/nonexistent/trace.txt", diagram()}, "/nonexistent/trace.txt: cannot write"},
    };
    // Every error exits with 2, and standard error must begin with the program name, since rfind
    // at position 0 matches only a prefix.
    for (const auto& c : cases) {
        const CommandRun r = inkshape(c.args);
        EXPECT_EQ(r.status, 2) << c.message;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_EQ(r.err.rfind("inkshape: ", 0), 0u) << r.err;
    }
}
