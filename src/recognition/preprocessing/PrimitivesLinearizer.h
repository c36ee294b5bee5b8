#ifndef VEK_RECOGNITION_PREPROCESSING_PRIMITIVESLINEARIZER_H
#define VEK_RECOGNITION_PREPROCESSING_PRIMITIVESLINEARIZER_H

#include "recognition/analysis/AnalyzerFactory.h"
#include "recognition/analysis/IAnalyzer.h"
#include "recognition/analysis/ILinearizer.h"
#include "recognition/analysis/IShapePartsProcessor.h"

namespace Vek {
namespace Recognition {
namespace Preprocessing {

// Cuts every stroke of a cluster into primitives, drops specks, and runs the
// shape-parts chain on the cluster's parts.
class PrimitivesLinearizer : public ILinearizer {
public:
    explicit PrimitivesLinearizer(const ShapePartsProcessorPtr& processor,
                                  const AnalyzerFactory& factory = AnalyzerFactory());

    RecognitionResultsPtr process(const RawStrokeVector& strokes, const RecognitionContext& context,
                                  int clusterNumber) override;

    // A stroke cut into this many primitives is a scribble: reported Unknown unanalyzed.
    static constexpr size_t MAX_PRIMITIVES = 26;

private:
    ShapePartsProcessorPtr m_processor;
    AnalyzerFactory m_factory;
};

// Drops the parts that are specks next to the others: shorter than a tenth of the
// mean length, than 0.15 of the larger side of all parts' box, and than 0.12 inch.
void removeSpecks(std::vector<ShapePartsInfo>& parts, float ppi);

} // namespace Preprocessing
} // namespace Recognition
} // namespace Vek

#endif
