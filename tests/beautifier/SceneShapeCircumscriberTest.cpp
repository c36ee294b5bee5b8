#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <set>
#include <string>

#include "CircumscribeFixtures.h"
#include "RecognizedFigures.h"
#include "SceneFixtures.h"
#include "beautifier/Midpoint.h"
#include "beautifier/SceneBeautifier.h"
#include "beautifier/SceneRecognizer.h"
#include "beautifier/SceneShapeCircumscriber.h"
#include "geometry/RecognitionContext.h"
#include "geometry/ShapeInfo.h"
#include "support/FigureGenerator.h"
#include "support/GeometryMatchers.h"

using namespace Vek;
using namespace Vek::Beautifier;
using namespace Vek::Recognition;
using namespace Vek::Testing;

namespace {

typedef SceneShapeCircumscriber::FitTable FitTable;

const SceneCircumscriberSettings DEFAULTS;
const float NaN = std::numeric_limits<float>::quiet_NaN();

SceneObjectImpl* parentOf(const Scene& scene, size_t i) { return objectAt(scene, i)->getParent().lock().get(); }

// Every parent chain ends within n links, and each child is listed by its parent.
void expectForest(const Scene& scene, const std::string& what)
{
    const size_t n = scene.getChildCount();
    for (size_t i = 0; i < n; ++i) {
        SceneObjectImplPtr current = scene.getObjects()[i];
        size_t steps = 0;
        while (current && steps <= n) {
            current = current->getParent().lock();
            ++steps;
        }
        EXPECT_LE(steps, n) << what << ": the parents of object " << i << " loop";
        SceneObjectImpl* parent = parentOf(scene, i);
        if (!parent)
            continue;
        bool listed = false;
        for (const SceneObjectImplWeakPtr& child : parent->getChildren())
            listed = listed || child.lock().get() == objectAt(scene, i);
        EXPECT_TRUE(listed) << what << ": object " << i << " is not among its parent's children";
    }
}

TEST(SceneShapeCircumscriberTest, CircleAroundASquareBecomesItsParent)
{
    Scene scene;
    scene.addShapeObject(ShapeInfo(Circle, circleBox(PointF(5, 0), 50)));
    scene.addShapeObject(ShapeInfo(Square, regularPolygon(PointF(0, 0), 45, 4, 45)));
    EXPECT_TRUE(SceneShapeCircumscriber(DEFAULTS).process(scene));
    EXPECT_EQ(parentOf(scene, 1), objectAt(scene, 0));
    ASSERT_EQ(objectAt(scene, 0)->getChildren().size(), 1u);
    EXPECT_EQ(objectAt(scene, 0)->getChildren()[0].lock().get(), objectAt(scene, 1));
    EXPECT_EQ(parentOf(scene, 0), nullptr);
    EXPECT_THAT(pointsOfShape(scene, 0), PointsNear(circleBox(PointF(5, 0), 50), 0));
    EXPECT_THAT(pointsOfShape(scene, 1), PointsNear(regularPolygon(PointF(5, 0), 50, 4, 45), 1e-3));
}

TEST(SceneShapeCircumscriberTest, OfTwoDirectionsTheBetterWinsAndTheOtherShapeStays)
{
    // A circle of radius 42 in a square of half-diagonal 50 fits both ways: circle in
    // square (35.36/42) scores above square in circle (42/50).
    Scene scene;
    const PointFVector square = regularPolygon(PointF(0, 0), 50, 4, 45);
    scene.addShapeObject(ShapeInfo(Square, square));
    scene.addShapeObject(ShapeInfo(Circle, circleBox(PointF(1, 0), 42)));
    const SceneShapeCircumscriber circumscriber(DEFAULTS);
    FitTable table = circumscriber.findFits(scene);
    ASSERT_TRUE(table.fit(0, 1));
    ASSERT_TRUE(table.fit(1, 0));
    EXPECT_GT(table.fit(1, 0)->score, table.fit(0, 1)->score);
    circumscriber.linkParents(scene, table);
    circumscriber.applyFits(scene, table);
    EXPECT_EQ(parentOf(scene, 1), objectAt(scene, 0));
    EXPECT_EQ(parentOf(scene, 0), nullptr);
    EXPECT_THAT(pointsOfShape(scene, 0), PointsNear(square, 0));
    EXPECT_THAT(pointsOfShape(scene, 1), PointsNear(circleBox(PointF(0, 0), 35.355339f), 1e-3));
}

TEST(SceneShapeCircumscriberTest, OnlyShapesWhoseBoxesMeetArePaired)
{
    // With limits wide enough for any offset, a square beside a circle of radius 50 is
    // scored when its box touches the circle's (left edge at 50) and not when it is 0.1 off.
    SceneCircumscriberSettings wide;
    wide.maxCentroidsDistance = 1000;
    wide.maxRelativeCenterDistance = 10;
    const float halfSide = 31.819805f;
    struct Case {
        float left;
        bool paired;
    } cases[] = {{50, true}, {50.1f, false}};
    for (const Case& c : cases) {
        Scene scene;
        scene.addShapeObject(ShapeInfo(Circle, circleBox(PointF(0, 0), 50)));
        scene.addShapeObject(ShapeInfo(Square, boxCorners(c.left, -halfSide, c.left + 2 * halfSide, halfSide)));
        const FitTable table = SceneShapeCircumscriber(wide).findFits(scene);
        EXPECT_EQ(table.fit(1, 0) != nullptr, c.paired) << c.left;
        EXPECT_EQ(table.hasPartner(1), c.paired) << c.left;
    }
}

TEST(SceneShapeCircumscriberTest, ShapeNestedTwiceFollowsItsParentsFit)
{
    // Square S (half-diagonal 100) ⊃ circle C (radius 68) ⊃ square T (half-diagonal 65):
    // C is fitted into S and T into C, then moved along with C's fit.
    Scene scene;
    scene.addShapeObject(ShapeInfo(Square, regularPolygon(PointF(0, 0), 100, 4, 45)));
    scene.addShapeObject(ShapeInfo(Circle, circleBox(PointF(2, 1), 68)));
    scene.addShapeObject(ShapeInfo(Square, regularPolygon(PointF(3, 2), 65, 4, 45)));
    SceneShapeCircumscriber(DEFAULTS).process(scene);
    EXPECT_EQ(parentOf(scene, 1), objectAt(scene, 0));
    EXPECT_EQ(parentOf(scene, 2), objectAt(scene, 1));
    const double inradius = 100 / std::sqrt(2.0);
    EXPECT_THAT(pointsOfShape(scene, 1), PointsNear(circleBox(PointF(0, 0), float(inradius)), 1e-3));
    EXPECT_THAT(pointsOfShape(scene, 2), PointsNear(regularPolygon(PointF(0, 0), inradius, 4, 45), 1e-3));
}

TEST(SceneShapeCircumscriberTest, PartnersInACycleStillMakeAForest)
{
    // A table made by hand: 0 → 1 → 2 → 0, none mutual, each fit a move of 10 to the right.
    Scene scene;
    for (int i = 0; i < 3; ++i)
        scene.addShapeObject(ShapeInfo(Recognition::Rect, boxCorners(0, 0, 10, 10)));
    FitTable table(3);
    for (size_t i = 0; i < 3; ++i) {
        table.partners[i] = (i + 1) % 3;
        table.fits[std::make_pair(i, (i + 1) % 3)] = makeFit(PointF(10, 0), 1, 1, PointF(), 0.5f);
    }
    const SceneShapeCircumscriber circumscriber(DEFAULTS);
    circumscriber.linkParents(scene, table);
    expectForest(scene, "cycle");
    // 0 under 1 and 1 under 2; 2 would have closed the loop and keeps no partner.
    EXPECT_EQ(parentOf(scene, 0), objectAt(scene, 1));
    EXPECT_EQ(parentOf(scene, 1), objectAt(scene, 2));
    EXPECT_EQ(parentOf(scene, 2), nullptr);
    EXPECT_FALSE(table.hasPartner(2));
    circumscriber.applyFits(scene, table);
    EXPECT_THAT(pointsOfShape(scene, 0), PointsNear(boxCorners(20, 0, 30, 10), 1e-5));
    EXPECT_THAT(pointsOfShape(scene, 1), PointsNear(boxCorners(10, 0, 20, 10), 1e-5));
    EXPECT_THAT(pointsOfShape(scene, 2), PointsNear(boxCorners(0, 0, 10, 10), 0));

    // Applying a table whose partners loop (as if nothing had cut the loop) ends too.
    FitTable looping(3);
    for (size_t i = 0; i < 3; ++i) {
        looping.partners[i] = (i + 1) % 3;
        looping.fits[std::make_pair(i, (i + 1) % 3)] = makeFit(PointF(1, 0), 1, 1, PointF(), 0.5f);
    }
    circumscriber.applyFits(scene, looping);
    EXPECT_THAT(pointsOfShape(scene, 2), PointsNear(boxCorners(3, 0, 13, 10), 1e-5));
}

TEST(SceneShapeCircumscriberTest, ShapeNeverChoosesItsOwnDescendant)
{
    // From an earlier run 1 is a child of 0; now 0 (still without a parent) would be
    // fitted to 1: the link is refused and 0 stays where it is.
    Scene scene;
    scene.addShapeObject(ShapeInfo(Recognition::Rect, boxCorners(0, 0, 10, 10)));
    scene.addShapeObject(ShapeInfo(Recognition::Rect, boxCorners(0, 0, 10, 10)));
    linkChild(objectAt(scene, 0), objectAt(scene, 1));
    FitTable table(2);
    table.partners[0] = 1;
    table.fits[std::make_pair(size_t(0), size_t(1))] = makeFit(PointF(10, 0), 1, 1, PointF(), 0.5f);
    const SceneShapeCircumscriber circumscriber(DEFAULTS);
    circumscriber.linkParents(scene, table);
    circumscriber.applyFits(scene, table);
    expectForest(scene, "descendant");
    EXPECT_EQ(parentOf(scene, 0), nullptr);
    EXPECT_THAT(pointsOfShape(scene, 0), PointsNear(boxCorners(0, 0, 10, 10), 0));
}

TEST(SceneShapeCircumscriberTest, AligningMovesAFittedChildWithItsParent)
{
    // The square is fitted into the circle; the circle's centre x and the other circle's
    // are 40 apart and meet at their mean, 20 to the right; the square follows. The second
    // circle is large enough that no left or right edges are snapped afterwards.
    Scene scene;
    scene.addShapeObject(ShapeInfo(Circle, circleBox(PointF(0, 0), 50)));
    scene.addShapeObject(ShapeInfo(Square, regularPolygon(PointF(3, 0), 45, 4, 45)));
    scene.addShapeObject(ShapeInfo(Circle, circleBox(PointF(40, 300), 110)));
    EXPECT_TRUE(SceneBeautifier().process(scene));
    EXPECT_EQ(parentOf(scene, 1), objectAt(scene, 0));
    EXPECT_THAT(pointsOfShape(scene, 0), PointsNear(circleBox(PointF(20, 0), 50), 0.01));
    EXPECT_THAT(pointsOfShape(scene, 1), PointsNear(regularPolygon(PointF(20, 0), 50, 4, 45), 0.01));
}

// The index of the one shape of the scene whose type is among `types`; the scene's size
// when there is none or more than one.
size_t shapeOfType(const Scene& scene, const std::set<ShapeType>& types)
{
    size_t found = scene.getChildCount();
    for (size_t i = 0; i < scene.getChildCount(); ++i) {
        SceneObjectShapeImpl* shape = shapeAt(scene, i);
        if (!shape || !types.count(shape->getShapeInfo().getShapeType()))
            continue;
        if (found != scene.getChildCount())
            return scene.getChildCount();
        found = i;
    }
    return found;
}

// Pages drawn with the pen, put into a scene by the scene recognizer, and also figure by
// figure (each stroke's best candidate added as a host would), then circumscribed. The
// inner figure becomes the child of the outer one and its corners reach the outer figure.
TEST(SceneShapeCircumscriberTest, RecognizedPagesFitTheInnerFigure)
{
    const auto pen = [](std::uint32_t seed) {
        DrawStyle style;
        style.noise = 1.0f;
        style.seed = seed;
        return FigureGenerator(style);
    };
    struct Page {
        const char* name;
        PointFVector outer, inner;
        std::set<ShapeType> outerTypes, innerTypes;
        double a, b;  // the half-axes the inner figure's corners reach
    } pages[] = {
        {"square in a circle", pen(1).circle(100), pen(2).rectangle(130, 130), {Circle}, {Square, Recognition::Rect}, 100,
         100},
        {"rectangle in an ellipse", pen(3).ellipticArc(150, 80, 0, 6.2831853f), pen(4).rectangle(200, 100), {Ellipse},
         {Recognition::Rect}, 150, 80},
        {"triangle in a circle", pen(5).circle(100), pen(6).triangle(170), {Circle},
         {Triangle_Equilateral, Triangle_Isosceles}, 100, 100},
    };
    struct Way {
        const char* name;
        std::function<void(Scene&, const Page&)> fill;
    } ways[] = {
        {"scene recognizer",
         [](Scene& scene, const Page& page) {
             SceneRecognizer().recognize(scene, {SceneStroke(page.outer), SceneStroke(page.inner)}, RecognitionContext(160));
         }},
        {"figure by figure",
         [&](Scene& scene, const Page& page) {
             scene.addShapeObject(Vek::Testing::bestCandidate(page.outer));
             scene.addShapeObject(Vek::Testing::bestCandidate(page.inner));
         }},
    };
    for (const Way& way : ways) {
        for (const Page& page : pages) {
            const std::string what = std::string(page.name) + ", " + way.name;
            Scene scene;
            way.fill(scene, page);
            ASSERT_EQ(scene.getChildCount(), 2u) << what;
            const size_t outerIndex = shapeOfType(scene, page.outerTypes);
            const size_t innerIndex = shapeOfType(scene, page.innerTypes);
            ASSERT_LT(outerIndex, 2u) << what << ": no outer figure";
            ASSERT_LT(innerIndex, 2u) << what << ": no inner figure";
            EXPECT_TRUE(SceneBeautifier().processShapeCircumscribing(scene)) << what;
            EXPECT_EQ(parentOf(scene, innerIndex), objectAt(scene, outerIndex)) << what;
            EXPECT_EQ(parentOf(scene, outerIndex), nullptr) << what;
            // The outer figure as recognized (a box whose sides may run either way), the
            // inner corners on the ellipse or circle it frames.
            const PointFVector outer = pointsOfShape(scene, outerIndex);
            const PointF side1 = outer[1] - outer[0], side3 = outer[3] - outer[0];
            const double half1 = distanceBetween(outer[0], outer[1]) / 2;
            const double half3 = distanceBetween(outer[0], outer[3]) / 2;
            EXPECT_NEAR(std::max(half1, half3), std::max(page.a, page.b), 0.05 * page.a) << what;
            EXPECT_NEAR(std::min(half1, half3), std::min(page.a, page.b), 0.05 * page.b) << what;
            const PointF middle = Beautifier::midpoint(outer[0], outer[2]);
            for (const PointF& p : pointsOfShape(scene, innerIndex)) {
                const PointF v = p - middle;
                const double x = (double(v.x) * side1.x + double(v.y) * side1.y) / (2 * half1 * half1);
                const double y = (double(v.x) * side3.x + double(v.y) * side3.y) / (2 * half3 * half3);
                EXPECT_NEAR(x * x + y * y, 1, 1e-3) << what;
            }
        }
    }
}

TEST(SceneShapeCircumscriberTest, EmptySceneIsFalse)
{
    Scene scene;
    EXPECT_FALSE(SceneShapeCircumscriber(DEFAULTS).process(scene));
    scene.addPolylineObject({PointF(0, 0), PointF(1, 1)});
    EXPECT_TRUE(SceneShapeCircumscriber(DEFAULTS).process(scene));
}

// --- Bad input ------------------------------------------------------------------------

struct BadScene {
    const char* name;
    std::function<void(Scene&)> fill;
};

std::vector<BadScene> badScenes()
{
    return {
        {"one shape", [](Scene& s) { s.addShapeObject(ShapeInfo(Circle, circleBox(PointF(), 50))); }},
        {"500 overlapping circles",
         [](Scene& s) {
             for (int i = 0; i < 500; ++i)
                 s.addShapeObject(ShapeInfo(Circle, circleBox(PointF(float(i % 10), float(i % 7)), 40 + float(i % 13))));
         }},
        {"coincident shapes",
         [](Scene& s) {
             for (ShapeType type : {Circle, Square, Circle, Square, Ellipse, Recognition::Rect, Diamond, Ellipse})
                 s.addShapeObject(ShapeInfo(type, boxCorners(-40, -40, 40, 40)));
             for (int i = 0; i < 3; ++i)
                 s.addShapeObject(ShapeInfo(Triangle_Equilateral, regularPolygon(PointF(), 40, 3, -90)));
         }},
        {"NaN points",
         [](Scene& s) {
             s.addShapeObject(ShapeInfo(Circle, circleBox(PointF(NaN, 0), 50)));
             s.addShapeObject(ShapeInfo(Square, {PointF(NaN, NaN), PointF(30, -30), PointF(30, 30), PointF(-30, 30)}));
             s.addShapeObject(ShapeInfo(Circle, circleBox(PointF(0, 0), 50)));
             s.addShapeObject(ShapeInfo(Square, regularPolygon(PointF(2, 0), 45, 4, 45)));
         }},
        {"zero-size shapes",
         [](Scene& s) {
             for (ShapeType type : {Circle, Square, Ellipse, Diamond, Triangle_Isosceles, Triangle_RightAngled,
                                    Isosceles_Trapezium, Elongated_Hexagon, Star5, Pentagon_Equilateral, Star6, Hexagon})
                 s.addShapeObject(ShapeInfo(type, PointFVector(12, PointF(5, 5))));
             s.addShapeObject(ShapeInfo(Circle, circleBox(PointF(5, 5), 10)));
         }},
    };
}

bool allFinite(const Scene& scene, size_t i)
{
    for (const PointF& p : pointsOfShape(scene, i)) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y))
            return false;
    }
    return true;
}

TEST(SceneShapeCircumscriberTest, BadScenesTwiceOverStayFiniteAndAForest)
{
    for (const BadScene& bad : badScenes()) {
        for (int flags : {SceneBeautifier::PROCESS_CIRCUMSCRIBING, SceneBeautifier::PROCESS_ALL}) {
            Scene scene;
            bad.fill(scene);
            std::vector<bool> finite;
            for (size_t i = 0; i < scene.getChildCount(); ++i)
                finite.push_back(allFinite(scene, i));
            const SceneBeautifier beautifier;
            EXPECT_TRUE(beautifier.process(scene, flags));
            EXPECT_TRUE(beautifier.process(scene, flags));
            const std::string what = std::string(bad.name) + ", flags " + std::to_string(flags);
            expectForest(scene, what);
            for (size_t i = 0; i < scene.getChildCount(); ++i)
                EXPECT_TRUE(!finite[i] || allFinite(scene, i)) << what << ", object " << i;
        }
    }
}

} // namespace
