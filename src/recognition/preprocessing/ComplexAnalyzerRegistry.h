#ifndef VEK_RECOGNITION_PREPROCESSING_COMPLEXANALYZERREGISTRY_H
#define VEK_RECOGNITION_PREPROCESSING_COMPLEXANALYZERREGISTRY_H

#include <functional>
#include <vector>

#include "geometry/RecognitionContext.h"
#include "recognition/analysis/CandidateRanking.h"
#include "recognition/analysis/ComplexShapeInfoAnalyzerBase.h"

namespace Vek {
namespace Recognition {
namespace Preprocessing {

typedef std::vector<ShapeAnalysis::ComplexShapeInfoAnalyzerPtr> ComplexAnalyzerList;

// Makes the complex analyzers a context asks for, in registration order.
typedef std::function<ComplexAnalyzerList(const RecognitionContext&)> ComplexAnalyzerProvider;

// The complex analyzers of the product: Donut, rectangular callout, oval callout,
// each when the context wants its type.
ComplexAnalyzerList standardComplexAnalyzers(const RecognitionContext& context);

// The complex analyzers of one call, found by the combination key of their components.
// A call has a few analyzers and looks up a few keys: each lookup asks every analyzer,
// which is cheaper than filing each analyzer under its dozens of keys on every call.
class ComplexAnalyzerRegistry {
public:
    // `context` is the caller's; it must outlive the registry.
    explicit ComplexAnalyzerRegistry(const RecognitionContext& context);

    // Keeps the analyzer (unless it accepts no combination) and collects its needed types.
    void add(const ShapeAnalysis::ComplexShapeInfoAnalyzerPtr& analyzer);

    bool empty() const { return m_analyzers.empty(); }
    const ShapeTypeSet& neededTypes() const { return m_neededTypes; }
    // The analyzers accepting `key`, in registration order; empty when none.
    ComplexAnalyzerList find(CombinationKey key) const;

    // Replaces component results by the complex shapes they form; see combineComplexFigures.
    RecognitionResultsPtr combine(const RecognitionResultsPtr& results) const;

    const RecognitionContext& context() const { return m_context; }

private:
    const RecognitionContext& m_context;
    ComplexAnalyzerList m_analyzers;
    ShapeTypeSet m_neededTypes;
};

} // namespace Preprocessing
} // namespace Recognition
} // namespace Vek

#endif
