/*
 * Checks the shape tool's option parsing, how ContextOptions builds a RecognitionContext from a
 * drawing, and how ShapeEvaluation scores answers against labels. The drawings are small JSON
 * texts read by readJsonInk.
 */
#include <sstream>

#include <gtest/gtest.h>

#include "ink/CommandLine.h"
#include "ink/JsonInkReader.h"
#include "shape/ShapeEvaluation.h"
#include "shape/ShapeOptions.h"

using namespace Vek::Recognition;
using namespace Vek::Tools;

// Names are case-sensitive and out-of-range numbers fail. Empty items between commas are skipped,
// but a list with no items at all is an error.
TEST(ShapeOptions, TypesByNameOrNumber)
{
    EXPECT_EQ(parseShapeTypes("Circle,14,,Polyline"), (ShapeTypeVector{Circle, Line, Polyline}));
    EXPECT_THROW(parseShapeTypes("circle"), UsageError);
    EXPECT_THROW(parseShapeTypes("109"), UsageError);
    EXPECT_THROW(parseShapeTypes(","), UsageError);
}

// With nothing set, the context takes the drawing's ppi and a default shape set where Polygon is
// unavailable. Each override then changes only its own setting, and an enabled list given with
// enabledGiven limits what is recognized.
TEST(ShapeOptions, ContextFromOptionsAndFile)
{
    const InkDrawing d = readJsonInk(R"({"ppi": 96, "strokes": []})", "d.json");
    ContextOptions options;
    EXPECT_EQ(options.contextFor(d).getPPI(), 96);
    EXPECT_FALSE(options.contextFor(d).isShapeAvailable(Polygon));
    EXPECT_TRUE(options.contextFor(d).isShapeAvailable(Circle));
    options.mode = 1;
    EXPECT_EQ(options.contextFor(d).getRecognitionMode(), 1);
    EXPECT_FALSE(options.contextFor(d).isShapeAvailable(Polygon));
    options.ppi = 200;
    options.enabledGiven = true;
    options.enabled = {Line};
    const RecognitionContext c = options.contextFor(d);
    EXPECT_EQ(c.getPPI(), 200);
    EXPECT_TRUE(c.shouldRecognize(Line));
    EXPECT_FALSE(c.shouldRecognize(Circle));
}

// A label lists alternatives split by '|', and an answer matching any of them counts as correct.
// Two right out of four gives 0.5.
TEST(ShapeEvaluation, CountsAnswersAgainstLabelAlternatives)
{
    ShapeEvaluation e;
    e.add("Circle|Ellipse", "Ellipse");
    e.add("Circle|Ellipse", "Unknown");
    e.add("Line", "Line");
    e.add("Line", "none");
    EXPECT_EQ(e.drawings(), 4u);
    EXPECT_EQ(e.correct(), 2u);
    EXPECT_DOUBLE_EQ(e.accuracy(), 0.5);
    std::ostringstream out;
    e.print(out);
    EXPECT_NE(out.str().find("overall"), std::string::npos);
    EXPECT_NE(out.str().find("50.0%"), std::string::npos);
    EXPECT_NE(out.str().find("Ellipse Line Unknown none"), std::string::npos) << out.str();
}

// With no results the answer is "none". Otherwise the Line, whose box is larger than the Circle's,
// wins, even with a stroke index past the drawing's two strokes and a result holding no shapes.
TEST(ShapeEvaluation, BestAnswerComesFromTheLargestFigure)
{
    const InkDrawing d = readJsonInk(R"({"strokes": [[[0, 0], [1, 1]], [[0, 0], [1, 1], [2, 2]]]})", "d.json");
    EXPECT_EQ(bestAnswer(d, {}), "none");
    RecognitionResultVector results;
    results.push_back(RecognitionResult({ShapeInfo(Circle, Vek::RectF(0, 0, 1, 1))}, {0}));
    results.push_back(RecognitionResult({ShapeInfo(Line, Vek::RectF(0, 0, 2, 2))}, {1, 7}));
    results.push_back(RecognitionResult({}, {0, 1}));
    EXPECT_EQ(bestAnswer(d, results), "Line");
}
