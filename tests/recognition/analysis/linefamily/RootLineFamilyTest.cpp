#include <gtest/gtest.h>

#include "LineFamilyFigures.h"
#include "LineFamilyRoot.h"
#include "recognition/analysis/PartsFixtures.h"

using Vek::PointF;
using Vek::PointFVector;
using namespace Vek::Recognition;
using namespace Vek::Recognition::Testing;

namespace {

const RecognitionContext CONTEXT(160);

// Counts how often it is asked and never recognizes anything. The counter is shared
// so the analyzer itself can be owned by the root analyzer alone.
class Watcher : public IAnalyzer {
public:
    explicit Watcher(std::shared_ptr<int> calls) : m_calls(calls) {}
    RecognitionItemPtr analyze(const ShapePartsInfo&, const RecognitionContext&) override
    {
        ++*m_calls;
        return RecognitionItemPtr();
    }

private:
    std::shared_ptr<int> m_calls;
};

ShapeTypeVector typesOf(const RecognitionItemPtr& item)
{
    ShapeTypeVector types;
    if (item) {
        for (const ShapeInfo& info : item->shapeInfos)
            types.push_back(info.getShapeType());
    }
    return types;
}

TEST(RootLineFamily, AnglesArcsAndTicksAreRecognizedAtTheRoot)
{
    FigureGenerator g(styleOf(0.3f, 0.3f));
    // The angle analyzer runs before the tick analyzer and its hit excludes Tick.
    EXPECT_EQ(typesOf(lineFamilyRoot(CONTEXT)->analyze(partsOf(angleStroke(g, 120, 1.0f), CONTEXT))),
              ShapeTypeVector{Angle});
    EXPECT_EQ(typesOf(lineFamilyRoot(CONTEXT)->analyze(partsOf(g.circle(100, 0, 2.0f), CONTEXT))),
              ShapeTypeVector{Arc});
    // A tick with a hook at its start: three primitives, which the angle analyzer refuses.
    PartsBuilder hooked(PointF(-40, 0));
    hooked.lineTo(-52, -10).lineTo(-10, 50).lineTo(80, -60);
    EXPECT_EQ(typesOf(lineFamilyRoot(CONTEXT)->analyze(hooked.build())), ShapeTypeVector{Tick});
}

TEST(RootLineFamily, ClosedPartsGoToTheClosedListOnly)
{
    // A closed two-arm figure: the open-list analyzers (line, angle, arc, tick) never see it.
    PartsBuilder b(PointF(0, 0));
    b.lineTo(100, 0).lineTo(30, 60);
    const RecognitionItemPtr item = lineFamilyRoot(CONTEXT)->analyze(b.build(true));
    EXPECT_TRUE(typesOf(item).empty());
    EXPECT_EQ(typesOf(lineFamilyRoot(CONTEXT)->analyze(b.build(false))), ShapeTypeVector{Angle});
}

TEST(RootLineFamily, AfterALineTheExcludedAnalyzersAreNotAskedAgain)
{
    // A watcher under LeftSquareBracket (excluded by Line) asked before everything else.
    auto calls = std::make_shared<int>(0);
    const auto root = lineFamilyRoot(CONTEXT, std::make_shared<Watcher>(calls), LeftSquareBracket);
    FigureGenerator g(styleOf(0.2f, 0.3f));
    const PointFVector stroke = g.polyline({PointF(-100, 0), PointF(100, 0)}, false);
    EXPECT_EQ(typesOf(root->analyze(partsOf(stroke, CONTEXT))), ShapeTypeVector{Line});
    EXPECT_EQ(*calls, 1);
    EXPECT_FALSE(root->hasAnalyzer(LeftSquareBracket));
    EXPECT_FALSE(root->hasAnalyzer(RectCallout));
    // Another version of the same entry's parts: the line analyzer is gone too, and
    // the watcher is not asked again.
    PartsBuilder version(stroke.front());
    const PointF bend = (stroke.front() + stroke.back()) * 0.5f + PointF(0, 1);
    version.lineTo(bend.x, bend.y).lineTo(stroke.back().x, stroke.back().y);
    const RecognitionItemPtr again = root->analyze(version.build());
    EXPECT_TRUE(typesOf(again).empty());
    EXPECT_EQ(*calls, 1);

    // Without a line hit the watcher keeps being asked.
    auto controlCalls = std::make_shared<int>(0);
    const auto other = lineFamilyRoot(CONTEXT, std::make_shared<Watcher>(controlCalls), LeftSquareBracket);
    other->analyze(partsOf(zigzagStroke(g, 4, 200, 60), CONTEXT));
    other->analyze(partsOf(zigzagStroke(g, 5, 200, 60), CONTEXT));
    EXPECT_EQ(*controlCalls, 2);
}

TEST(RootLineFamily, ContextDecidesWhichKeysOwnTheAnalyzers)
{
    // Circle, Moon not wanted: the ellipse analyzer is owned under Ellipse only, the moon analyzer not at all.
    const RecognitionContext noCircles(160, ShapeTypeVector{Ellipse, Line}, 0);
    const auto root = lineFamilyRoot(noCircles);
    EXPECT_TRUE(root->hasAnalyzer(Ellipse));
    EXPECT_FALSE(root->hasAnalyzer(Circle));
    EXPECT_FALSE(root->hasAnalyzer(Moon));
}

} // namespace
