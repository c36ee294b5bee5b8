/*
 * Feeds the scene recognizer strokes it cannot use (no points, one point, fifty copies of one
 * point, a NaN or infinite coordinate, values near FLT_MAX, a stroke of 100 000 points) beside a
 * sound straight line, and checks that every mode returns true and the line still becomes a
 * connector. It also checks that unusable densities give the same scene as 160 ppi, and that a
 * 300-stroke page finishes with more than 30 and at most 300 objects.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <string>

#include "ConnectorFixtures.h"
#include "SceneFixtures.h"
#include "SceneObjectsDescription.h"
#include "beautifier/SceneRecognizer.h"

using namespace Vek;
using namespace Vek::Beautifier;
using Recognition::RecognitionContext;
using Vek::Testing::describe;
using Vek::Testing::styleOf;
using ::testing::Contains;

namespace {

const float kNaN = std::numeric_limits<float>::quiet_NaN();
const float kInf = std::numeric_limits<float>::infinity();

// None is left out, since each test here expects recognize to add objects.
const SceneRecognizer::SceneRecognitionMode kModes[] = {SceneRecognizer::Shapes, SceneRecognizer::Connectors,
                                                        SceneRecognizer::ShapesAndConnectors};

// Width 9 is what lets the describe line of this stroke's connector be picked out from whatever
// the bad stroke yields.
SceneStroke soundLine() { return SceneStroke(Testing::pen().polyline({PointF(0, 0), PointF(300, 20)}, false), styleOf(9, 0, 0)); }

struct BadCase {
    std::string name;
    PointFVector points;
};

std::vector<BadCase> badStrokes()
{
    std::vector<BadCase> cases;
    cases.push_back({"no points", {}});
    cases.push_back({"one point", {PointF(500, 500)}});
    // Many samples, zero length: no direction can be taken from them.
    cases.push_back({"identical samples", PointFVector(50, PointF(600, 600))});
    PointFVector withNaN = Testing::pen().polyline({PointF(0, 500), PointF(300, 500)}, false);
    // Writing index 10 here and index 5 below needs the generated polylines to hold more samples
    // than that.
    withNaN[10].x = kNaN;
    cases.push_back({"NaN point", withNaN});
    PointFVector withInf = Testing::pen().polyline({PointF(0, 800), PointF(300, 800)}, false);
    withInf[5].y = kInf;
    cases.push_back({"infinite point", withInf});
    cases.push_back({"near FLT_MAX", {PointF(FLT_MAX, FLT_MAX), PointF(-FLT_MAX, 0), PointF(0, -FLT_MAX)}});
    PointFVector many;
    many.reserve(100000);
    // x rises by 0.004 a sample, so the points span 400 units; y is a sine of amplitude 30 whose
    // period is 2π / 0.002 ≈ 3142 samples.
    for (int i = 0; i < 100000; ++i)
        many.push_back(PointF(1000 + 0.004f * float(i), 1000 + 30 * std::sin(0.002f * float(i))));
    cases.push_back({"100 000 points", many});
    return cases;
}

// A bad stroke beside a sound line: every mode finishes, and the line still becomes a
// connector with its own style.
TEST(SceneRecognizerBadInputTest, BadStrokesBesideASoundLine)
{
    for (const BadCase& c : badStrokes()) {
        for (SceneRecognizer::SceneRecognitionMode mode : kModes) {
            // A fresh scene per case and mode, so a connector left by one run cannot satisfy the
            // next check.
            Scene scene;
            EXPECT_TRUE(SceneRecognizer().recognize(scene, {SceneStroke(c.points), soundLine()},
                                                    RecognitionContext(160), mode))
                << c.name << ", mode " << mode;
            EXPECT_THAT(describe(scene), Contains("connector 1 heads 0/0 bends 0, width 9"))
                << c.name << ", mode " << mode;
        }
    }
}

TEST(SceneRecognizerBadInputTest, UnusableDensitiesCountAs160)
{
    const SceneStrokeVector strokes = {SceneStroke(Testing::pen().rectangle(200, 120), styleOf(1, 0, 0)),
                                       soundLine()};
    Scene reference;
    SceneRecognizer().recognize(reference, strokes, RecognitionContext(160));
    // Zero, a few epsilons, NaN, both infinities and a negative value must each give exactly the
    // descriptions of the 160 ppi reference.
    for (float ppi : {0.0f, 4 * FLT_EPSILON, kNaN, kInf, -kInf, -96.0f}) {
        Scene scene;
        SceneRecognizer().recognize(scene, strokes, RecognitionContext(ppi));
        EXPECT_EQ(describe(scene), describe(reference)) << "ppi " << ppi;
    }
    // A huge density finishes too.
    Scene huge;
    // Only finishing is checked; nothing is expected of what it yields.
    SceneRecognizer().recognize(huge, strokes, RecognitionContext(1e30f));
}

TEST(SceneRecognizerBadInputTest, PageOf300StrokesRunsToTheEnd)
{
    Vek::Testing::FigureGenerator g = Testing::pen();
    SceneStrokeVector page;
    for (const PointFVector& s : g.diagramPage(300))
        page.push_back(SceneStroke(s, styleOf(int(page.size()), 0, 0)));
    for (SceneRecognizer::SceneRecognitionMode mode : kModes) {
        Scene scene;
        EXPECT_TRUE(SceneRecognizer().recognize(scene, page, RecognitionContext(160), mode)) << "mode " << mode;
        EXPECT_GT(scene.getChildCount(), 30u) << "mode " << mode;
        EXPECT_LE(scene.getChildCount(), 300u) << "mode " << mode;
    }
}

} // namespace
