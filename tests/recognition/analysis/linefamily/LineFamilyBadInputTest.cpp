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
    const PointFVector points(count, p);
    Vek::RecognitionAlgorithms::PrimitiveVector primitives;
    for (size_t i = 0; i + 1 < count; i += 3)
        primitives.push_back(Primitive::makeLine(i, std::min(i + 3, count - 1), points, Vek::LineF(p, p)));
    return ShapePartsInfo(primitives, points, 0, count > 4);
}

TEST(LineFamilyBadInput, DegenerateAndNonFiniteFiguresAreRefusedWithoutHarm)
{
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    std::vector<ShapePartsInfo> figures = {ShapePartsInfo(), partsAt(PointF(5, 5), 1), partsAt(PointF(5, 5), 20),
                                           partsAt(PointF(nan, 1), 12), partsAt(PointF(inf, -inf), 12),
                                           partsAt(PointF::infinitePoint(), 12)};
    // A real figure with one sample made non-finite.
    PartsBuilder heart(PointF(0, 0));
    heart.arcAround(50, 0, 3.0).lineTo(0, 120).lineTo(-100, 0).arcAround(-50, 0, 3.0);
    ShapePartsInfo broken = heart.build(true);
    PointFVector points = broken.getPoints();
    points[3] = PointF(nan, nan);
    figures.push_back(ShapePartsInfo(broken.getPrimitives(), points, 0, true));
    for (float ppi : {0.0f, 160.0f, nan, -5.0f}) {
        const RecognitionContext context(ppi);
        for (const ShapePartsInfo& figure : figures) {
            for (const AnalyzerPtr& analyzer : allAnalyzers()) {
                const RecognitionItemPtr item = analyzer->analyze(figure, context);
                if (item) {
                    for (const ShapeInfo& info : item->shapeInfos) {
                        for (const PointF& p : info.getRecognizedPoints())
                            EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
                    }
                }
            }
        }
    }
}

TEST(LineFamilyBadInput, HugeAndTinyDrawingsStayFinite)
{
    for (float scale : {1e-4f, 1e6f, 1e15f}) {
        DrawStyle style;
        style.centre = PointF(3 * scale, 3 * scale);
        style.spacing = 3 * scale;
        FigureGenerator g(style);
        const std::vector<PointFVector> strokes = {
            g.polyline({PointF(-100 * scale, 0), PointF(100 * scale, 0)}, false), g.circle(100 * scale),
            moonStroke(g, 100 * scale), heartStroke(g, 200 * scale), tickStroke(g, 100 * scale)};
        const RecognitionContext context(160);
        for (const PointFVector& stroke : strokes) {
            const ShapePartsInfo parts = partsOf(stroke, context);
            for (const AnalyzerPtr& analyzer : allAnalyzers()) {
                const RecognitionItemPtr item = analyzer->analyze(parts, context);
                if (!item)
                    continue;
                for (const ShapeInfo& info : item->shapeInfos) {
                    EXPECT_TRUE(std::isfinite(info.getRelevance()));
                    for (const PointF& p : info.getRecognizedPoints())
                        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
                }
            }
        }
    }
}

} // namespace
