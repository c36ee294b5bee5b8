#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ConnectorFixtures.h"
#include "SceneFixtures.h"
#include "SceneObjectsDescription.h"
#include "beautifier/DowncasterVisitor.h"
#include "beautifier/SceneObjectConnectorImpl.h"
#include "beautifier/ScenePasses.h"
#include "beautifier/SceneRecognizer.h"
#include "recognition/analysis/RootAnalyzer.h"
#include "recognition/analysis/RootCompositeAnalyzer.h"

using namespace Vek;
using namespace Vek::Beautifier;
using namespace Vek::Recognition;
using Vek::Testing::describe;
using Vek::Testing::styleOf;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

const float kPPI = 160.0f;

// A stroke whose style tells it apart: width `width`.
SceneStroke stroke(const PointFVector& points, int width) { return SceneStroke(points, styleOf(width, 0, 0)); }

// Answers one fixed candidate for every parts set it is shown, and counts the calls.
class FixedAnswer : public IAnalyzer {
public:
    FixedAnswer(ShapeType type, const PointFVector& points, std::shared_ptr<int> calls)
        : m_type(type), m_points(points), m_calls(calls)
    {
    }
    RecognitionItemPtr analyze(const ShapePartsInfo&, const RecognitionContext&) override
    {
        ++*m_calls;
        auto item = std::make_shared<RecognitionItem>();
        item->shapeInfos.push_back(ShapeInfo(m_type, m_points, 0.9f));
        return item;
    }

private:
    ShapeType m_type;
    PointFVector m_points;
    std::shared_ptr<int> m_calls;
};

// Shape recognition whose only analyzer answers `type` with `points`.
ShapePipelineOptions answering(ShapeType type, const PointFVector& points, std::shared_ptr<int> calls)
{
    ShapePipelineOptions options;
    options.analyzers.makeRootAnalyzer = [type, points, calls](const RecognitionContext& c) {
        auto root = std::make_shared<RootAnalyzer>(c, false);
        root->registerAnalyzer(std::make_shared<FixedAnswer>(type, points, calls), Unknown, true, true);
        return root;
    };
    options.analyzers.makeCompositeAnalyzer = [](const RecognitionContext& c) {
        return std::make_shared<RootCompositeAnalyzer>(c, false);
    };
    return options;
}

Vek::Testing::FigureGenerator figures() { return Vek::Testing::pen(); }

PointFVector straightLine() { return figures().polyline({PointF(0, 0), PointF(300, 20)}, false); }

PointFVector box(const PointF& centre, float w, float h)
{
    return Vek::Testing::FigureGenerator::shifted(figures().rectangle(w, h), centre);
}

const int kModes[] = {SceneRecognizer::None, SceneRecognizer::Shapes, SceneRecognizer::Connectors,
                      SceneRecognizer::ShapesAndConnectors};

TEST(SceneRecognizerTest, ModeNoneAndNoStrokesAddNothing)
{
    Scene scene;
    const SceneStrokeVector strokes = {stroke(straightLine(), 1), stroke(box(PointF(500, 500), 200, 120), 2)};
    EXPECT_FALSE(SceneRecognizer().recognize(scene, strokes, RecognitionContext(kPPI), SceneRecognizer::None));
    EXPECT_EQ(scene.getChildCount(), 0u);
    for (int mode : kModes) {
        EXPECT_FALSE(SceneRecognizer().recognize(scene, SceneStrokeVector(), RecognitionContext(kPPI),
                                                 SceneRecognizer::SceneRecognitionMode(mode)))
            << "mode " << mode;
    }
    EXPECT_EQ(scene.getChildCount(), 0u);
}

// A mode outside 0 to 3 names no passes: none runs.
TEST(SceneRecognizerTest, ModeOutsideTheTableRunsNoPass)
{
    const SceneStrokeVector strokes = {stroke(straightLine(), 1), stroke(box(PointF(500, 500), 200, 120), 2)};
    for (int mode : {-1, 4, 7, 1000}) {
        Scene scene;
        EXPECT_FALSE(SceneRecognizer().recognize(scene, strokes, RecognitionContext(kPPI),
                                                 SceneRecognizer::SceneRecognitionMode(mode)))
            << "mode " << mode;
        EXPECT_EQ(scene.getChildCount(), 0u) << "mode " << mode;
    }
}

TEST(SceneRecognizerTest, ClosedRectangleIsTakenByTheFirstPass)
{
    SceneStrokeVector working = {stroke(box(PointF(200, 200), 200, 120), 1)};
    Scene scene;
    runClosedShapePass(scene, working, RecognitionContext(kPPI), ShapePipelineOptions());
    EXPECT_THAT(describe(scene), ElementsAre("shape Rect, width 1"));
    // Consumed: the connector pass never sees it.
    EXPECT_THAT(working, IsEmpty());

    Scene whole;
    EXPECT_TRUE(SceneRecognizer().recognize(whole, {stroke(box(PointF(200, 200), 200, 120), 1)}, RecognitionContext(kPPI)));
    EXPECT_THAT(describe(whole), ElementsAre("shape Rect, width 1"));
}

TEST(SceneRecognizerTest, StraightLineIsAConnectorInShapesModeAndOnlyTheConnectorPassesSeeItInConnectorsMode)
{
    Scene shapes;
    EXPECT_TRUE(SceneRecognizer().recognize(shapes, {stroke(straightLine(), 3)}, RecognitionContext(kPPI),
                                            SceneRecognizer::Shapes));
    EXPECT_THAT(describe(shapes), ElementsAre("connector 1 heads 0/0 bends 0, width 3"));

    auto calls = std::make_shared<int>(0);
    Scene connectors;
    EXPECT_TRUE(recognizeScene(connectors, {stroke(straightLine(), 3)}, RecognitionContext(kPPI),
                               SceneRecognizer::Connectors, answering(Recognition::Rect, Vek::Testing::boxCorners(0, 0, 9, 9), calls)));
    EXPECT_EQ(*calls, 0);
    EXPECT_THAT(describe(connectors), ElementsAre("connector 1 heads 0/0 bends 0, width 3"));
}

TEST(SceneRecognizerTest, RecognizedArrowsBecomeConnectorsWithHeadsAtTheirTips)
{
    // Shape recognition reports an Arrow (tip, two barb ends, tail) for the stroke.
    const PointFVector arrow = {PointF(300, 20), PointF(280, 5), PointF(280, 35), PointF(0, 0)};
    auto calls = std::make_shared<int>(0);
    Scene scene;
    EXPECT_TRUE(recognizeScene(scene, {stroke(straightLine(), 5)}, RecognitionContext(kPPI), SceneRecognizer::Shapes,
                               answering(Arrow, arrow, calls)));
    ASSERT_THAT(describe(scene), ElementsAre("connector 1 heads 1/0 bends 0, width 5"));
    const ConnectorInfo& c = asConnector(scene.getObjects()[0].get())->getConnectorInfo();
    EXPECT_THAT(c.getBeginPoint(), Vek::Testing::PointNear(arrow[0], 0.0));
    EXPECT_THAT(c.getEndPoint(), Vek::Testing::PointNear(arrow[3], 0.0));

    const PointFVector twoHeads = {PointF(0, 0),   PointF(20, 15), PointF(20, -15),
                                   PointF(300, 0), PointF(280, 15), PointF(280, -15)};
    Scene both;
    EXPECT_TRUE(recognizeScene(both, {stroke(straightLine(), 6)}, RecognitionContext(kPPI), SceneRecognizer::Shapes,
                               answering(DoubleArrow, twoHeads, calls)));
    EXPECT_THAT(describe(both), ElementsAre("connector 1 heads 1/1 bends 0, width 6"));
}

// The same rows with the real analyzers: a shaft and its head's V drawn as two strokes come
// back from shape recognition as an Arrow, and from the scene as one connector with its head
// at the tip; a head at each end makes a DoubleArrow and a connector with two heads.
TEST(SceneRecognizerTest, ArrowsDrawnInTwoOrThreeStrokesBecomeConnectorsWithHeads)
{
    const PointF tail(40, 200), tip(340, 200);
    const float halfOpening = 0.5f, barb = 40.0f;
    Vek::Testing::FigureGenerator pen = figures();
    const SceneStrokeVector arrow = {stroke(pen.stroke(tail, tip), 4), stroke(pen.headV(tip, Vek::PI_F, barb, halfOpening), 4)};
    Scene single;
    EXPECT_TRUE(SceneRecognizer().recognize(single, arrow, RecognitionContext(kPPI), SceneRecognizer::Shapes));
    ASSERT_THAT(describe(single), ElementsAre("connector 1 heads 1/0 bends 0, width 4"));
    const ConnectorInfo& c = asConnector(single.getObjects()[0].get())->getConnectorInfo();
    EXPECT_THAT(c.getBeginPoint(), Vek::Testing::PointNear(tip, 15.0));
    EXPECT_THAT(c.getEndPoint(), Vek::Testing::PointNear(tail, 15.0));

    SceneStrokeVector doubled = arrow;
    doubled.push_back(stroke(pen.headV(tail, 0.0f, barb, halfOpening), 4));
    Scene both;
    EXPECT_TRUE(SceneRecognizer().recognize(both, doubled, RecognitionContext(kPPI), SceneRecognizer::Shapes));
    EXPECT_THAT(describe(both), ElementsAre("connector 1 heads 1/1 bends 0, width 4"));
}

// The pipeline reports only available types: an Arc (not available) comes back Unknown and
// adds nothing, whichever row the adding rule has for it.
TEST(SceneRecognizerTest, TypesThatAreNotAvailableNeverReachTheRule)
{
    auto calls = std::make_shared<int>(0);
    for (ShapeType type : {Angle, LeftSquareBracket, Arc, Elliptic_Arc, Radical, Sigma, Polygon, Polyline}) {
        Scene scene;
        EXPECT_FALSE(recognizeScene(scene, {stroke(straightLine(), 1)}, RecognitionContext(kPPI),
                                    SceneRecognizer::Shapes, answering(type, Vek::Testing::layoutOf(Arc), calls)))
            << ShapeInfo::nameByType(type);
        EXPECT_EQ(scene.getChildCount(), 0u) << ShapeInfo::nameByType(type);
    }
    EXPECT_GT(*calls, 0);
}

TEST(SceneRecognizerTest, ObjectTakesTheStyleOfTheLastStrokeOfItsList)
{
    // The V (stroke 0) joins the shaft (stroke 2): the connector's strokes are 2 then 0.
    Vek::Testing::FigureGenerator g = figures();
    const SceneStrokeVector strokes = {stroke(g.vHead(PointF(302, 0), 0.0f, 35.0f, 0.7f), 10),
                                       stroke({PointF(100, 400)}, 20),
                                       stroke(g.polyline({PointF(0, 0), PointF(300, 0)}, false), 30)};
    Scene scene;
    EXPECT_TRUE(SceneRecognizer().recognize(scene, strokes, RecognitionContext(kPPI), SceneRecognizer::Connectors));
    EXPECT_THAT(describe(scene), ElementsAre("connector 1 heads 0/1 bends 0, width 10"));
}

TEST(SceneRecognizerTest, CallersStrokesAreLeftAsTheyWere)
{
    // A loop drawn with an overshoot is trimmed for recognition only.
    const SceneStrokeVector strokes = {stroke(figures().circle(80, 0, 6.2831853f * 1.1f), 1),
                                       stroke(straightLine(), 2)};
    const SceneStrokeVector copy = strokes;
    Scene scene;
    SceneRecognizer().recognize(scene, strokes, RecognitionContext(kPPI));
    ASSERT_EQ(strokes.size(), copy.size());
    for (size_t i = 0; i < strokes.size(); ++i) {
        EXPECT_EQ(strokes[i].points, copy[i].points);
        EXPECT_EQ(strokes[i].style.getWidth(), copy[i].style.getWidth());
    }
}

} // namespace

namespace {

// A page of a diagram: a box, an ellipse and a diamond, two straight connectors with V
// heads drawn as separate strokes, an elbow connector and a scribble. Stroke i has width
// i + 1.
SceneStrokeVector diagramPage()
{
    Vek::Testing::FigureGenerator g = figures();
    using Vek::Testing::FigureGenerator;
    const PointFVector strokes[] = {
        box(PointF(150, 100), 200, 120),
        FigureGenerator::shifted(g.ellipticArc(110, 60, 0, 6.2831853f), PointF(520, 100)),
        FigureGenerator::shifted(g.diamond(180, 140), PointF(150, 400)),
        g.polyline({PointF(265, 100), PointF(380, 100)}, false),
        g.vHead(PointF(384, 100), 0.0f, 22.0f, 0.6f),
        g.polyline({PointF(150, 178), PointF(150, 308)}, false),
        g.vHead(PointF(150, 312), HALF_PI_F, 22.0f, 0.6f),
        g.polyline({PointF(258, 400), PointF(520, 400), PointF(520, 178)}, false),
        FigureGenerator::shifted(g.scribble(100, 60, 12), PointF(760, 400)),
    };
    SceneStrokeVector page;
    for (const PointFVector& s : strokes)
        page.push_back(stroke(s, int(page.size()) + 1));
    return page;
}

std::vector<std::string> widthsOf(const SceneStrokeVector& strokes)
{
    std::vector<std::string> widths;
    for (const SceneStroke& s : strokes)
        widths.push_back(std::to_string(s.style.getWidth()));
    return widths;
}

TEST(SceneRecognizerTest, DiagramPageInEveryMode)
{
    const SceneStrokeVector page = diagramPage();
    const RecognitionContext context(kPPI);

    Scene none;
    EXPECT_FALSE(SceneRecognizer().recognize(none, page, context, SceneRecognizer::None));
    EXPECT_THAT(describe(none), IsEmpty());

    // Shapes: the closed shapes; open lines become connectors only through the shape types
    // recognition reports for them (the shaft and V pairs are arrows for the composite
    // analyzers, when they are built, and nothing otherwise; the elbow is an Angle, which
    // is not available).
    Scene shapes;
    EXPECT_TRUE(SceneRecognizer().recognize(shapes, page, context, SceneRecognizer::Shapes));
    const std::vector<std::string> shapeObjects = describe(shapes);
    ASSERT_GE(shapeObjects.size(), 3u);
    EXPECT_THAT(std::vector<std::string>(shapeObjects.begin(), shapeObjects.begin() + 3),
                ElementsAre("shape Rect, width 1", "shape Ellipse, width 2", "shape Diamond, width 3"));
    for (size_t i = 3; i < shapeObjects.size(); ++i)
        EXPECT_EQ(shapeObjects[i].rfind("connector 1 heads 1/0 bends 0", 0), 0u) << shapeObjects[i];

    // Connectors: the box and the diamond are elbow connectors to the connector recognizer;
    // the ellipse is a curve and the scribble nothing. Each arrow takes its V's style, the
    // last of its strokes.
    Scene connectors;
    EXPECT_TRUE(SceneRecognizer().recognize(connectors, page, context, SceneRecognizer::Connectors));
    EXPECT_THAT(describe(connectors),
                ElementsAre("connector 2 heads 0/0 bends 3, width 1", "connector 2 heads 0/0 bends 3, width 3",
                            "connector 1 heads 0/1 bends 0, width 5", "connector 1 heads 0/1 bends 0, width 7",
                            "connector 2 heads 0/0 bends 1, width 8"));

    // Both: the closed shapes first, then the connectors among what they left.
    Scene both;
    EXPECT_TRUE(SceneRecognizer().recognize(both, page, context));
    EXPECT_THAT(describe(both),
                ElementsAre("shape Rect, width 1", "shape Ellipse, width 2", "shape Diamond, width 3",
                            "connector 1 heads 0/1 bends 0, width 5", "connector 1 heads 0/1 bends 0, width 7",
                            "connector 2 heads 0/0 bends 1, width 8"));
}

TEST(SceneRecognizerTest, EachPassLeavesOnlyTheStrokesItDidNotConsume)
{
    SceneStrokeVector working = diagramPage();
    const RecognitionContext context(kPPI);
    Scene scene;
    runClosedShapePass(scene, working, context, ShapePipelineOptions());
    EXPECT_THAT(widthsOf(working), ElementsAre("4", "5", "6", "7", "8", "9"));
    runConnectorPass(scene, working, context);
    EXPECT_THAT(widthsOf(working), ElementsAre("9"));
    runShapePass(scene, working, context, ShapePipelineOptions());
    EXPECT_THAT(widthsOf(working), ElementsAre("9"));
    EXPECT_EQ(scene.getChildCount(), 6u);
}

TEST(SceneRecognizerTest, RecognizeIsTrueOnlyWhenObjectsWereAdded)
{
    const SceneStrokeVector scribble = {stroke(figures().scribble(100, 60, 12), 1)};
    for (int mode : kModes) {
        Scene scene;
        EXPECT_FALSE(SceneRecognizer().recognize(scene, scribble, RecognitionContext(kPPI),
                                                 SceneRecognizer::SceneRecognitionMode(mode)))
            << "mode " << mode;
        EXPECT_EQ(scene.getChildCount(), 0u);
    }
    // Objects already in the scene do not count.
    Scene scene;
    scene.addPolylineObject({PointF(0, 0), PointF(1, 1)});
    EXPECT_FALSE(SceneRecognizer().recognize(scene, scribble, RecognitionContext(kPPI)));
    EXPECT_TRUE(SceneRecognizer().recognize(scene, {stroke(straightLine(), 2)}, RecognitionContext(kPPI)));
    EXPECT_EQ(scene.getChildCount(), 2u);
}

} // namespace
