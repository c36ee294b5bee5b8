// Donuts and callouts end to end, through the recognizer with the product's pipeline.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "geometry/Rect.h"
#include "recognition/analysis/ShapeRecognizerV2.h"
#include "support/FigureGenerator.h"
#include "support/GeometryMatchers.h"

using Vek::PointF;
using Vek::PointFVector;
using Vek::VectorPointFVectors;
using namespace Vek::Recognition;
using Vek::Testing::DrawStyle;
using Vek::Testing::FigureGenerator;
using Vek::Testing::PointNear;
using Vek::Testing::PointsNear;

namespace {

const RecognitionContext DEFAULT_CONTEXT(160);

RecognitionResultVector recognize(const VectorPointFVectors& strokes, const RecognitionContext& context = DEFAULT_CONTEXT)
{
    ShapeRecognizerV2 recognizer;
    return recognizer.recognize(strokes, context);
}

// The best candidate when the strokes make exactly one figure of them all; Unknown otherwise.
ShapeInfo onlyFigure(const VectorPointFVectors& strokes, const RecognitionContext& context = DEFAULT_CONTEXT)
{
    const RecognitionResultVector results = recognize(strokes, context);
    if (results.size() != 1 || results[0].getShapeInfos().empty() ||
        results[0].getIndexesOfGestures().size() != strokes.size())
        return ShapeInfo();
    return results[0].getShapeInfos().front();
}

struct Drawing {
    float scale, rotation, noise;
};

const Drawing DRAWINGS[] = {{0.5f, 0, 0}, {1, 0.5f, 0.4f}, {1.5f, -1.1f, 0.6f}, {2, 2.6f, 0.5f}};

DrawStyle styleOf(const Drawing& d)
{
    DrawStyle style;
    style.rotation = d.rotation;
    style.noise = d.noise;
    style.seed = 7;
    return style;
}

PointFVector squareAbout(const PointF& c, float r)
{
    return {PointF(c.x - r, c.y - r), PointF(c.x + r, c.y - r), PointF(c.x + r, c.y + r), PointF(c.x - r, c.y + r)};
}

// The donut the rule makes of two drawn rings: circles with the rings' mean half-size
// about the midpoint of their boxes' centres.
PointFVector donutOf(const PointFVector& outer, const PointFVector& inner)
{
    const Vek::RectF a = Vek::boundsOf(outer), b = Vek::boundsOf(inner);
    const PointF c = (a.getCenter() + b.getCenter()) * 0.5f;
    PointFVector p = squareAbout(c, (a.getWidth() + a.getHeight()) / 4);
    const PointFVector hole = squareAbout(c, (b.getWidth() + b.getHeight()) / 4);
    p.insert(p.end(), hole.begin(), hole.end());
    return p;
}

TEST(ComplexShapesRecognition, TwoNestedRingsInTwoStrokesMakeADonut)
{
    for (const Drawing& d : DRAWINGS) {
        FigureGenerator g(styleOf(d));
        const float k = d.scale;
        const PointFVector circles[] = {g.ring(80 * k, 80 * k, PointF()), g.ring(40 * k, 40 * k, PointF())};
        const PointFVector ellipses[] = {g.ring(100 * k, 70 * k, PointF()), g.ring(50 * k, 35 * k, PointF(5 * k, 0))};
        for (const PointFVector* rings : {circles, ellipses}) {
            const ShapeInfo donut = onlyFigure({rings[0], rings[1]});
            ASSERT_EQ(donut.getShapeType(), Donut) << k;
            // The component rings' bounds are the fitted ellipses', close to the strokes'.
            EXPECT_THAT(donut.getRecognizedPoints(), PointsNear(donutOf(rings[0], rings[1]), 0.04f * 80 * k)) << k;
        }
    }
}

TEST(ComplexShapesRecognition, RectangleAndVTailMakeARectCalloutFusion)
{
    for (const Drawing& d : DRAWINGS) {
        FigureGenerator g(styleOf(d));
        const float k = d.scale;
        const PointFVector box = g.rectangle(200 * k, 120 * k);
        const PointFVector tail = g.polyline({PointF(-20 * k, 60 * k), PointF(10 * k, 130 * k), PointF(20 * k, 60 * k)}, false);
        for (const VectorPointFVectors& strokes : {VectorPointFVectors{box, tail}, VectorPointFVectors{tail, box}}) {
            const ShapeInfo callout = onlyFigure(strokes);
            ASSERT_EQ(callout.getShapeType(), RectCallout_Fusion) << k;
            const PointFVector p = callout.getRecognizedPoints();
            ASSERT_EQ(p.size(), 7u);
            const float tolerance = 0.03f * 200 * k;
            // The drawn tip, between the base points at the thirds of the bottom side.
            EXPECT_THAT(p[5], PointNear(g.place(PointF(10 * k, 130 * k)), tolerance)) << k;
            const PointF left = g.place(PointF(-33.33f * k, 60 * k)), right = g.place(PointF(33.33f * k, 60 * k));
            EXPECT_TRUE((p[4].distanceTo(left) < tolerance && p[6].distanceTo(right) < tolerance) ||
                        (p[4].distanceTo(right) < tolerance && p[6].distanceTo(left) < tolerance))
                << k << ": " << p[4].x << ", " << p[4].y << " and " << p[6].x << ", " << p[6].y;
        }
    }
}

TEST(ComplexShapesRecognition, EllipseAndTailMakeAnOvalCalloutFusion)
{
    for (const Drawing& d : DRAWINGS) {
        FigureGenerator g(styleOf(d));
        const float k = d.scale;
        const PointFVector ellipse = g.ring(100 * k, 60 * k, PointF());
        const PointFVector tail = g.polyline({PointF(-20 * k, 55 * k), PointF(10 * k, 130 * k), PointF(20 * k, 55 * k)}, false);
        const ShapeInfo callout = onlyFigure({ellipse, tail});
        ASSERT_EQ(callout.getShapeType(), OvalCallout_Fusion) << k;
        const PointFVector p = callout.getRecognizedPoints();
        ASSERT_EQ(p.size(), 7u);
        EXPECT_THAT(p[6], PointNear(g.place(PointF(10 * k, 130 * k)), 0.03f * 100 * k)) << k;
    }
}

TEST(ComplexShapesRecognition, CalloutsDrawnInOneStroke)
{
    for (const Drawing& d : DRAWINGS) {
        const float k = d.scale;
        FigureGenerator g(styleOf(d));
        EXPECT_EQ(onlyFigure({g.rectCalloutStroke(200 * k, 120 * k, 25 * k, PointF(-190 * k, -40 * k))}).getShapeType(),
                  RectCallout)
            << k;
        EXPECT_EQ(onlyFigure({g.ovalCalloutStroke(100 * k, 60 * k, 1.2f, 50 * k, 0.2f)}).getShapeType(), OvalCallout)
            << k;
    }
}

TEST(ComplexShapesRecognition, AllFiveAreAvailable)
{
    for (ShapeType t : {Donut, RectCallout, OvalCallout, RectCallout_Fusion, OvalCallout_Fusion})
        EXPECT_TRUE(DEFAULT_CONTEXT.isShapeAvailable(t)) << ShapeInfo::nameByType(t);
}

TEST(ComplexShapesRecognition, WithOnlyDonutEnabledTheRingsAreStillRecognizedForIt)
{
    const RecognitionContext onlyDonut(160, ShapeTypeVector{Donut}, 0);
    FigureGenerator g;
    const PointFVector outer = g.ring(100, 70, PointF()), inner = g.ring(50, 35, PointF());
    EXPECT_EQ(onlyFigure({outer, inner}, onlyDonut).getShapeType(), Donut);
    // A single ellipse was recognized internally, but is not available.
    const ShapeInfo single = onlyFigure({outer}, onlyDonut);
    EXPECT_EQ(single.getShapeType(), Unknown);
    EXPECT_EQ(single.getRecognizedPoints().size(), outer.size());
}

TEST(ComplexShapesRecognition, AFigureDrawnBetweenTheRingsDecidesWhetherTheyCombine)
{
    FigureGenerator g;
    const PointFVector outer = g.ring(100, 70, PointF()), inner = g.ring(50, 35, PointF());
    // Drawn away from the rings, so that each is a figure of its own.
    const PointFVector line = g.polyline({PointF(300, -50), PointF(500, 50)}, false);
    const PointFVector diamond = g.polyline({PointF(400, -40), PointF(480, 0), PointF(400, 40), PointF(320, 0)}, true);

    // A line has a code: every window holding both rings holds it too.
    for (const RecognitionResult& r : recognize({outer, line, inner})) {
        ASSERT_FALSE(r.getShapeInfos().empty());
        EXPECT_NE(r.getShapeInfos().front().getShapeType(), Donut);
    }

    // A diamond has none: it is left out of the windows and comes last.
    const RecognitionResultVector results = recognize({outer, diamond, inner});
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0].getShapeInfos().front().getShapeType(), Donut);
    EXPECT_EQ(results[0].getIndexesOfGestures(), (Vek::SizeTVector{0, 2}));
    EXPECT_EQ(results[1].getShapeInfos().front().getShapeType(), Diamond);
    EXPECT_EQ(results[1].getIndexesOfGestures(), (Vek::SizeTVector{1}));
}

TEST(ComplexShapesRecognition, AtDensityZeroARectangularCalloutsTailNeedsNoLength)
{
    // The callouts take the density as given: at 0 their tail-length floor is 0, not
    // 0.118 × 160 = 18.9. Segmentation still works at its default density.
    FigureGenerator g;
    // One stroke, its tail 15.6 long at the top-left corner.
    const PointFVector stroke = g.rectCalloutStrokeAtCorner(200, 120, 6, PointF(-108, -68));
    EXPECT_EQ(onlyFigure({stroke}, RecognitionContext(0)).getShapeType(), RectCallout);
    EXPECT_NE(onlyFigure({stroke}, RecognitionContext(160)).getShapeType(), RectCallout);
    // Two strokes, the tail 16 long below the box.
    const PointFVector box = g.rectangle(200, 120);
    const PointFVector tail = g.polyline({PointF(-10, 60), PointF(0, 76), PointF(10, 60)}, false);
    EXPECT_EQ(onlyFigure({box, tail}, RecognitionContext(0)).getShapeType(), RectCallout_Fusion);
    EXPECT_NE(onlyFigure({box, tail}, RecognitionContext(160)).getShapeType(), RectCallout_Fusion);
}

} // namespace
