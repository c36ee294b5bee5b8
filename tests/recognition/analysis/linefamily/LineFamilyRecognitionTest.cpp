/*
 * Runs the whole ShapeRecognizerV2 on generated strokes and checks the top candidate's type and
 * points for lines, circles, ellipses, moons and hearts. best and hasCandidate wrap one recognize
 * call on a single stroke: best reads only the first candidate of a single result, while
 * hasCandidate searches all of them. DRAWINGS sets the sizes, rotations and noise the shape tests
 * loop over. The last tests check that restricted contexts report only allowed types, and that
 * zigzags and spirals match none of the family.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "LineFamilyFigures.h"
#include "recognition/analysis/ShapeRecognizerV2.h"

using Vek::PointF;
using Vek::PointFVector;
using Vek::SizeTVector;
using Vek::VectorPointFVectors;
using namespace Vek::Recognition;
using namespace Vek::Recognition::Testing;

namespace {

// A new recognizer on every call, so no state is shared between strokes or tests.
RecognitionResultVector recognizeStrokes(const VectorPointFVectors& strokes, const RecognitionContext& context)
{
    ShapeRecognizerV2 recognizer;
    return recognizer.recognize(strokes, context);
}

// The best candidate of the one figure the strokes make (Unknown when there is not exactly one).
ShapeInfo best(const PointFVector& stroke, const RecognitionContext& context)
{
    const RecognitionResultVector results = recognizeStrokes({stroke}, context);
    if (results.size() != 1 || results[0].getShapeInfos().empty())
        return ShapeInfo();
    return results[0].getShapeInfos().front();
}

// Looks past the best candidate at every candidate of every result, so a type ranked lower is
// still found.
bool hasCandidate(const PointFVector& stroke, const RecognitionContext& context, ShapeType type)
{
    for (const RecognitionResult& r : recognizeStrokes({stroke}, context)) {
        for (const ShapeInfo& info : r.getShapeInfos()) {
            if (info.getShapeType() == type)
                return true;
        }
    }
    return false;
}

struct Drawing {
    float size, rotation, noise;
};

// Sizes from 60 to 400, rotated both ways, with noise up to 0.6; the first drawing has neither
// rotation nor noise.
const Drawing DRAWINGS[] = {{60, 0, 0}, {120, 0.5f, 0.4f}, {250, -1.1f, 0.6f}, {400, 2.6f, 0.5f}};

const RecognitionContext DEFAULT_CONTEXT(160);

TEST(LineFamilyRecognition, LinesWithAndWithoutABackHook)
{
    for (const Drawing& d : DRAWINGS) {
        FigureGenerator g(styleOf(d.rotation, d.noise));
        // The plain stroke spans 2·size; the hook's tip at (-0.85 size, 0.012 size) gives a hook
        // 0.15 size long at about 4.6°.
        const PointFVector plain = g.polyline({PointF(-d.size, 0), PointF(d.size, 0)}, false);
        const PointFVector hooked =
            g.polyline({PointF(-0.85f * d.size, 0.012f * d.size), PointF(-d.size, 0), PointF(d.size, 0)}, false);
        for (const PointFVector* stroke : {&plain, &hooked}) {
            const ShapeInfo info = best(*stroke, DEFAULT_CONTEXT);
            ASSERT_EQ(info.getShapeType(), Line) << d.size << " " << (stroke == &hooked ? "hooked" : "plain");
            const PointFVector ends = info.getRecognizedPoints();
            ASSERT_EQ(ends.size(), 2u);
            // For example, size 400 allows 23 units and size 60 allows 6; hooked strokes must
            // report the plain ends.
            const float tolerance = 0.05f * d.size + 3;
            EXPECT_LT(ends[0].distanceTo(g.place(PointF(-d.size, 0))), tolerance);
            EXPECT_LT(ends[1].distanceTo(g.place(PointF(d.size, 0))), tolerance);
        }
    }
}

TEST(LineFamilyRecognition, CirclesAndEllipsesWithTheirCentre)
{
    for (const Drawing& d : DRAWINGS) {
        FigureGenerator g(styleOf(d.rotation, d.noise));
        const ShapeInfo circle = best(g.circle(d.size / 2, 0.4f), DEFAULT_CONTEXT);
        ASSERT_EQ(circle.getShapeType(), Circle) << d.size;
        const PointFVector c = circle.getRecognizedPoints();
        ASSERT_EQ(c.size(), 4u);
        // The test takes the midpoint of points 0 and 2 as the centre, and expects points 0 and 3
        // to be one diameter apart (size, since the radius is size/2).
        EXPECT_LT(((c[0] + c[2]) * 0.5f).distanceTo(g.place(PointF(0, 0))), 0.05f * d.size);
        EXPECT_NEAR(c[0].distanceTo(c[3]), d.size, 0.06f * d.size);

        // Semi-axes of size/2 and size/4 swept through a full turn.
        const ShapeInfo ellipse = best(g.ellipticArc(d.size / 2, d.size / 4, 0.4f, TWO_PI_F), DEFAULT_CONTEXT);
        ASSERT_EQ(ellipse.getShapeType(), Ellipse) << d.size;
        const PointFVector e = ellipse.getRecognizedPoints();
        ASSERT_EQ(e.size(), 4u);
        EXPECT_LT(((e[0] + e[2]) * 0.5f).distanceTo(g.place(PointF(0, 0))), 0.05f * d.size);
    }
}

TEST(LineFamilyRecognition, MoonsAndHearts)
{
    for (const Drawing& d : DRAWINGS) {
        // Moons and hearts are checked only from size 100 up, so the 60 drawing is skipped.
        if (d.size < 100)
            continue;
        FigureGenerator g(styleOf(d.rotation, d.noise));
        const ShapeInfo moon = best(moonStroke(g, d.size / 2), DEFAULT_CONTEXT);
        EXPECT_EQ(moon.getShapeType(), Moon) << d.size;
        EXPECT_EQ(moon.getRecognizedPoints().size(), 6u);

        const ShapeInfo heart = best(heartStroke(g, d.size), DEFAULT_CONTEXT);
        ASSERT_EQ(heart.getShapeType(), Heart) << d.size;
        const PointFVector h = heart.getRecognizedPoints();
        ASSERT_EQ(h.size(), 4u);
        // The heart's centre gets more than twice the circle's tolerance.
        EXPECT_LT(((h[0] + h[2]) * 0.5f).distanceTo(g.place(PointF(0, 0))), 0.12f * d.size);
    }
}

TEST(LineFamilyRecognition, RestrictedContextsReportOnlyWhatTheyAllow)
{
    FigureGenerator g(styleOf(0.3f, 0.4f));
    const PointFVector line = g.polyline({PointF(-100, 0), PointF(100, 0)}, false);
    const PointFVector circle = g.circle(80);
    const PointFVector heart = heartStroke(g, 200);
    const PointFVector moon = moonStroke(g, 100);

    const RecognitionContext lines(160, ShapeTypeVector{Line}, 0);
    EXPECT_EQ(best(line, lines).getShapeType(), Line);
    // A circle in a Line-only context yields Unknown rather than a Line candidate.
    EXPECT_EQ(best(circle, lines).getShapeType(), Unknown);

    const RecognitionContext round(160, ShapeTypeVector{Circle, Ellipse}, 0);
    EXPECT_EQ(best(circle, round).getShapeType(), Circle);
    EXPECT_EQ(best(line, round).getShapeType(), Unknown);

    const RecognitionContext curves(160, ShapeTypeVector{Moon, Heart}, 0);
    EXPECT_EQ(best(heart, curves).getShapeType(), Heart);
    EXPECT_EQ(best(moon, curves).getShapeType(), Moon);
    EXPECT_EQ(best(circle, curves).getShapeType(), Unknown);
}

TEST(LineFamilyRecognition, AnglesArcsAndTicksAreRecognizedButFilteredOut)
{
    // The default context does not offer these three types.
    EXPECT_FALSE(DEFAULT_CONTEXT.isShapeAvailable(Angle));
    EXPECT_FALSE(DEFAULT_CONTEXT.isShapeAvailable(Arc));
    EXPECT_FALSE(DEFAULT_CONTEXT.isShapeAvailable(Tick));
    FigureGenerator g(styleOf(0.3f, 0.3f));
    const PointFVector strokes[] = {angleStroke(g, 120, 1.0f), g.circle(100, 0, 2.0f), tickStroke(g, 100)};
    for (const PointFVector& stroke : strokes) {
        for (ShapeType type : {Angle, Arc, Tick})
            EXPECT_FALSE(hasCandidate(stroke, DEFAULT_CONTEXT, type));
        // Even a context that asks for them only: the figure comes back as Unknown with its points.
        const RecognitionContext asked(160, ShapeTypeVector{Angle, Arc, Tick}, 0);
        const RecognitionResultVector results = recognizeStrokes({stroke}, asked);
        ASSERT_EQ(results.size(), 1u);
        ASSERT_EQ(results[0].getShapeInfos().size(), 1u);
        EXPECT_EQ(results[0].getShapeInfos()[0].getShapeType(), Unknown);
        EXPECT_EQ(results[0].getIndexesOfGestures(), SizeTVector{0});
    }
}

TEST(LineFamilyRecognition, ZigzagsAndSpiralsAreNoneOfThese)
{
    for (const Drawing& d : DRAWINGS) {
        FigureGenerator g(styleOf(d.rotation, d.noise));
        // Four teeth across 2·size and size/2 high, plus a spiral from size/6 to size/1.5 over 2.5
        // turns.
        const PointFVector strokes[] = {zigzagStroke(g, 4, 2 * d.size, d.size / 2),
                                        spiralStroke(g, d.size / 6, d.size / 1.5f, 2.5f)};
        for (const PointFVector& stroke : strokes) {
            const ShapeType type = best(stroke, DEFAULT_CONTEXT).getShapeType();
            // Only the five family types are excluded; Unknown or any other type passes.
            for (ShapeType family : {Line, Circle, Ellipse, Moon, Heart})
                EXPECT_NE(type, family) << d.size;
        }
    }
}

} // namespace
