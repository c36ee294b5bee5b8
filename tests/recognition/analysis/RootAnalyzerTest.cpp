/*
 * Exercises RootAnalyzer, which routes one stroke's parts to analyzers registered per shape type,
 * and RootCompositeAnalyzer, which slides windows over runs of strokes. The single-stroke tests
 * register ScriptedAnalyzer fixtures, call analyze, and then inspect what each fixture was shown,
 * whether the root still owns it and which types the root still holds. Together they show that
 * closed and open parts go to separate lists, repeated parts are skipped, a hit disables its own
 * type and the types the exclusion table ties to it, and the context's wanted types limit
 * registration. The composite tests use WindowAnalyzer to record the order and width of the
 * windows tried in each mode.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "PartsFixtures.h"
#include "recognition/analysis/RootAnalyzer.h"
#include "recognition/analysis/RootCompositeAnalyzer.h"

using Vek::PointF;
using Vek::PointFVector;
using namespace Vek::Recognition;
using namespace Vek::Recognition::Testing;

namespace {

// Two lines meeting at (50, 0): open parts with two line primitives.
ShapePartsInfo openAngle() { return polylineParts({PointF(0, 0), PointF(50, 0), PointF(50, 50)}); }
// The first corner is repeated and the closed flag set, so three line primitives form a closed
// triangle.
ShapePartsInfo closedTriangle()
{
    return polylineParts({PointF(0, 0), PointF(60, 0), PointF(30, 50), PointF(0, 0)}, true);
}

// An analyzer that accepts every parts set and answers with one candidate of the given type.
std::shared_ptr<ScriptedAnalyzer> answering(ShapeType type, float relevance = 0.8f)
{
    return std::make_shared<ScriptedAnalyzer>(std::vector<std::pair<ShapeType, float>>{{type, relevance}});
}

} // namespace

TEST(RootAnalyzer, ClosedAndOpenPartsGoToTheirOwnLists)
{
    const RecognitionContext context(160);
    // Tests that register their own analyzers pass false; the callout test, which builds its root
    // with the default argument, finds the callout analyzers already present.
    RootAnalyzer root(context, false);
    // Both fixtures reject everything, so analyze returns null and only the routing, recorded in
    // seen, is checked.
    auto closedOnly = std::make_shared<ScriptedAnalyzer>(std::vector<std::pair<ShapeType, float>>{},
                                                         [](const ShapePartsInfo&) { return false; });
    auto openOnly = std::make_shared<ScriptedAnalyzer>(std::vector<std::pair<ShapeType, float>>{},
                                                       [](const ShapePartsInfo&) { return false; });
    // The two flags choose the lists: judging by what each fixture sees, Moon's analyzer gets
    // closed parts only and Line's gets open parts only.
    root.registerAnalyzer(closedOnly, Moon, true, false);
    root.registerAnalyzer(openOnly, Line, false, true);

    EXPECT_FALSE(root.analyze(openAngle()));
    EXPECT_FALSE(root.analyze(closedTriangle()));
    ASSERT_EQ(closedOnly->seen.size(), 1u);
    EXPECT_TRUE(closedOnly->seen[0].isClosed());
    ASSERT_EQ(openOnly->seen.size(), 1u);
    EXPECT_FALSE(openOnly->seen[0].isClosed());
}

TEST(RootAnalyzer, TheSamePartsAreAnalyzedOnce)
{
    const RecognitionContext context(160);
    RootAnalyzer root(context, false);
    auto analyzer = answering(Polygon);
    // Registered under Unknown with both flags, so this one analyzer sees both open and closed
    // parts.
    root.registerAnalyzer(analyzer, Unknown, true, true);

    ASSERT_TRUE(root.analyze(openAngle()));
    // Repeating the open angle gives null without calling the analyzer again, which is why seen
    // ends at 3 for the three distinct inputs.
    EXPECT_FALSE(root.analyze(openAngle()));
    // The same primitives, closed: a different figure.
    ShapePartsInfo closed = openAngle();
    // The closed flag alone is enough to make the parts count as new.
    closed.setClosed(true);
    EXPECT_TRUE(root.analyze(closed));
    // One point moved: different primitives.
    EXPECT_TRUE(root.analyze(polylineParts({PointF(0, 0), PointF(50, 0), PointF(50, 51)})));
    EXPECT_EQ(analyzer->seen.size(), 3u);
}

TEST(RootAnalyzer, AHitDisablesItsTypeAndTheTypesItExcludes)
{
    const RecognitionContext context(160);
    RootAnalyzer root(context, false);
    auto line = answering(Line, 0.9f);
    auto ellipse = answering(Ellipse);
    auto angle = answering(Angle);
    // Registered as the product does: the root owns them, the test only watches.
    std::weak_ptr<ScriptedAnalyzer> watchEllipse = ellipse, watchLine = line, watchAngle = angle;
    root.registerAnalyzer(line, Line, false, true);
    root.registerAnalyzer(angle, Angle, false, true);
    root.registerAnalyzer(ellipse, Ellipse, false, true);
    // Once the test's own references are dropped, the root is the only owner, so the weak pointers
    // show when the root releases an analyzer.
    line.reset();
    angle.reset();
    ellipse.reset();

    const RecognitionItemPtr item = root.analyze(openAngle());
    ASSERT_TRUE(item);
    // Line excludes Ellipse: the ellipse analyzer was dropped before its turn.
    ASSERT_EQ(item->shapeInfos.size(), 2u);
    // Line at 0.9 is ranked above Angle at 0.8.
    EXPECT_EQ(item->shapeInfos[0].getShapeType(), Line);
    EXPECT_EQ(item->shapeInfos[1].getShapeType(), Angle);
    // All three analyzers are released: Ellipse through Line's exclusion, and Line and Angle
    // because their own hits disable their types.
    EXPECT_TRUE(watchEllipse.expired());
    EXPECT_TRUE(watchLine.expired());
    EXPECT_TRUE(watchAngle.expired());
    EXPECT_FALSE(root.hasAnalyzer(Line));
    EXPECT_FALSE(root.hasAnalyzer(Angle));
    EXPECT_FALSE(root.hasAnalyzer(Ellipse));

    // Nothing is left for the next version of the parts.
    EXPECT_FALSE(root.analyze(polylineParts({PointF(0, 0), PointF(70, 0)})));
}

TEST(RootAnalyzer, WholeStrokeCurveAnalyzersOnlySeeTheFirstVersion)
{
    const RecognitionContext context(160);
    RootAnalyzer root(context, false);
    // Each silent analyzer rejects all parts, so the test observes only whether it stays
    // registered.
    auto silent = [] {
        return std::make_shared<ScriptedAnalyzer>(std::vector<std::pair<ShapeType, float>>{},
                                                  [](const ShapePartsInfo&) { return false; });
    };
    std::weak_ptr<ScriptedAnalyzer> heart, arc;
    {
        auto h = silent(), a = silent();
        heart = h;
        arc = a;
        root.registerAnalyzer(h, Heart, true, true);
        root.registerAnalyzer(a, Arc, true, true);
    }
    // After the first parts, Heart is released even though it never answered, while Arc stays
    // registered and also sees the closed triangle, two parts in all.
    root.analyze(openAngle());
    EXPECT_TRUE(heart.expired());
    ASSERT_FALSE(arc.expired());
    root.analyze(closedTriangle());
    EXPECT_EQ(arc.lock()->seen.size(), 2u);
}

TEST(RootAnalyzer, TypesTheContextDoesNotWantAreNeverOwned)
{
    // Only Line is wanted, so Arc's registration is ignored and only Line answers, although both
    // analyzers would answer.
    const RecognitionContext onlyLines(160, ShapeTypeVector{Line}, 0);
    RootAnalyzer root(onlyLines, false);
    root.registerAnalyzer(answering(Arc), Arc, true, true);
    root.registerAnalyzer(answering(Line), Line, true, true);
    const RecognitionItemPtr item = root.analyze(openAngle());
    ASSERT_TRUE(item);
    ASSERT_EQ(item->shapeInfos.size(), 1u);
    EXPECT_EQ(item->shapeInfos[0].getShapeType(), Line);
}

TEST(RootAnalyzer, ExclusionTable)
{
    const RecognitionContext context(160);
    // A root built with false still carries the full exclusion table.
    const RootAnalyzer root(context, false);
    const auto& ex = root.getExclusions();
    // 115 exclusions, all but four of them both ways.
    EXPECT_EQ(ex.size(), 2u * 115u - 4u);
    // has looks for b among a's rows, so direction matters: Angle excludes Tick, but Tick does not
    // exclude Angle.
    const auto has = [&](ShapeType a, ShapeType b) {
        const auto r = ex.equal_range(a);
        for (auto it = r.first; it != r.second; ++it) {
            if (it->second == b)
                return true;
        }
        return false;
    };
    EXPECT_TRUE(has(Angle, Tick));
    EXPECT_FALSE(has(Tick, Angle));
    EXPECT_FALSE(has(Tick, Arrow));
    EXPECT_TRUE(has(Tick, Heart));
    EXPECT_TRUE(has(Heart, Tick));
    EXPECT_TRUE(has(Line, RectCallout_Fusion));
    EXPECT_TRUE(has(Elliptic_Arc, LeftSquareBracket));
    EXPECT_TRUE(has(Wave, Pie));
    EXPECT_TRUE(has(FlowchartStoredData, FlowchartTerminator));
    EXPECT_FALSE(has(FlowchartTerminator, FlowchartStoredData));
    EXPECT_TRUE(has(RectCallout, FlowchartStoredData));
    EXPECT_FALSE(has(Line, Arc));
}

// Built with the default argument, the root registers the callout analyzers itself, but only when
// the context wants their types.
TEST(RootAnalyzer, CalloutAnalyzersAreOwnedWhenTheirTypesAreWanted)
{
    const RecognitionContext all(160);
    RootAnalyzer root(all);
    EXPECT_TRUE(root.hasAnalyzer(OvalCallout));
    EXPECT_TRUE(root.hasAnalyzer(RectCallout));
    const RecognitionContext onlyLines(160, ShapeTypeVector{Line}, 0);
    RootAnalyzer lines(onlyLines);
    EXPECT_FALSE(lines.hasAnalyzer(OvalCallout));
    EXPECT_FALSE(lines.hasAnalyzer(RectCallout));
}

TEST(RootAnalyzer, DisableTypeDropsTheExcludedKeysToo)
{
    const RecognitionContext context(160);
    RootAnalyzer root(context, false);
    // Five types are registered; disabling Moon also drops Ellipse, Circle and Wave through the
    // table, while Line, which Moon does not exclude, stays.
    for (ShapeType t : {Moon, Ellipse, Circle, Wave, Line})
        root.registerAnalyzer(answering(t), t, true, true);
    root.disableType(Moon);
    EXPECT_FALSE(root.hasAnalyzer(Moon));
    EXPECT_FALSE(root.hasAnalyzer(Ellipse));
    EXPECT_FALSE(root.hasAnalyzer(Circle));
    EXPECT_FALSE(root.hasAnalyzer(Wave));
    EXPECT_TRUE(root.hasAnalyzer(Line));
}

namespace {

// Seven one-line strokes at heights 0 to 6, with stroke i tagged with index i so that
// WindowAnalyzer records it.
std::vector<ShapePartsInfo> sevenStrokes()
{
    std::vector<ShapePartsInfo> parts;
    for (size_t i = 0; i < 7; ++i)
        parts.push_back(polylineParts({PointF(0, float(i)), PointF(40, float(i))}, false, i));
    return parts;
}

} // namespace

TEST(RootCompositeAnalyzer, ModeZeroTriesOnlyTheWidestWindowAtTheStart)
{
    const RecognitionContext modeZero(160, ShapeTypeVector{Arrow}, 0);
    RootCompositeAnalyzer composite(modeZero, false);
    auto windows = std::make_shared<WindowAnalyzer>(3, Arrow);
    composite.registerAnalyzer(Arrow, windows);
    // range is an output: the starting (9, 9) is overwritten with the bounds of the window tried.
    std::pair<size_t, size_t> range(9, 9);
    EXPECT_FALSE(composite.analyze(sevenStrokes(), range));
    ASSERT_EQ(windows->windows.size(), 1u);
    // With seven strokes, mode 0 tries only strokes 0 to 4, five wide; a width-3 answerer gives
    // nothing there, so analyze returns null and range becomes (0, 5).
    EXPECT_EQ(windows->windows[0], (std::vector<size_t>{0, 1, 2, 3, 4}));
    EXPECT_EQ(range, std::make_pair(size_t(0), size_t(5)));
}

TEST(RootCompositeAnalyzer, OtherModesTryEveryWindowWidestFirstLeftToRight)
{
    const RecognitionContext modeOne(160, ShapeTypeVector{Arrow}, 1);
    RootCompositeAnalyzer composite(modeOne, false);
    auto windows = std::make_shared<WindowAnalyzer>(3, Arrow);
    composite.registerAnalyzer(Arrow, windows);
    std::pair<size_t, size_t> range;
    const RecognitionItemPtr item = composite.analyze(sevenStrokes(), range);
    ASSERT_TRUE(item);
    // Widths 5 (3 windows) and 4 (4 windows) fail, then the first of width 3.
    ASSERT_EQ(windows->windows.size(), 8u);
    // Entry 3 is the first width-4 window, after the width-5 windows at starts 0, 1 and 2; entry 7
    // is the first width-3 window, which answers, so range is (0, 3).
    EXPECT_EQ(windows->windows[3], (std::vector<size_t>{0, 1, 2, 3}));
    EXPECT_EQ(windows->windows[7], (std::vector<size_t>{0, 1, 2}));
    EXPECT_EQ(range, std::make_pair(size_t(0), size_t(3)));
}

TEST(RootCompositeAnalyzer, UnavailableCandidatesAreDroppedAndDisabledKeysNotAsked)
{
    // The context wants only Line, so the Arrow answer from the width-2 window is dropped and
    // analyze returns null.
    const RecognitionContext context(160, ShapeTypeVector{Line}, 1);
    RootCompositeAnalyzer composite(context, false);
    composite.registerAnalyzer(Arrow, std::make_shared<WindowAnalyzer>(2, Arrow));
    std::pair<size_t, size_t> range;
    std::vector<ShapePartsInfo> two = sevenStrokes();
    two.resize(2);
    EXPECT_FALSE(composite.analyze(two, range));
    // After disableType, the Arrow analyzer is gone, and empty input also gives null.
    composite.disableType(Arrow);
    EXPECT_FALSE(composite.hasAnalyzer(Arrow));
    EXPECT_FALSE(composite.analyze({}, range));
}

// The product's exclusions are one table for the process: an exclusion added to one
// analyzer stays with it and never reaches the table or other analyzers.
TEST(RootAnalyzer, AddedExclusionStaysWithItsAnalyzer)
{
    const RecognitionContext context(160);
    RootAnalyzer own(context, false);
    // With true, the pair is added both ways, which is why own ends with exactly two more rows
    // than other.
    own.addExclusion(Line, Arc, true);
    const RootAnalyzer other(context, false);
    // Scans a's rows for b, the same lookup as in the exclusion table test.
    const auto excludes = [](const RootAnalyzer& root, ShapeType a, ShapeType b) {
        const auto r = root.getExclusions().equal_range(a);
        return std::any_of(r.first, r.second, [b](const std::pair<const ShapeType, ShapeType>& e) { return e.second == b; });
    };
    EXPECT_TRUE(excludes(own, Line, Arc));
    EXPECT_TRUE(excludes(own, Arc, Line));
    EXPECT_TRUE(excludes(own, Angle, Tick));  // the product's rows are kept
    EXPECT_FALSE(excludes(other, Line, Arc));
    EXPECT_EQ(own.getExclusions().size(), other.getExclusions().size() + 2);
}
