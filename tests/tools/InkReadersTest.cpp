/*
 * Tests the ink readers for JSON, JSON Lines, InkML and SVC2004 text, together with format
 * detection, label splitting and column checks. Well-formed input is parsed straight from strings,
 * and the tests compare each point, stroke style, group and the drawing's column summary.
 * Malformed input goes through errorOf, which writes a scratch file, reads it through readInkFile
 * and returns the InkError message trimmed to start at the file name. The parameterized BrokenInk
 * suites pair each broken file with that trimmed message, so a file name, line, column and wording
 * are all checked.
 */
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "ink/InkError.h"
#include "ink/InkFile.h"
#include "ink/InkmlReader.h"
#include "ink/JsonInkReader.h"
#include "ink/Svc2004Reader.h"
#include "tools/TempFiles.h"

using namespace Vek::Tools;
using Vek::Tools::Testing::writeScratch;

namespace {

// Used to compare angles the readers return in radians against the degrees or tenths of degrees in
// the input.
const double PI = 3.14159265358979323846;

std::string errorOf(const std::string& name, const std::string& text)
{
    // The file has to exist on disk, because only readInkFile both detects the format and adds the
    // path to the message.
    const std::string path = writeScratch(name, text);
    try {
        readInkFile(path);
    } catch (const InkError& e) {
        const std::string message = e.what();
        // Messages start with the path; report them relative to the scratch folder.
        return message.substr(message.find(name));
    }
    // A read that succeeds gives this text, so a case that should have failed shows up as a plain
    // mismatch instead of a crash.
    return "no error";
}

} // namespace

TEST(JsonInkReader, ReadsPointsWithTheirOptionalColumns)
{
    // Points carry x, y, then optional t, pressure, tilt and orientation, in that order, and the
    // strokes may have different lengths.
    const InkDrawing d = readJsonInk(
        R"({"ppi": 96, "id": 7, "label": "Circle|Ellipse",
            "strokes": [[[1, 2, 3, 0.5, 0.1, -0.2], [4, 5, 6, 0.6, 0.2, 0.3]], [], [[7.5, 8]]]})",
        "a.json");
    EXPECT_EQ(d.source, "a.json");
    EXPECT_EQ(d.ppi, 96);
    EXPECT_EQ(d.id, "7");
    EXPECT_EQ(d.label, "Circle|Ellipse");
    ASSERT_EQ(d.strokes.size(), 3u);
    ASSERT_EQ(d.strokes[0].size(), 2u);
    EXPECT_TRUE(d.strokes[1].empty());
    const InkPoint& p = d.strokes[0][1];
    EXPECT_EQ(p.x, 4);
    EXPECT_EQ(p.y, 5);
    EXPECT_EQ(p.t, 6);
    EXPECT_DOUBLE_EQ(p.pressure, 0.6);
    EXPECT_DOUBLE_EQ(p.tilt, 0.2);
    EXPECT_DOUBLE_EQ(p.orientation, 0.3);
    EXPECT_EQ(d.strokes[2][0].x, 7.5);
    // The last point carries only x and y: so does the drawing as a whole.
    EXPECT_EQ(d.columns, ColumnsXY);
    EXPECT_EQ(d.fewestColumnsAt, "stroke 2, point 0");
    // The empty stroke adds no points, so the count is 2 + 0 + 1.
    EXPECT_EQ(d.pointCount(), 3u);
}

TEST(JsonInkReader, StylesGiveEachStrokeItsLook)
{
    // A second style given as {} leaves each field at its default.
    const InkDrawing d = readJsonInk(
        "{\"strokes\": [[[1, 2]], [[3, 4]]], \"styles\": [{\"width\": 3, \"color\": 4278190335, \"pen\": 2}, {}]}",
        "styled.json");
    ASSERT_EQ(d.styles.size(), 2u);
    EXPECT_EQ(d.styles[0].width, 3);
    // 4278190335 is 0xff0000ff, so the color must keep all 32 bits, including the top bit of the
    // alpha, when it is cast back to unsigned.
    EXPECT_EQ(static_cast<unsigned>(d.styles[0].color), 0xff0000ffu);  // ARGB keeps its bits
    EXPECT_EQ(d.styles[0].pen, 2);
    EXPECT_EQ(d.styles[1].width, 0);
    // Without a "styles" member there are no styles at all, not one default per stroke.
    EXPECT_TRUE(readJsonInk("{\"strokes\": [[[1, 2]]]}", "plain.json").styles.empty());
}

TEST(JsonInkReader, DrawingWithoutPointsOrDensity)
{
    // A missing "ppi" reads as 0, and a drawing with no points still reports ColumnsXY.
    const InkDrawing d = readJsonInk(R"({"strokes": []})", "e.json");
    EXPECT_EQ(d.ppi, 0);
    EXPECT_TRUE(d.strokes.empty());
    EXPECT_EQ(d.columns, ColumnsXY);
}

TEST(JsonInkReader, CorpusLinesKeepTheirLineNumbers)
{
    // Blank lines, lines of spaces and the CR of a CRLF ending are skipped but still counted, so
    // the second object keeps its line number, 4.
    const InkDrawingVector v = readJsonLines(
        "{\"id\": \"a\", \"strokes\": [[[0, 0, 0], [1, 1, 10]]]}\r\n\n   \n{\"label\": \"Line\", \"strokes\": []}", "c.jsonl");
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[0].source, "c.jsonl:1");
    EXPECT_EQ(v[0].id, "a");
    EXPECT_EQ(v[0].columns, ColumnsTime);
    EXPECT_EQ(v[1].source, "c.jsonl:4");
    EXPECT_EQ(v[1].label, "Line");
}

TEST(InkFile, DetectsTheFormat)
{
    // The extension is matched without regard to case, and it wins over the content: "a.json"
    // holding two objects on two lines is still Json.
    EXPECT_EQ(detectFormat("a.JSONL", ""), InkFormat::JsonLines);
    EXPECT_EQ(detectFormat("a.json", "{}\n{}"), InkFormat::Json);
    EXPECT_EQ(detectFormat("a.inkml", ""), InkFormat::InkML);
    EXPECT_EQ(detectFormat("U1S1.TXT", ""), InkFormat::Svc2004);
    // With no known extension the content decides, and the dot in the folder name is not taken for
    // an extension. Leading space before '<' still gives InkML.
    EXPECT_EQ(detectFormat("dir.v2/ink", " <ink/>"), InkFormat::InkML);
    // One complete object per line means JSON Lines, while an object spread over lines is one JSON
    // document. A count line followed by rows of numbers means SVC2004.
    EXPECT_EQ(detectFormat("ink", "{\"strokes\": []}\n{\"strokes\": []}\n"), InkFormat::JsonLines);
    EXPECT_EQ(detectFormat("ink", "{\n\"strokes\": []}\n"), InkFormat::Json);
    EXPECT_EQ(detectFormat("ink", "12\n1 2 3 1 0 0 0"), InkFormat::Svc2004);
}

TEST(InkFile, LabelsSplitAtBars)
{
    EXPECT_EQ(splitLabel("Circle|Ellipse"), (std::vector<std::string>{"Circle", "Ellipse"}));
    // Parts are trimmed, and empty parts are dropped.
    EXPECT_EQ(splitLabel(" Rect | |Square"), (std::vector<std::string>{"Rect", "Square"}));
    EXPECT_TRUE(splitLabel("").empty());
}

TEST(InkFile, RequireColumnsNamesTheShortPoint)
{
    // The first point has four numbers and the second three, so time is present throughout but
    // pressure is not.
    const InkDrawing d = readJsonInk(R"({"strokes": [[[0, 0, 0, 1], [1, 1, 5]]]})", "s.json");
    EXPECT_NO_THROW(requireColumns(d, ColumnsTime));
    try {
        requireColumns(d, ColumnsPressure);
        FAIL();
    } catch (const InkError& e) {
        // The message names the first point that falls short and gives the columns asked for.
        EXPECT_STREQ(e.what(), "s.json: stroke 0, point 1: every point needs [x, y, t, pressure], found 3 channels");
    }
}

TEST(InkmlReader, ReadsChannelsDifferencesAndGroups)
{
    // Trace t1 uses InkML's ' prefix for first differences and " for second differences. The ctxT
    // context gives the last trace time in seconds, pressure against a maximum of 1024, and
    // elevation and azimuth angles in degrees.
    const std::string text = R"(<?xml version="1.0"?>
<ink xmlns="http://www.w3.org/2003/InkML">
  <annotation type="truth">page</annotation>
  <definitions>
    <context xml:id="ctxT">
      <traceFormat>
        <channel name="X" type="decimal"/><channel name="Y" type="decimal"/>
        <channel name="T" type="decimal" units="s"/>
        <channel name="F" type="decimal" max="1024"/>
        <channel name="OE" type="decimal" units="deg"/>
        <channel name="OA" type="decimal" units="deg"/>
      </traceFormat>
    </context>
  </definitions>
  <traceGroup>
    <annotation type="truth">Line</annotation>
    <trace xml:id="t0">10 20, 11 22, 13 25</trace>
  </traceGroup>
  <trace xml:id="t1">0 0, '1'2, "1"1</trace>
  <trace contextRef="#ctxT">1 2 0.5 512 60 270</trace>
  <traceGroup><annotation type="label">Dots</annotation><traceView traceDataRef="#t1"/></traceGroup>
</ink>)";
    const InkDrawing d = readInkML(text, "p.inkml");
    // The root annotation of type "truth" becomes the drawing's label.
    EXPECT_EQ(d.label, "page");
    ASSERT_EQ(d.strokes.size(), 3u);
    ASSERT_EQ(d.strokes[0].size(), 3u);
    EXPECT_EQ(d.strokes[0][2].x, 13);
    EXPECT_EQ(d.strokes[0][2].y, 25);
    // First differences from (0, 0): (1, 2); then second differences add to the velocity.
    ASSERT_EQ(d.strokes[1].size(), 3u);
    EXPECT_EQ(d.strokes[1][1].x, 1);
    EXPECT_EQ(d.strokes[1][1].y, 2);
    EXPECT_EQ(d.strokes[1][2].x, 3);
    EXPECT_EQ(d.strokes[1][2].y, 5);
    const InkPoint& p = d.strokes[2][0];
    // Then 0.5 s becomes 500, 512 out of 1024 becomes 0.5, and elevation 60° becomes a tilt of 30°
    // from upright (PI / 6). Azimuth 270° wraps to -90°.
    EXPECT_DOUBLE_EQ(p.t, 500);
    EXPECT_DOUBLE_EQ(p.pressure, 0.5);
    EXPECT_NEAR(p.tilt, PI / 6, 1e-12);
    EXPECT_NEAR(p.orientation, -PI / 2, 1e-12);
    // Two traces have only X and Y.
    EXPECT_EQ(d.columns, ColumnsXY);
    // A group forms from a traceGroup's own traces or from a traceView's traceDataRef, labelled by
    // a "truth" or "label" annotation. The top-level traceGroups hold the first two groups, and
    // nested ones are not shown here.
    ASSERT_EQ(d.groups.size(), 2u);
    EXPECT_EQ(d.groups[0].label, "Line");
    EXPECT_EQ(d.groups[0].strokes, (std::vector<size_t>{0}));
    EXPECT_EQ(d.groups[1].label, "Dots");
    EXPECT_EQ(d.groups[1].strokes, (std::vector<size_t>{1}));
}

TEST(InkmlReader, BrushesGiveTracesTheirStyle)
{
    // The first trace sits outside any brush. The second inherits the brush through its
    // traceGroup's brushRef.
    const InkDrawing d = readInkML("<ink><definitions><brush xml:id=\"thick\"><brushProperty name=\"width\" "
                                   "value=\"2.6\" units=\"mm\"/><brushProperty name=\"color\" value=\"#1F5FBF\"/>"
                                   "</brush></definitions><trace>1 2</trace><traceGroup brushRef=\"#thick\">"
                                   "<trace>3 4</trace></traceGroup></ink>",
                                   "brush.inkml");
    ASSERT_EQ(d.styles.size(), 2u);
    // An unstyled trace gets width 0, and the 2.6 mm width comes out as 3.
    EXPECT_EQ(d.styles[0].width, 0);
    EXPECT_EQ(d.styles[1].width, 3);
    // A #RRGGBB color gains an opaque 0xff alpha.
    EXPECT_EQ(static_cast<unsigned>(d.styles[1].color), 0xff1f5fbfu);
    // With no brush anywhere, the drawing has no styles.
    EXPECT_TRUE(readInkML("<ink><trace>1 2</trace></ink>", "plain.inkml").styles.empty());
}

TEST(InkmlReader, TopLevelFormatAppliesToLaterTraces)
{
    // The channel order is Y, X, T, so "1 2 3" gives y = 1 and x = 2. The format set at the top
    // level holds for the traces that follow it.
    const InkDrawing d = readInkML(R"(<ink><traceFormat><channel name="Y"/><channel name="X"/><channel name="T"/>
        </traceFormat><trace>1 2 3,4 5 6,</trace><trace></trace></ink>)",
                                   "f.inkml");
    ASSERT_EQ(d.strokes.size(), 2u);
    // The trailing comma adds no point, and the empty trace is still kept as an empty stroke.
    ASSERT_EQ(d.strokes[0].size(), 2u);
    EXPECT_EQ(d.strokes[0][0].x, 2);
    EXPECT_EQ(d.strokes[0][0].y, 1);
    EXPECT_EQ(d.strokes[0][1].t, 6);
    EXPECT_TRUE(d.strokes[1].empty());
    EXPECT_EQ(d.columns, ColumnsTime);
}

TEST(Svc2004Reader, PenUpSamplesSplitStrokes)
{
    // Each row is x, y, timestamp, button, azimuth and altitude in tenths of a degree, then
    // pressure. The third row, with button 0, is dropped and ends the first stroke, so five rows
    // make two strokes of two points.
    const InkDrawing d = readSvc2004("5\r\n10 20 1000 1 900 450 1023\r\n11 21 1010 1 900 450 512\r\n"
                                     "12 22 1020 0 0 0 0\r\n13 23 1030 1 2700 900 0\r\n14 24 1040 1 1800 0 100\r\n",
                                     "U1S1.TXT");
    ASSERT_EQ(d.strokes.size(), 2u);
    ASSERT_EQ(d.strokes[0].size(), 2u);
    ASSERT_EQ(d.strokes[1].size(), 2u);
    EXPECT_EQ(d.columns, ColumnsOrientation);
    const InkPoint& a = d.strokes[0][0];
    EXPECT_EQ(a.x, 10);
    EXPECT_EQ(a.t, 1000);
    // A pressure of 1023 maps to 1.0. Altitude 450 (45°) gives a tilt of 90° - 45° = PI / 4, and
    // azimuth 900 gives PI / 2.
    EXPECT_DOUBLE_EQ(a.pressure, 1.0);
    EXPECT_NEAR(a.tilt, PI / 4, 1e-12);
    EXPECT_NEAR(a.orientation, PI / 2, 1e-12);
    const InkPoint& b = d.strokes[1][0];
    EXPECT_NEAR(b.tilt, 0, 1e-12);               // upright pen
    EXPECT_NEAR(b.orientation, -PI / 2, 1e-12);  // 270 degrees wraps to -90
    // Altitude 0 means the pen lies flat, a tilt of PI / 2.
    EXPECT_NEAR(d.strokes[1][1].tilt, PI / 2, 1e-12);
}

// A scratch file name, its content, and the error expected from errorOf, starting at that name.
struct BrokenFile {
    const char* name;
    const char* text;
    const char* message;
};

class BrokenInk : public ::testing::TestWithParam<BrokenFile> {};

TEST_P(BrokenInk, NamesTheFileAndThePosition)
{
    // GetParam() supplies one BrokenFile from the suites below.
    EXPECT_EQ(errorOf(GetParam().name, GetParam().text), GetParam().message);
}

// Syntax and overflow errors carry line:column from the JSON parser. Structural errors are placed
// by stroke, point or style instead.
INSTANTIATE_TEST_SUITE_P(
    Json, BrokenInk,
    ::testing::Values(
        BrokenFile{"syntax.json", "{\"strokes\": [[[1, 2]],\n  [[3 4]]]}",
                   "syntax.json:2:7: malformed JSON: syntax error while parsing array - unexpected number literal; "
                   "expected ']'"},
        BrokenFile{"truncated.json", "{\"strokes\": [[[1, 2]]", "truncated.json:1:22: malformed JSON: syntax error "
                   "while parsing array - unexpected end of input; expected ']'"},
        BrokenFile{"empty.json", "", "empty.json:1:1: malformed JSON: syntax error while parsing value - unexpected "
                   "end of input; expected '[', '{', or a literal"},
        BrokenFile{"nan.json", "{\"strokes\": [[[NaN, 2]]]}", "nan.json:1:16: malformed JSON: syntax error while "
                   "parsing value - invalid literal; last read: '\"strokes\": [[[N'"},
        BrokenFile{"short.json", "{\"strokes\": [[[1, 2], [3]]]}",
                   "short.json: stroke 0, point 1: expected at least 2 numbers [x, y], found 1"},
        BrokenFile{"huge.json", "{\"strokes\": [[[1, 2]], [[1e999, 2]]]}",
                   "huge.json:1:26: malformed JSON: number overflow parsing '1e999'"},
        BrokenFile{"float.json", "{\"strokes\": [[[1, 1e39]]]}", "float.json: stroke 0, point 0: y is out of range"},
        BrokenFile{"text.json", "{\"strokes\": [[[1, 2, \"3\"]]]}", "text.json: stroke 0, point 0: t is not a number"},
        BrokenFile{"point.json", "{\"strokes\": [[{\"x\": 1}]]}",
                   "point.json: stroke 0, point 0: expected an array [x, y, ...], found object"},
        BrokenFile{"stroke.json", "{\"strokes\": [7]}", "stroke.json: stroke 0: expected an array of points, found number"},
        BrokenFile{"nostrokes.json", "{\"ppi\": 160}", "nostrokes.json: no \"strokes\" member"},
        BrokenFile{"array.json", "[]", "array.json: expected an ink object {\"strokes\": [...]}, found array"},
        BrokenFile{"ppi.json", "{\"ppi\": -3, \"strokes\": []}", "ppi.json: \"ppi\": the density is negative"},
        BrokenFile{"label.json", "{\"label\": 3, \"strokes\": []}",
                   "label.json: \"label\": expected a string such as \"Circle|Ellipse\""},
        BrokenFile{"styles.json", "{\"strokes\": [[[1, 2]], [[3, 4]]], \"styles\": [{\"width\": 2}]}",
                   "styles.json: \"styles\": expected one style per stroke (2), found 1"},
        BrokenFile{"styles2.json", "{\"strokes\": [[[1, 2]]], \"styles\": {\"width\": 2}}",
                   "styles2.json: \"styles\": expected an array of styles, found object"},
        BrokenFile{"style.json", "{\"strokes\": [[[1, 2]]], \"styles\": [7]}",
                   "style.json: style 0: expected {\"width\", \"color\", \"pen\"}, found number"},
        BrokenFile{"width.json", "{\"strokes\": [[], []], \"styles\": [{}, {\"width\": 2.5}]}",
                   "width.json: style 1: width is not a 32-bit whole number"},
        BrokenFile{"color.json", "{\"strokes\": [[]], \"styles\": [{\"color\": 4294967296}]}",
                   "color.json: style 0: color is not a 32-bit whole number"},
        BrokenFile{"pen.json", "{\"strokes\": [[]], \"styles\": [{\"pen\": \"ink\"}]}",
                   "pen.json: style 0: pen is not a number"},
        BrokenFile{"corpus.jsonl", "{\"strokes\": []}\n\n{\"strokes\": [[[1, 2], [1, 2, 3, 4, 5, 1e400]]]}\n",
                   "corpus.jsonl:3:39: malformed JSON: number overflow parsing '1e400'"},
        BrokenFile{"corpus2.jsonl", "{\"strokes\": []}\n{\"strokes\": [}\n",
                   "corpus2.jsonl:2:14: malformed JSON: syntax error while parsing value - unexpected '}'; expected "
                   "'[', '{', or a literal"}));

// XML parse errors and trace values carry line:column. Format, brush and reference errors carry
// only the line of the element.
INSTANTIATE_TEST_SUITE_P(
    InkML, BrokenInk,
    ::testing::Values(
        BrokenFile{"tag.inkml", "<ink>\n  <trace>1 2</trace>\n</ink2>",
                   "tag.inkml:3:3: malformed XML: Start-end tags mismatch"},
        BrokenFile{"notink.inkml", "<svg/>", "notink.inkml: expected an InkML document (<ink>), found <svg>"},
        BrokenFile{"few.inkml", "<ink>\n<trace>1 2, 3 4,\n 5</trace></ink>",
                   "few.inkml:3:2: trace 0, point 2: expected 2 values (X Y), found 1"},
        BrokenFile{"many.inkml", "<ink><trace>1 2 3</trace></ink>",
                   "many.inkml:1:13: trace 0, point 0: more than the 2 values of its trace format"},
        BrokenFile{"char.inkml", "<ink><trace>1 2, 3 x</trace></ink>",
                   "char.inkml:1:18: trace 0, point 1: unexpected character 'x'"},
        BrokenFile{"inf.inkml", "<ink><trace>1 2, 3 1e999</trace></ink>",
                   "inf.inkml:1:18: trace 0, point 1: a value is not a finite number"},
        BrokenFile{"gap.inkml", "<ink><trace>1 2,, 3 4</trace></ink>", "gap.inkml:1:17: trace 0, point 1: an empty point"},
        BrokenFile{"noxy.inkml", "<ink>\n<traceFormat><channel name=\"T\"/></traceFormat></ink>",
                   "noxy.inkml:2: the trace format has no X and Y channels"},
        BrokenFile{"brushref.inkml", "<ink>\n<trace brushRef=\"#b\">1 2</trace></ink>",
                   "brushref.inkml:2: unknown brushRef \"#b\""},
        BrokenFile{"colour.inkml", "<ink><brush xml:id=\"b\">\n<brushProperty name=\"color\" value=\"red\"/></brush></ink>",
                   "colour.inkml:2: brush color \"red\" is not #RRGGBB"},
        BrokenFile{"ref.inkml", "<ink><trace contextRef=\"#c9\">1 2</trace></ink>",
                   "ref.inkml:1: unknown contextRef \"#c9\""}));

// SVC2004 errors give a line only, and those about the count as a whole give none.
INSTANTIATE_TEST_SUITE_P(
    Svc2004, BrokenInk,
    ::testing::Values(
        BrokenFile{"blank.txt", "\n\n", "blank.txt: empty file: expected the number of points on the first line"},
        BrokenFile{"header.txt", "two\n", "header.txt:1: expected the number of points, found \"two\""},
        BrokenFile{"columns.txt", "2\n1 2 3 1 0 0 5\n1 2 3 1 0\n",
                   "columns.txt:3: expected 7 numbers (x y timestamp button azimuth altitude pressure), found 5"},
        BrokenFile{"word.txt", "1\n1 2 3 1 0 zero 5\n", "word.txt:2: field 6 is not a number: \"zero\""},
        BrokenFile{"fewer.txt", "3\n1 2 3 1 0 0 5\n", "fewer.txt: the first line announces 3 points, the file has 1"},
        BrokenFile{"more.txt", "1\n1 2 3 1 0 0 5\n1 2 3 1 0 0 5\n",
                   "more.txt:3: more points than the 1 the first line announces"}));

// The InkML reader refuses 100000 nested traceGroups once nesting passes 256. The same depth of
// JSON arrays is not refused for depth; it reaches the point check instead.
TEST(InkmlReader, RefusesDeepNesting)
{
    std::string text = "<ink>";
    for (int i = 0; i < 100000; ++i)
        text += "<traceGroup>";
    for (int i = 0; i < 100000; ++i)
        text += "</traceGroup>";
    text += "</ink>";
    EXPECT_EQ(errorOf("deep.inkml", text), "deep.inkml:1: elements nested more than 256 deep");
    std::string json = "{\"strokes\": ";
    json += std::string(100000, '[') + std::string(100000, ']') + "}";
    EXPECT_EQ(errorOf("deep.json", json), "deep.json: stroke 0, point 0: expected at least 2 numbers [x, y], found 1");
}

// A missing path reports the system's error text.
TEST(InkFile, MissingFileAndFolder)
{
    try {
        readInkFile("/nonexistent/ink.json");
        FAIL();
    } catch (const InkError& e) {
        EXPECT_STREQ(e.what(), "/nonexistent/ink.json: cannot open: No such file or directory");
    }
    try {
        readInkFile(Vek::Tools::Testing::scratchDir());
        FAIL();
    } catch (const InkError& e) {
        // Only "is a directory" is checked, since the rest of the message holds the scratch path.
        EXPECT_NE(std::string(e.what()).find("is a directory"), std::string::npos);
    }
}
