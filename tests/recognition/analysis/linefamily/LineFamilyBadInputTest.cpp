/*
 * Feeds every line-family analyzer degenerate, non-finite and extreme-scale figures, and requires
 * either no result or results with only finite numbers. allAnalyzers returns fresh instances each
 * time, so no state carries over between figures. partsAt builds parts whose samples all sit on
 * one point, with zero-length line primitives over them. The first test also varies the context
 * value, including 0, NaN and negative values; the second scales whole drawings and checks that
 * sane sizes are still found.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "LineFamilyFigures.h"
#include "recognition/analysis/PartsFixtures.h"
#include "recognition/analysis/linefamily/AngleAnalyzer.h"
#include "recognition/analysis/linefamily/ArcAnalyzer.h"
#include "recognition/analysis/linefamily/CardioidAnalyzer.h"
#include "recognition/analysis/linefamily/EllipseAnalyzer.h"
#include "recognition/analysis/linefamily/LineAnalyzer.h"
#include "recognition/analysis/linefamily/MoonAnalyzer.h"
#include "recognition/analysis/linefamily/TickAnalyzer.h"

using Vek::PointF;
using Vek::PointFVector;
using Vek::SizeTVector;
using namespace Vek::Recognition;
using namespace Vek::Recognition::Testing;
using namespace Vek::Recognition::SmartLines;

namespace {

// The seven line-family analyzers; the ellipse one gets the same arguments as in lineFamilyRoot.
std::vector<AnalyzerPtr> allAnalyzers()
{
    return {std::make_shared<LineAnalyzer>(),   std::make_shared<AngleAnalyzer>(),
            std::make_shared<TickAnalyzer>(),   std::make_shared<ArcAnalyzer>(),
            std::make_shared<EllipseAnalyzer>(2.1f, 1.18f, 0.2f, true), std::make_shared<MoonAnalyzer>(),
            std::make_shared<CardioidAnalyzer>(true)};
}

// Parts whose points are all `p`, with line and arc primitives over them.
ShapePartsInfo partsAt(const PointF& p, size_t count)
{
    // Every sample is `p`, so the figure has no extent.
    const PointFVector points(count, p);
    Vek::RecognitionAlgorithms::PrimitiveVector primitives;
    // A primitive starts every third sample and ends three later, capped at the last sample; count
    // 12 gives 0–3, 3–6, 6–9 and 9–11, and count 1 gives none.
    for (size_t i = 0; i + 1 < count; i += 3)
        primitives.push_back(Primitive::makeLine(i, std::min(i + 3, count - 1), points, Vek::LineF(p, p)));
    // The last flag is true only for more than four samples, so both flag values occur among the
    // figures.
    return ShapePartsInfo(primitives, points, 0, count > 4);
}

TEST(LineFamilyBadInput, DegenerateAndNonFiniteFiguresAreRefusedWithoutHarm)
{
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // In order: empty parts, one sample, 20 coincident samples, a NaN coordinate, infinite
    // coordinates and PointF::infinitePoint.
    std::vector<ShapePartsInfo> figures = {ShapePartsInfo(), partsAt(PointF(5, 5), 1), partsAt(PointF(5, 5), 20),
                                           partsAt(PointF(nan, 1), 12), partsAt(PointF(inf, -inf), 12),
                                           partsAt(PointF::infinitePoint(), 12)};
    // A real figure with one sample made non-finite.
    PartsBuilder heart(PointF(0, 0));
    heart.arcAround(50, 0, 3.0).lineTo(0, 120).lineTo(-100, 0).arcAround(-50, 0, 3.0);
    ShapePartsInfo broken = heart.build(true);
    PointFVector points = broken.getPoints();
    // Only one sample changes; the primitives stay as built, so this figure differs from `sound`
    // in that point alone.
    points[3] = PointF(nan, nan);
    figures.push_back(ShapePartsInfo(broken.getPrimitives(), points, 0, true));
    const ShapePartsInfo sound = heart.build(true);
    // Context values of 0, NaN and -5 must not turn bad figures into results.
    for (float ppi : {0.0f, 160.0f, nan, -5.0f}) {
        SCOPED_TRACE(ppi);
        const RecognitionContext context(ppi);
        for (size_t f = 0; f < figures.size(); ++f) {
            for (const AnalyzerPtr& analyzer : allAnalyzers())
                EXPECT_FALSE(analyzer->analyze(figures[f], context)) << "figure " << f;
        }
        // The same heart with every sample sound is still recognized.
        const RecognitionItemPtr item = CardioidAnalyzer(true).analyze(sound, context);
        ASSERT_TRUE(item);
        ASSERT_FALSE(item->shapeInfos.empty());
        EXPECT_EQ(item->shapeInfos.front().getShapeType(), Heart);
        for (const PointF& p : item->shapeInfos.front().getRecognizedPoints())
            EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
    }
}

TEST(LineFamilyBadInput, HugeAndTinyDrawingsStayFinite)
{
    // Drawings of a hundredth of a unit, or far past any screen, may be refused; those
    // of a sane size (and a million times it, well inside float range) are recognized.
    const struct {
        float scale;
        bool recognized;
    } scales[] = {{1, true}, {1e-4f, false}, {1e6f, true}, {1e15f, false}};
    for (const auto& s : scales) {
        const float scale = s.scale;
        SCOPED_TRACE(scale);
        DrawStyle style;
        // Centre and spacing scale with the figure, so the generator's layout keeps the same
        // proportions at every scale.
        style.centre = PointF(3 * scale, 3 * scale);
        style.spacing = 3 * scale;
        FigureGenerator g(style);
        // Each figure with the type the family must find in it.
        const struct {
            PointFVector stroke;
            ShapeType type;
        } figures[] = {
            {g.polyline({PointF(-100 * scale, 0), PointF(100 * scale, 0)}, false), Line},
            {g.circle(100 * scale), Circle},
            {moonStroke(g, 100 * scale), Moon},
            {heartStroke(g, 200 * scale), Heart},
            {tickStroke(g, 100 * scale), Tick},
        };
        // The context stays at 160 while the drawing scales.
        const RecognitionContext context(160);
        for (const auto& figure : figures) {
            const ShapePartsInfo parts = partsOf(figure.stroke, context);
            bool found = false;
            // Any analyzer proposing the expected type counts as found; proposals of other types
            // are allowed but must also be finite.
            for (const AnalyzerPtr& analyzer : allAnalyzers()) {
                const RecognitionItemPtr item = analyzer->analyze(parts, context);
                if (!item)
                    continue;
                for (const ShapeInfo& info : item->shapeInfos) {
                    found = found || info.getShapeType() == figure.type;
                    EXPECT_TRUE(std::isfinite(info.getRelevance()));
                    for (const PointF& p : info.getRecognizedPoints())
                        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
                }
            }
            // Prints the missing type when a required scale is not recognized.
            EXPECT_TRUE(found || !s.recognized) << figure.type;
        }
    }
}

} // namespace
