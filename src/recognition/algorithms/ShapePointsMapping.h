#ifndef VEK_RECOGNITION_ALGORITHMS_SHAPEPOINTSMAPPING_H
#define VEK_RECOGNITION_ALGORITHMS_SHAPEPOINTSMAPPING_H

#include <array>

#include "geometry/Point.h"
#include "geometry/Rect.h"
#include "geometry/Types.h"

namespace Vek {
namespace RecognitionAlgorithms {

// Drawn-region mask of a point list: a 56 × 56 grid of bits in 98 words and the
// rectangle it covers. Created empty; filled on the first request.
struct ShapePointsMapping {
    static const int GRID_SIZE = 56;
    static const int WORD_COUNT = 98;

    std::array<UInt32, WORD_COUNT> bits;
    RectF rect;

    ShapePointsMapping();

    bool isFilled() const { return rect.isValid(); }
    bool getBit(int column, int row) const;
    void setBit(int column, int row);
    void clear();

    // Draws the region of the points into the mask (see fillRegionMask).
    void fill(const PointFVector& points);
};

} // namespace RecognitionAlgorithms
} // namespace Vek

#endif
