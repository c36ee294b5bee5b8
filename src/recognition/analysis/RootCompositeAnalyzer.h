#ifndef VEK_RECOGNITION_ANALYSIS_ROOTCOMPOSITEANALYZER_H
#define VEK_RECOGNITION_ANALYSIS_ROOTCOMPOSITEANALYZER_H

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "recognition/analysis/ICompositeAnalyzer.h"

namespace Vek {
namespace Recognition {

// The analyzers of shapes drawn as several strokes, tried on windows of
// consecutive entries of a batch, widest first.
class RootCompositeAnalyzer {
public:
    // With the product's composite analyzers.
    explicit RootCompositeAnalyzer(const RecognitionContext& context);
    // Empty when `withProductAnalyzers` is false: tests register their own.
    RootCompositeAnalyzer(const RecognitionContext& context, bool withProductAnalyzers);

    void registerAnalyzer(ShapeType key, const CompositeAnalyzerPtr& analyzer);
    void disableType(ShapeType type);
    bool hasAnalyzer(ShapeType key) const { return m_analyzers.count(key) != 0; }

    // The first window (at most 5 inputs, at least 2 when there are several) some
    // analyzer recognizes, as [first, last) in `usedRange`; only the widest window
    // at 0 in recognition mode 0. Candidates the context does not make available are
    // dropped.
    RecognitionItemPtr analyze(const std::vector<ShapePartsInfo>& inputs, std::pair<size_t, size_t>& usedRange);

    static constexpr size_t MAX_WINDOW = 5;

private:
    RecognitionItemPtr analyzeWindow(const std::vector<ShapePartsInfo>& window) const;

    const RecognitionContext& m_context;
    std::map<ShapeType, CompositeAnalyzerPtr> m_analyzers;
};

} // namespace Recognition
} // namespace Vek

#endif
