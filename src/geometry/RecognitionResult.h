#ifndef VEK_GEOMETRY_RECOGNITIONRESULT_H
#define VEK_GEOMETRY_RECOGNITIONRESULT_H

#include <vector>

#include "geometry/Point.h"
#include "geometry/ShapeInfo.h"

namespace Vek {
namespace Recognition {

// One recognized figure: its candidates (best first) and the input strokes it came from.
class RecognitionResult {
public:
    RecognitionResult() = default;
    RecognitionResult(const ShapeInfoVector& shapeInfos, const SizeTVector& indexesOfGestures)
        : m_shapeInfos(shapeInfos), m_indexesOfGestures(indexesOfGestures) {}

    // The candidates, best first, at most one per type; an Unknown candidate carrying the
    // drawn points when nothing was recognized.
    ShapeInfoVector& getShapeInfos() { return m_shapeInfos; }
    const ShapeInfoVector& getShapeInfos() const { return m_shapeInfos; }
    // Indexes of the figure's strokes in the caller's stroke list, ascending.
    const SizeTVector& getIndexesOfGestures() const { return m_indexesOfGestures; }

private:
    ShapeInfoVector m_shapeInfos;
    SizeTVector m_indexesOfGestures;
};

typedef std::vector<RecognitionResult> RecognitionResultVector;

} // namespace Recognition
} // namespace Vek

#endif
