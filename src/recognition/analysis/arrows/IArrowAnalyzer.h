#ifndef VEK_RECOGNITION_ANALYSIS_ARROWS_IARROWANALYZER_H
#define VEK_RECOGNITION_ANALYSIS_ARROWS_IARROWANALYZER_H

#include <cstddef>
#include <memory>
#include <vector>

#include "geometry/Line.h"
#include "geometry/ShapeInfo.h"
#include "recognition/analysis/arrows/ArrowHead.h"

namespace Vek {
namespace Recognition {
namespace SmartLines {
namespace ArrowAnalyzers {

// Decides which arrow the shafts and heads of a batch form and idealizes it. Each
// analyzer takes a fixed number of shafts and heads and gives its result one relevance.
class IArrowAnalyzer {
public:
    IArrowAnalyzer(size_t shaftCount, size_t headCount, float relevance)
        : m_shaftCount(shaftCount), m_headCount(headCount), m_relevance(relevance)
    {
    }

    // As many shafts and heads as this analyzer takes.
    virtual bool matches(const LinesFVector& shafts, const ArrowHeadVector& heads) const
    {
        return shafts.size() == m_shaftCount && heads.size() == m_headCount;
    }
    // The geometric test; only called when `matches` holds.
    virtual bool accept(const LinesFVector& shafts, const ArrowHeadVector& heads) const = 0;
    // The ideal arrow; only called when `accept` holds.
    virtual ShapeInfo build(const LinesFVector& shafts, const ArrowHeadVector& heads) const = 0;
    virtual ~IArrowAnalyzer() = default;

    size_t shaftCount() const { return m_shaftCount; }
    size_t headCount() const { return m_headCount; }
    // Relevance of the result, in (0, 1].
    float relevance() const { return m_relevance; }

private:
    size_t m_shaftCount;
    size_t m_headCount;
    float m_relevance;
};

typedef std::shared_ptr<IArrowAnalyzer> ArrowAnalyzerPtr;
typedef std::vector<ArrowAnalyzerPtr> ArrowAnalyzerVector;

} // namespace ArrowAnalyzers
} // namespace SmartLines
} // namespace Recognition
} // namespace Vek

#endif
