/*
 * Feeds ConnectorRecognizer degenerate and extreme input and checks that each run finishes with
 * sound results. The inputs are empty and one-point strokes, repeated samples, NaN or infinite
 * coordinates, values near FLT_MAX, 100 000-sample strokes, unusable or huge pixel densities and a
 * 300-stroke page. Each run goes through recognize and then expectSoundResults, with the stroke
 * count and a label for failure messages. Some cases also name strokes that must still come back
 * as a straight connector of their own. The density test turns whole results into text with
 * describe, so that a run at 160 can be compared with runs at unusable densities.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <string>

#include "ConnectorFixtures.h"
#include "beautifier/ConnectorRecognizer.h"

using namespace Vek;
using namespace Vek::Recognition;
using namespace Vek::Testing;
using Vek::Testing::PointNear;
using ::testing::ElementsAre;

namespace {

// Used to poison single coordinates and, later, the density argument.
const float kNaN = std::numeric_limits<float>::quiet_NaN();
const float kInf = std::numeric_limits<float>::infinity();

// Open horizontal stroke from (0, y) to (300, y), drawn through the pen() fixture; cases poison
// copies of it or set it beside a poisoned stroke.
PointFVector straight(float y = 0) { return pen().polyline({PointF(0, y), PointF(300, y)}, false); }

// name labels failure messages; strokes is the batch given to recognize; soundLines holds indexes
// into strokes.
struct BadInputCase {
    std::string name;
    VectorPointFVectors strokes;
    // Strokes that are sound straight lines and must still come back as connectors.
    SizeTVector soundLines;
};

std::vector<BadInputCase> badInputCases()
{
    std::vector<BadInputCase> cases;
    // Two single-point strokes and one empty stroke; no stroke is required to survive.
    cases.push_back({"one-point strokes", {{PointF(1, 1)}, {PointF(50, 50)}, {}}, {}});
    // Forty copies of one point, so the stroke has zero length.
    cases.push_back({"identical samples", {PointFVector(40, PointF(7, 7))}, {}});
    // Only soundness is checked for the two coinciding lines.
    cases.push_back({"identical strokes", {straight(), straight()}, {}});
    PointFVector withNaN = straight(100);
    // Only sample 30 is poisoned; the untouched line at index 1 must still be a straight
    // connector.
    withNaN[30].x = kNaN;
    cases.push_back({"NaN point beside a sound line", {withNaN, straight()}, {1}});
    PointFVector withInf = straight(100);
    // The first sample's y becomes −∞; the untouched line at index 0 must survive.
    withInf[0].y = -kInf;
    cases.push_back({"infinite point beside a sound line", {straight(), withInf}, {0}});
    // Differences between ±FLT_MAX coordinates overflow to infinity in float arithmetic; stroke 1
    // must still be straight.
    cases.push_back({"points near FLT_MAX",
                     {{PointF(FLT_MAX, FLT_MAX), PointF(-FLT_MAX, 0), PointF(0, -FLT_MAX), PointF(FLT_MAX, 0)},
                      straight()},
                     {1}});
    PointFVector far;
    for (int i = 0; i <= 20; ++i)
        far.push_back(PointF(3e38f - 1e37f * float(i), 3e38f - 1e37f * float(i * i % 7)));
    cases.push_back({"21 points near 3e38", {far}, {}});
    PointFVector longLine;
    longLine.reserve(100000);
    // x advances by 0.05 and y jitters through 0 to 0.008, which makes a nearly straight line
    // about 5000 long that must stay a straight connector.
    for (int i = 0; i < 100000; ++i)
        longLine.push_back(PointF(0.05f * float(i), 0.002f * float(i % 5)));
    cases.push_back({"100 000 points on a line", {longLine}, {0}});
    PointFVector wave;
    wave.reserve(100000);
    // Amplitude 40 at 0.01 rad per sample: 1000 rad, about 159 periods over an x span of about
    // 5000; only soundness is checked.
    for (int i = 0; i < 100000; ++i)
        wave.push_back(PointF(0.05f * float(i), 40.0f * std::sin(0.01f * float(i))));
    cases.push_back({"100 000 points of a wave", {wave}, {}});
    return cases;
}

TEST(ConnectorRecognizerBadInputTest, EveryStrokeIsAccountedForAndSoundLinesSurvive)
{
    for (const BadInputCase& c : badInputCases()) {
        // Each case gets a fresh recognizer at the ordinary density of 160.
        const ConnectorRecognitionResultVector r = ConnectorRecognizer().recognize(c.strokes, 160.0f);
        expectSoundResults(r, c.strokes.size(), c.name);
        for (size_t s : c.soundLines) {
            bool found = false;
            for (const ConnectorRecognitionResult& x : r) {
                // A sound line counts only as a straight connector built from that stroke alone;
                // if it is merged with a poisoned neighbour, it counts as lost.
                found = found || (x.getConnectorInfo().getConnectorType() == ConnectorInfo::CONNECTOR_STRAIGHT &&
                                  x.getIndexesOfGestures() == SizeTVector{s});
            }
            EXPECT_TRUE(found) << c.name << ": stroke " << s << " is no longer a straight connector";
        }
    }
}

TEST(ConnectorRecognizerBadInputTest, StrokesWithoutConnectorsComeBackUnrecognized)
{
    // One type-0 entry per stroke, in stroke order.
    const ConnectorRecognitionResultVector r =
        ConnectorRecognizer().recognize({{PointF(1, 1)}, PointFVector(40, PointF(7, 7)), {}}, 160.0f);
    ASSERT_EQ(r.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(r[i].getConnectorInfo().getConnectorType(), ConnectorInfo::CONNECTOR_NONE);
        EXPECT_THAT(r[i].getIndexesOfGestures(), ElementsAre(i));
    }
}

// Flattens each result's type, end points, head types, bend count and stroke count into one
// string, so that two runs can be compared whole with EXPECT_EQ and printed when they differ;
// gesture indexes enter only as a count.
std::string describe(const ConnectorRecognitionResultVector& r)
{
    std::string s;
    for (const ConnectorRecognitionResult& x : r) {
        const ConnectorInfo& c = x.getConnectorInfo();
        s += "type " + std::to_string(c.getConnectorType()) + " (" + std::to_string(c.getBeginPoint().x) + ", " +
             std::to_string(c.getBeginPoint().y) + ") -> (" + std::to_string(c.getEndPoint().x) + ", " +
             std::to_string(c.getEndPoint().y) + ") heads " + std::to_string(c.getBeginPointType()) + "/" +
             std::to_string(c.getEndPointType()) + " bends " + std::to_string(c.getBendPoints().size()) +
             " strokes " + std::to_string(x.getIndexesOfGestures().size()) + "; ";
    }
    return s;
}

TEST(ConnectorRecognizerBadInputTest, UnusableDensitiesCountAs160)
{
    Vek::Testing::FigureGenerator g = pen();
    // A line, a V just past its end, an L-shaped polyline and a scribble, so that the baseline
    // holds several kinds of result.
    const VectorPointFVectors strokes = {straight(), g.vHead(PointF(302, 0), 0.0f, 35.0f, 0.7f),
                                         g.polyline({PointF(0, 200), PointF(150, 200), PointF(150, 350)}, false),
                                         g.scribble(80, 60, 12)};
    const std::string expected = describe(ConnectorRecognizer().recognize(strokes, 160.0f));
    // Fuzzy zero is below 5·FLT_EPSILON (the threshold's other side is shown on the
    // segmentation options).
    const float unusable[] = {0.0f, -0.0f, 4 * FLT_EPSILON, -4 * FLT_EPSILON, kNaN, kInf, -kInf, -96.0f};
    // −96 is a negative density, and ±4·FLT_EPSILON falls inside the fuzzy zero; each of these
    // must give exactly the text of the run at 160.
    for (float ppi : unusable)
        EXPECT_EQ(describe(ConnectorRecognizer().recognize(strokes, ppi)), expected) << "ppi " << ppi;
}

TEST(ConnectorRecognizerBadInputTest, ExtremeDensitiesFinish)
{
    Vek::Testing::FigureGenerator g = pen();
    const VectorPointFVectors strokes = {straight(), g.polyline({PointF(0, 200), PointF(150, 200), PointF(150, 350)}, false),
                                         g.scribble(80, 60, 12)};
    // Huge densities make every stroke shorter than the shortest primitive: nothing is a
    // connector, every stroke comes back unrecognized.
    for (float ppi : {1e20f, 1e30f, FLT_MAX}) {
        const ConnectorRecognitionResultVector r = ConnectorRecognizer().recognize(strokes, ppi);
        expectSoundResults(r, strokes.size(), "ppi " + std::to_string(ppi));
        for (const ConnectorRecognitionResult& x : r)
            EXPECT_EQ(x.getConnectorInfo().getConnectorType(), ConnectorInfo::CONNECTOR_NONE) << "ppi " << ppi;
    }
    // Tiny densities resample finely but boundedly.
    for (float ppi : {1e-5f, 1e-3f}) {
        // At tiny densities only soundness is checked, not the types.
        const ConnectorRecognitionResultVector r = ConnectorRecognizer().recognize(strokes, ppi);
        expectSoundResults(r, strokes.size(), "ppi " + std::to_string(ppi));
    }
}

TEST(ConnectorRecognizerBadInputTest, PageOf300StrokesRunsToTheEnd)
{
    // The fixture must really yield 300 strokes, or the run would not test scale.
    const VectorPointFVectors page = pen().diagramPage(300);
    ASSERT_EQ(page.size(), 300u);
    const ConnectorRecognitionResultVector r = ConnectorRecognizer().recognize(page, 160.0f);
    expectSoundResults(r, page.size(), "page");
    // The first cell's straight line, far from everything, is a connector of its own.
    bool firstLine = false;
    for (const ConnectorRecognitionResult& x : r)
        firstLine = firstLine || (x.getIndexesOfGestures() == SizeTVector{0} &&
                                  x.getConnectorInfo().getConnectorType() == ConnectorInfo::CONNECTOR_STRAIGHT);
    EXPECT_TRUE(firstLine);
}

} // namespace
