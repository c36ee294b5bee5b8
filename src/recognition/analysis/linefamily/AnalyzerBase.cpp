/*
 * Grades a proposed ideal shape against the drawn figure. makeShapeInfo gets a raw score, either
 * from area overlap or from polyline similarity with an ideal polyline sampled from the proposal.
 * gradedShapeInfo then scales, normalizes and thresholds that score, and wrapResult puts a
 * surviving ShapeInfo into a one-element item. Subclasses adjust grading per type through
 * relevanceFactor and minRelevance, which default to 1 and 0.6.
 */
#include "recognition/analysis/linefamily/AnalyzerBase.h"

#include <cmath>

#include "recognition/analysis/relevance/AreaOverlap.h"
#include "recognition/analysis/relevance/PolylineSimilarity.h"
#include "recognition/analysis/relevance/Relevance.h"
#include "recognition/properties/LineSampling.h"
#include "recognition/properties/PropertiesRegistry.h"

namespace Vek {
namespace Recognition {
namespace SmartLines {

AnalyzerBase::AnalyzerBase(bool regionOverlap) : useRegionOverlap(regionOverlap) {}

AnalyzerBase::~AnalyzerBase() = default;

float AnalyzerBase::relevanceFactor(ShapeType) const { return 1.0f; }

float AnalyzerBase::minRelevance(ShapeType) const { return 0.6f; }

ShapeInfo AnalyzerBase::makeShapeInfo(const ShapePartsInfo& parts, ShapeType type, const PointFVector& points) const
{
    float raw = 0;
    if (useRegionOverlap) {
        raw = areaOverlap(parts, type, points);
    } else {
        const PointFVector& drawn = parts.getPoints();
        // The ideal is asked for as many points as the drawing has, so both polylines are sampled
        // alike.
        const PointFVector ideal = idealPolyline(type, points, drawn.size());
        if (drawn.empty() || ideal.empty())
            return ShapeInfo();
        raw = polylineSimilarity(drawn, ideal);
    }
    return gradedShapeInfo(type, points, raw);
}

ShapeInfo AnalyzerBase::gradedShapeInfo(ShapeType type, const PointFVector& points, float raw) const
{
    // A NaN or infinite raw score yields no shape at all rather than a graded one.
    if (!std::isfinite(raw))
        return ShapeInfo();
    const float relevance = normalizeRelevance(raw * relevanceFactor(type));
    // Written as a negated comparison so that a NaN relevance is refused as well.
    if (!(relevance >= minRelevance(type)))
        return ShapeInfo();
    return ShapeInfo(type, points, relevance);
}

RecognitionItemPtr AnalyzerBase::wrapResult(const ShapePartsInfo& parts, ShapeType type,
                                            const PointFVector& points) const
{
    const ShapeInfo info = makeShapeInfo(parts, type, points);
    if (!info.isValid())
        return RecognitionItemPtr();
    return std::make_shared<RecognitionItem>(ShapeInfoVector(1, info));
}

PointFVector AnalyzerBase::idealPolyline(ShapeType type, const PointFVector& points, size_t count)
{
    const ShapePropertiesPtr properties = makeProperties(type, points);
    // A zero count and types without properties both give an empty polyline, which makeShapeInfo
    // treats as no shape.
    if (!properties || count == 0)
        return PointFVector();
    return firstPolyline(properties->generatePoints(static_cast<int>(count)));
}

bool AnalyzerBase::refusedByMode(const ShapePartsInfo& parts, const RecognitionContext& context)
{
    // Mode 1 refuses any figure made of more than one stroke.
    return context.getRecognitionMode() == 1 && parts.getStrokeIndexes().size() > 1;
}

} // namespace SmartLines
} // namespace Recognition
} // namespace Vek
