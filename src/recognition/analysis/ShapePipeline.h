#ifndef VEK_RECOGNITION_ANALYSIS_SHAPEPIPELINE_H
#define VEK_RECOGNITION_ANALYSIS_SHAPEPIPELINE_H

#include "geometry/RecognitionResult.h"
#include "recognition/analysis/AnalyzerFactory.h"
#include "recognition/analysis/ISceneProcessor.h"
#include "recognition/analysis/IShapePartsProcessor.h"
#include "recognition/preprocessing/ComplexAnalyzerRegistry.h"

namespace Vek {
namespace Recognition {

// What a pipeline is built with; the defaults are the product's analyzers. The
// library's own tests put theirs in here.
struct ShapePipelineOptions {
    AnalyzerFactory analyzers;
    Preprocessing::ComplexAnalyzerProvider complexAnalyzers;
};

// The shape-parts chain every cluster runs through.
ShapePartsProcessorPtr buildShapePartsChain();

// A fresh pipeline: filter, complex figures, clusterizer, linearizer, chain.
SceneProcessorPtr buildShapePipeline(const ShapePipelineOptions& options = ShapePipelineOptions());

// Runs a fresh pipeline on the strokes as given (closing loops already trimmed).
// A density that is NaN, infinite or negative is taken as DEFAULT_PPI.
RecognitionResultVector runShapePipeline(const VectorPointFVectors& strokes, const RecognitionContext& context,
                                         const ShapePipelineOptions& options = ShapePipelineOptions());

} // namespace Recognition
} // namespace Vek

#endif
