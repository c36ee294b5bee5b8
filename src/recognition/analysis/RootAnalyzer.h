#ifndef VEK_RECOGNITION_ANALYSIS_ROOTANALYZER_H
#define VEK_RECOGNITION_ANALYSIS_ROOTANALYZER_H

#include <map>
#include <memory>
#include <vector>

#include "recognition/analysis/IAnalyzer.h"

namespace Vek {
namespace Recognition {

// The analyzers of one entry, asked in a fixed order. A hit disables its types and
// the types they exclude for the rest of the call; the lists hold weak pointers,
// so an analyzer whose last key is disabled is gone for good.
class RootAnalyzer {
public:
    // With the product's analyzers (as far as the context wants their types) and exclusions.
    explicit RootAnalyzer(const RecognitionContext& context);
    // With the exclusions only, when `withProductAnalyzers` is false: tests register their own.
    RootAnalyzer(const RecognitionContext& context, bool withProductAnalyzers);

    void registerAnalyzer(const AnalyzerPtr& analyzer, ShapeType key, bool inClosedList, bool inOpenList);
    void addExclusion(ShapeType a, ShapeType b, bool symmetric);
    void disableType(ShapeType type);
    RecognitionItemPtr analyze(const ShapePartsInfo& parts);

    // Is an analyzer still owned under the key?
    bool hasAnalyzer(ShapeType key) const { return m_analyzers.count(key) != 0; }
    const std::multimap<ShapeType, ShapeType>& getExclusions() const { return *m_exclusions; }

private:
    typedef std::multimap<ShapeType, ShapeType> ExclusionTable;

    void registerProductAnalyzers();
    // The product's exclusions, built once per process: every call's analyzer starts with them.
    static const ExclusionTable& productExclusions();
    static void addProductExclusions(ExclusionTable& table);
    static void addExclusion(ExclusionTable& table, ShapeType a, ShapeType b, bool symmetric);
    bool seenBefore(const ShapePartsInfo& parts) const;

    const RecognitionContext& m_context;
    std::map<ShapeType, AnalyzerPtr> m_analyzers;
    // The product's table, until addExclusion makes this analyzer its own copy.
    const ExclusionTable* m_exclusions;
    std::unique_ptr<ExclusionTable> m_ownExclusions;
    std::vector<ShapePartsInfo> m_history;
    std::vector<std::weak_ptr<IAnalyzer>> m_closedList;
    std::vector<std::weak_ptr<IAnalyzer>> m_openList;
};

} // namespace Recognition
} // namespace Vek

#endif
