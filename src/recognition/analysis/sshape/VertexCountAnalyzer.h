#ifndef VEK_RECOGNITION_ANALYSIS_SSHAPE_VERTEXCOUNTANALYZER_H
#define VEK_RECOGNITION_ANALYSIS_SSHAPE_VERTEXCOUNTANALYZER_H

#include <memory>

#include "geometry/RecognitionContext.h"
#include "recognition/analysis/RecognitionItem.h"
#include "recognition/analysis/sshape/SingleVertexAnalyzer.h"

namespace Vek {
namespace Recognition {
namespace SShape {

// The per-shape analyzers of one vertex count, asked in list order.
class Analyzer {
public:
    virtual ~Analyzer() = default;

    // Every candidate that passes and that the recognition context wants, in list
    // order; an empty pointer when there is none.
    RecognitionItemPtr run(SShapeContext& context, const RecognitionContext& recognition) const;

    const SingleVertexAnalyzerVector& getAnalyzers() const { return analyzers; }

protected:
    SingleVertexAnalyzerVector analyzers;
};

typedef std::shared_ptr<Analyzer> VertexCountAnalyzerPtr;

// Each fills its list with the per-shape analyzers of its corner count that the
// library has; the counts whose shapes are not built yet keep an empty list.
class ThreeVertexAnalyzer : public Analyzer {
public:
    ThreeVertexAnalyzer();
};
class FourVertexAnalyzer : public Analyzer {
public:
    FourVertexAnalyzer();
};
class FiveVertexAnalyzer : public Analyzer {};
class SixVertexAnalyzer : public Analyzer {};
class SevenVertexAnalyzer : public Analyzer {};
class EightVertexAnalyzer : public Analyzer {};
class TenVertexAnalyzer : public Analyzer {};
class TwelveVertexAnalyzer : public Analyzer {};

// The analyzer registered for that many corners (3, 4, 5, 6, 7, 8, 10, 12); empty otherwise.
VertexCountAnalyzerPtr makeVertexCountAnalyzer(size_t vertexCount);

} // namespace SShape
} // namespace Recognition
} // namespace Vek

#endif
