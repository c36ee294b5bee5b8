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

// Each fills its list with the per-shape analyzers of its corner count.
class ThreeVertexAnalyzer : public Analyzer {
public:
    ThreeVertexAnalyzer();
};
class FourVertexAnalyzer : public Analyzer {
public:
    FourVertexAnalyzer();
};
// Pentagram, ConcaveFlag, Pentagon, Chevron (one shoulder blunted).
class FiveVertexAnalyzer : public Analyzer {
public:
    FiveVertexAnalyzer();
};
// LShape, Chevron, Hexagon, RectCallout (tail at a corner).
class SixVertexAnalyzer : public Analyzer {
public:
    SixVertexAnalyzer();
};
// LeftArrow, RectCallout (tail on a side).
class SevenVertexAnalyzer : public Analyzer {
public:
    SevenVertexAnalyzer();
};
// Star4, NotchArrow.
class EightVertexAnalyzer : public Analyzer {
public:
    EightVertexAnalyzer();
};
// Star5, LeftRightArrow.
class TenVertexAnalyzer : public Analyzer {
public:
    TenVertexAnalyzer();
};
// Cross.
class TwelveVertexAnalyzer : public Analyzer {
public:
    TwelveVertexAnalyzer();
};

// The analyzer registered for that many corners (3, 4, 5, 6, 7, 8, 10, 12); empty otherwise.
VertexCountAnalyzerPtr makeVertexCountAnalyzer(size_t vertexCount);

} // namespace SShape
} // namespace Recognition
} // namespace Vek

#endif
