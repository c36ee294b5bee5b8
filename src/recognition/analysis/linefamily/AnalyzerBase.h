#ifndef VEK_RECOGNITION_ANALYSIS_LINEFAMILY_ANALYZERBASE_H
#define VEK_RECOGNITION_ANALYSIS_LINEFAMILY_ANALYZERBASE_H

#include "geometry/RecognitionContext.h"
#include "geometry/ShapeInfo.h"
#include "recognition/analysis/IAnalyzer.h"

namespace Vek {
namespace Recognition {
namespace SmartLines {

// Shared grading of the analyzers that propose one ideal shape for a figure: the
// proposal is compared with the drawing (by area overlap or by polyline
// similarity), scaled by the type's factor and kept only above the type's minimum.
class AnalyzerBase : public IAnalyzer {
public:
    explicit AnalyzerBase(bool useRegionOverlap);
    ~AnalyzerBase() override;

    // The graded proposal; an invalid (default) ShapeInfo when it falls below the minimum.
    virtual ShapeInfo makeShapeInfo(const ShapePartsInfo& parts, ShapeType type, const PointFVector& points) const;
    virtual float relevanceFactor(ShapeType type) const;
    virtual float minRelevance(ShapeType type) const;

    // The proposal graded by makeShapeInfo, in a new item; empty when it is not valid.
    RecognitionItemPtr wrapResult(const ShapePartsInfo& parts, ShapeType type, const PointFVector& points) const;

    bool usesRegionOverlap() const { return useRegionOverlap; }

protected:
    // normalizeRelevance (raw × factor) checked against the minimum: the ShapeInfo
    // of the proposal, or an invalid one.
    ShapeInfo gradedShapeInfo(ShapeType type, const PointFVector& points, float raw) const;

    // The first polyline the type's properties draw through the ideal points with
    // `count` points; empty when they draw nothing.
    static PointFVector idealPolyline(ShapeType type, const PointFVector& points, size_t count);

    // Recognition mode 1 takes only single-stroke figures as lines, angles and arcs.
    static bool refusedByMode(const ShapePartsInfo& parts, const RecognitionContext& context);

    bool useRegionOverlap;
};

} // namespace SmartLines
} // namespace Recognition
} // namespace Vek

#endif
