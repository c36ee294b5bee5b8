/*
 * Drives the inkshape command in-process through runCommand and checks what its recognize and eval
 * subcommands print, return and write. Each test passes an argument vector, gets back a CommandRun
 * with status, out and err, and reads those as plain text, as parsed JSON (one document, or one
 * per line for a .jsonl corpus) or as SVG loaded with pugixml. Sample inputs come from samplesDir
 * and written pictures go to scratchDir. Usage errors form a parameterised suite that expects exit
 * status 2, a message on err and nothing on out. Bad input files are listed in a table that
 * expects the same status and a single error line.
 */
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "shape/InkshapeCommand.h"
#include "tools/CommandRun.h"
#include "tools/TempFiles.h"

using namespace Vek::Tools;
using namespace Vek::Tools::Testing;

namespace {

// Runs inkshape with the given arguments, which start at the subcommand (an empty vector gets the
// usage text), and captures the exit status, standard output and standard error.
CommandRun inkshape(const std::vector<std::string>& args)
{
    return runCommand(runInkshape, args);
}

// Gives the path of a file under the samples directory; the name may include a subfolder, as in
// shapes/line.json.
std::string sample(const std::string& name)
{
    return samplesDir() + "/" + name;
}

} // namespace

class InkshapeRecognize : public ::testing::Test {};

TEST_F(InkshapeRecognize, PrintsEveryFigureOfThePage)
{
    const CommandRun r = inkshape({"recognize", sample("page.json")});
    ASSERT_EQ(r.status, 0) << r.err;
    // The header line names the file, its stroke count and its density in ppi; the figures follow
    // it, each indented by two spaces.
    EXPECT_NE(r.out.find("page.json: 6 strokes, 160 ppi"), std::string::npos) << r.out;
    EXPECT_GE(countOf(r.out, "  figure "), 1u);
    EXPECT_NE(r.out.find("relevance"), std::string::npos);
    EXPECT_TRUE(r.err.empty()) << r.err;
}

TEST_F(InkshapeRecognize, JsonOutputCoversEveryStrokeOnce)
{
    // The same page is read from JSON and from InkML, so both readers must give six strokes at 160
    // ppi.
    for (const char* name : {"page.json", "page.inkml"}) {
        const CommandRun r = inkshape({"recognize", "--json", sample(name)});
        ASSERT_EQ(r.status, 0) << r.err;
        const nlohmann::json doc = nlohmann::json::parse(r.out);
        // seen counts how often each stroke index from 0 to 5 appears across all figures; at()
        // throws on an index of 6 or more, so such an index fails the test instead of writing out
        // of range.
        std::vector<int> seen(6, 0);
        for (const auto& figure : doc["figures"]) {
            for (const auto& s : figure["strokes"])
                ++seen.at(s.get<size_t>());
            ASSERT_FALSE(figure["candidates"].empty());
            // The first candidate is taken as the best one; the checks fix only the JSON types of
            // its type, number and points fields.
            const auto& best = figure["candidates"][0];
            EXPECT_TRUE(best["type"].is_string());
            EXPECT_TRUE(best["number"].is_number_integer());
            EXPECT_TRUE(best["points"].is_array());
        }
        // Every stroke must belong to exactly one figure: none dropped and none shared.
        EXPECT_EQ(seen, std::vector<int>(6, 1)) << name;
        EXPECT_EQ(doc["ppi"], 160);
    }
}

TEST_F(InkshapeRecognize, OneJsonLinePerCorpusDrawing)
{
    // A .jsonl corpus holds one drawing per line, and with --json the output follows it with one
    // JSON document per line.
    const CommandRun r = inkshape({"recognize", "--json", sample("shapes/corpus.jsonl")});
    ASSERT_EQ(r.status, 0) << r.err;
    std::istringstream lines(r.out);
    std::string line;
    size_t n = 0;
    while (std::getline(lines, line)) {
        const nlohmann::json doc = nlohmann::json::parse(line);
        EXPECT_TRUE(doc.contains("label"));
        ++n;
    }
    // The sample corpus holds 18 drawings; the eval test expects the same count of labelled
    // drawings.
    EXPECT_EQ(n, 18u);
}

TEST_F(InkshapeRecognize, OnlyEnabledTypesAreReported)
{
    // --enable limits recognition to the listed types; Unknown is still accepted next to Line, as
    // the loop below allows.
    const CommandRun r = inkshape({"recognize", "--json", "--enable", "Line", sample("shapes/line.json")});
    ASSERT_EQ(r.status, 0) << r.err;
    const nlohmann::json doc = nlohmann::json::parse(r.out);
    // The line sample gives a single figure, and its first candidate must be Line.
    ASSERT_EQ(doc["figures"].size(), 1u);
    EXPECT_EQ(doc["figures"][0]["candidates"][0]["type"], "Line");
    for (const auto& c : doc["figures"][0]["candidates"])
        EXPECT_TRUE(c["type"] == "Line" || c["type"] == "Unknown");
}

TEST_F(InkshapeRecognize, SvgShowsStrokesAndLabelledShapes)
{
    // --svg takes the output path as a separate argument, placed before the ink files.
    const std::string out = scratchDir() + "/page.svg";
    const CommandRun r = inkshape({"recognize", "--svg", out, sample("page.json")});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("wrote " + out), std::string::npos);
    pugi::xml_document svg;
    ASSERT_TRUE(svg.load_file(out.c_str()));
    // The strokes group holds one polyline per input stroke, and the shapes group holds at least
    // one text label.
    EXPECT_EQ(svg.select_nodes("//g[@id='strokes']/polyline").size(), 6u);
    EXPECT_GE(svg.select_nodes("//g[@id='shapes']//text").size(), 1u);

    // Several drawings: one picture each.
    const std::string many = scratchDir() + "/corpus.svg";
    // With several drawings the given name serves as a base, so the eighteenth drawing is expected
    // in corpus-18.svg.
    ASSERT_EQ(inkshape({"recognize", "--svg", many, sample("shapes/corpus.jsonl")}).status, 0);
    pugi::xml_document last;
    EXPECT_TRUE(last.load_file((scratchDir() + "/corpus-18.svg").c_str()));
}

TEST_F(InkshapeRecognize, EvalPrintsAccuracyAndConfusion)
{
    // eval reads labelled drawings and prints the overall accuracy and a confusion table, in which
    // Diamond must appear.
    const CommandRun r = inkshape({"eval", sample("shapes/corpus.jsonl")});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("18 labelled drawings"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("overall"), std::string::npos);
    EXPECT_NE(r.out.find("confusion"), std::string::npos);
    EXPECT_NE(r.out.find("Diamond"), std::string::npos);
}

// One usage error: the argument vector and a fragment that standard error must contain.
struct BadCall {
    std::vector<std::string> args;
    const char* message;
};

class InkshapeBadCall : public ::testing::TestWithParam<BadCall> {};

TEST_P(InkshapeBadCall, ExitsWith2AndSaysWhy)
{
    const CommandRun r = inkshape(GetParam().args);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find(GetParam().message), std::string::npos) << r.err;
    // Usage errors print nothing to standard output, so no partial report is left behind.
    EXPECT_TRUE(r.out.empty()) << r.out;
}

// Options are given both as separate values (--mode two, --ppi -5) and joined with =
// (--enable=200); --enable takes a comma list in which each type name is checked, or a type number
// that must exist.
INSTANTIATE_TEST_SUITE_P(
    Usage, InkshapeBadCall,
    ::testing::Values(BadCall{{}, "usage: inkshape recognize"}, BadCall{{"draw"}, "unknown command \"draw\""},
                      BadCall{{"recognize"}, "recognize needs at least one ink file"},
                      BadCall{{"eval"}, "eval needs a corpus"},
                      BadCall{{"recognize", "--fast", "x.json"}, "unknown option --fast"},
                      BadCall{{"recognize", "--enable", "Circle,Blob", "x.json"}, "unknown shape type \"Blob\""},
                      BadCall{{"recognize", "--enable=200", "x.json"}, "no shape type has the number 200"},
                      BadCall{{"recognize", "--mode", "two", "x.json"}, "--mode: expected a whole number"},
                      BadCall{{"recognize", "--ppi", "-5", "x.json"}, "--ppi: expected a positive density"},
                      BadCall{{"recognize", "--ppi"}, "--ppi needs a value"}));

TEST(InkshapeBadInput, NamesFileAndPosition)
{
    const std::string broken = writeScratch("broken.json", "{\"strokes\": [[[1, 2], [3]]]}");
    const std::string corpus = writeScratch("broken.jsonl", "{\"strokes\": []}\n{\"strokes\": [[[1 2]]]}\n");
    const std::string xml = writeScratch("broken.inkml", "<ink><trace>1 2, 3</trace>");
    // In the second case a valid page comes before the broken file, and the run must still fail on
    // the broken one.
    const struct {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"recognize", "/nonexistent/page.json"}, "inkshape: /nonexistent/page.json: cannot open: No such file"},
        {{"recognize", sample("page.json"), broken}, "broken.json: stroke 0, point 1: expected at least 2 numbers"},
        {{"recognize", "--json", corpus}, "broken.jsonl:2:18: malformed JSON"},
        {{"eval", corpus}, "broken.jsonl:2:18: malformed JSON"},
        {{"recognize", xml}, "broken.inkml:1:26: malformed XML"},
        {{"recognize", "--svg", "/nonexistent/out.svg", sample("shapes/line.json")}, "/nonexistent/out.svg: cannot write"},
    };
    // Each failure exits with 2 and writes exactly one line to standard error, naming the file
    // and, where it can, the line and column or the stroke and point.
    for (const auto& c : cases) {
        const CommandRun r = inkshape(c.args);
        EXPECT_EQ(r.status, 2) << c.message;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_EQ(countOf(r.err, "\n"), 1u) << r.err;
    }
}
