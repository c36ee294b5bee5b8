/*
 * Builds a RootAnalyzer that holds only the line-family analyzers, so tests can run that family
 * alone through the root's dispatch. An optional extra analyzer is registered ahead of all the
 * others.
 */
#ifndef VEK_TESTS_ANALYSIS_LINEFAMILY_LINEFAMILYROOT_H
#define VEK_TESTS_ANALYSIS_LINEFAMILY_LINEFAMILYROOT_H

#include <memory>

#include "recognition/analysis/RootAnalyzer.h"
#include "recognition/analysis/linefamily/AngleAnalyzer.h"
#include "recognition/analysis/linefamily/ArcAnalyzer.h"
#include "recognition/analysis/linefamily/CardioidAnalyzer.h"
#include "recognition/analysis/linefamily/EllipseAnalyzer.h"
#include "recognition/analysis/linefamily/LineAnalyzer.h"
#include "recognition/analysis/linefamily/MoonAnalyzer.h"
#include "recognition/analysis/linefamily/TickAnalyzer.h"

namespace Vek {
namespace Recognition {
namespace Testing {

// A root analyzer with the product's exclusions and only the line-family analyzers,
// registered at their places in the product's order; `before` (when given) goes first.
inline std::shared_ptr<RootAnalyzer> lineFamilyRoot(const RecognitionContext& context,
                                                    const AnalyzerPtr& before = AnalyzerPtr(),
                                                    ShapeType beforeKey = Unknown)
{
    auto root = std::make_shared<RootAnalyzer>(context, false);
    // The extra analyzer, when given, is registered first under its own key with both flags set.
    if (before)
        root->registerAnalyzer(before, beforeKey, true, true);
    root->registerAnalyzer(std::make_shared<SmartLines::MoonAnalyzer>(), Moon, true, false);
    root->registerAnalyzer(std::make_shared<SmartLines::CardioidAnalyzer>(true), Heart, true, true);
    // A single EllipseAnalyzer instance serves the Ellipse key and, when the context recognizes
    // Circle, the Circle key as well, with different flags.
    const AnalyzerPtr ellipse = std::make_shared<SmartLines::EllipseAnalyzer>(2.1f, 1.18f, 0.2f, true);
    root->registerAnalyzer(ellipse, Ellipse, true, true);
    if (context.shouldRecognize(Circle))
        root->registerAnalyzer(ellipse, Circle, false, false);
    root->registerAnalyzer(std::make_shared<SmartLines::ArcAnalyzer>(), Arc, false, true);
    root->registerAnalyzer(std::make_shared<SmartLines::LineAnalyzer>(), Line, false, true);
    root->registerAnalyzer(std::make_shared<SmartLines::AngleAnalyzer>(), Angle, false, true);
    root->registerAnalyzer(std::make_shared<SmartLines::TickAnalyzer>(), Tick, false, true);
    return root;
}

} // namespace Testing
} // namespace Recognition
} // namespace Vek

#endif
