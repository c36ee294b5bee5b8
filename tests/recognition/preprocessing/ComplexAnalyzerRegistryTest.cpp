/*
 * Checks which multi-stroke analyzers standardComplexAnalyzers builds for a recognition context.
 * It also checks that a registry filled with them indexes each analyzer under the component types
 * it needs. kindOf sorts an analyzer by its dynamic type, so the lists can be compared as plain
 * enums.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "recognition/analysis/complex/ComplexOvalCalloutAnalyzer.h"
#include "recognition/analysis/complex/ComplexRectCalloutAnalyzer.h"
#include "recognition/analysis/complex/DonutAnalyzer.h"
#include "recognition/preprocessing/ComplexAnalyzerRegistry.h"

using namespace Vek::Recognition;
using namespace Vek::Recognition::Preprocessing;
using namespace Vek::Recognition::ShapeAnalysis;

namespace {

enum class Kind { Donut, RectCallout, OvalCallout, Other };

// Tries each known analyzer class in turn. Anything else, a null pointer included, comes back as
// Other.
Kind kindOf(const ComplexShapeInfoAnalyzerPtr& analyzer)
{
    if (std::dynamic_pointer_cast<DonutAnalyzer>(analyzer))
        return Kind::Donut;
    if (std::dynamic_pointer_cast<ComplexRectCalloutAnalyzer>(analyzer))
        return Kind::RectCallout;
    if (std::dynamic_pointer_cast<ComplexOvalCalloutAnalyzer>(analyzer))
        return Kind::OvalCallout;
    return Kind::Other;
}

// The result follows a fixed order, Donut, then the rect callout, then the oval callout, whatever
// order the wanted types are listed in. Types handled only by single-stroke analyzers bring in no
// analyzer at all.
TEST(StandardComplexAnalyzers, OnePerWantedTypeInTheOrderDonutRectOval)
{
    const struct {
        std::string name;
        RecognitionContext context;
        std::vector<Kind> expected;
    } cases[] = {
        {"default context", RecognitionContext(160), {Kind::Donut, Kind::RectCallout, Kind::OvalCallout}},
        {"only Donut", RecognitionContext(160, ShapeTypeVector{Donut}, 0), {Kind::Donut}},
        {"only RectCallout_Fusion", RecognitionContext(160, ShapeTypeVector{RectCallout_Fusion}, 0),
         {Kind::RectCallout}},
        {"only OvalCallout_Fusion", RecognitionContext(160, ShapeTypeVector{OvalCallout_Fusion}, 0),
         {Kind::OvalCallout}},
        {"oval then donut asked for", RecognitionContext(160, ShapeTypeVector{OvalCallout_Fusion, Donut}, 0),
         {Kind::Donut, Kind::OvalCallout}},
        // The single-stroke callouts are the root analyzer's business.
        {"only the single-stroke callouts", RecognitionContext(160, ShapeTypeVector{RectCallout, OvalCallout}, 0), {}},
    };
    // Each case collects a fresh list and compares it whole, so both membership and order are
    // checked.
    for (const auto& c : cases) {
        std::vector<Kind> kinds;
        for (const ComplexShapeInfoAnalyzerPtr& analyzer : standardComplexAnalyzers(c.context))
            kinds.push_back(kindOf(analyzer));
        EXPECT_EQ(kinds, c.expected) << c.name;
    }
}

// Each listed component type must appear in neededTypes exactly once. A lookup by combination key
// must return just the one analyzer whose combination matches.
TEST(StandardComplexAnalyzers, RegistryAsksForTheComponentTypes)
{
    const RecognitionContext context(160);
    ComplexAnalyzerRegistry registry(context);
    for (const ComplexShapeInfoAnalyzerPtr& analyzer : standardComplexAnalyzers(context))
        registry.add(analyzer);
    for (ShapeType t : {Circle, Ellipse, Chord, Rect, Diamond, FlowchartDelay, Angle, Triangle, Tick, Arc})
        EXPECT_EQ(registry.neededTypes().count(t), 1u) << ShapeInfo::nameByType(t);
    // Ellipse + Angle: only the oval callout; Circle + Circle: only the donut.
    const ComplexAnalyzerList oval = registry.find(combinationKey(ShapeTypeVector{Ellipse, Angle}));
    ASSERT_EQ(oval.size(), 1u);
    EXPECT_EQ(kindOf(oval.front()), Kind::OvalCallout);
    const ComplexAnalyzerList donut = registry.find(combinationKey(ShapeTypeVector{Circle, Circle}));
    ASSERT_EQ(donut.size(), 1u);
    EXPECT_EQ(kindOf(donut.front()), Kind::Donut);
}

} // namespace
