#ifndef VEK_RECOGNITION_ALGORITHMS_SHAPEPARTSINFO_H
#define VEK_RECOGNITION_ALGORITHMS_SHAPEPARTSINFO_H

#include <memory>

#include "geometry/Point.h"
#include "geometry/Rect.h"
#include "geometry/RecognitionContext.h"
#include "recognition/algorithms/Primitive.h"
#include "recognition/algorithms/ShapePointsMapping.h"

namespace Vek {
namespace RecognitionAlgorithms {

// The record behind a ShapePartsInfo handle.
struct ShapePartsInfoPrivate {
    PrimitiveVector primitives;
    PointFVector points;
    SizeTVector strokeIndexes;
    mutable RectF bounds;          // invalid: not yet computed
    mutable float totalLength = 0;  // 0: not yet computed
    mutable float lineShare = -1;
    bool closed = false;
    std::shared_ptr<ShapePointsMapping> mapping;

    ShapePartsInfoPrivate();
};

// A stroke (or a joined group of strokes) cut into primitives. Copies share the
// record; every modifier first makes it unique, so changes never show in other copies.
class ShapePartsInfo {
public:
    ShapePartsInfo();
    ShapePartsInfo(const PrimitiveVector& primitives, const PointFVector& points, size_t strokeIndex, bool closed);
    ShapePartsInfo(const PrimitiveVector& primitives, const PointFVector& points, const SizeTVector& strokeIndexes,
                   bool closed);

    const PrimitiveVector& getPrimitives() const;
    const PointFVector& getPoints() const;
    const SizeTVector& getStrokeIndexes() const;
    bool isClosed() const;
    size_t getPrimitiveCount() const;
    // Sum of the primitive lengths.
    float getTotalLength() const;
    // Length of the line primitives over the total length; −1 when the total is 0.
    float getLineShare() const;
    // Bounds of the points.
    RectF getBounds() const;
    // 0 for an index out of range.
    float getPrimitiveLength(size_t i) const;
    size_t getLineCount() const;
    size_t getArcCount() const;
    // Line count over primitive count; 0 without primitives.
    float getLineFraction() const;
    bool isSingleStroke() const;
    const ShapePointsMapping& getRegionMask() const;
    // Do the two handles share one record?
    bool sharesRecordWith(const ShapePartsInfo& other) const;

    void setClosed(bool closed);
    // Drops primitive i; its neighbours are not changed (out of range: nothing).
    void removePrimitive(size_t i);
    // Joins primitive i with the next one (the last with the first, cyclically, for
    // i = count − 1) into one primitive over both ranges, refitted as a line, else as
    // an elliptic arc, else kept straight along the total-least-squares line.
    void mergePrimitives(size_t i);
    // Splits arc i at its covered point nearest to the arc's middle, each half refitted
    // like a merge; nothing when i is not an arc or has no interior point.
    void splitArc(size_t i);
    // Makes primitive k the first (the order stays cyclic).
    void rotatePrimitives(size_t k);
    // Replaces primitive i (for processors that reshape a primitive).
    void replacePrimitive(size_t i, const Primitive& primitive);
    // Decides the closed flag from the ends of the primitives; true when it changed.
    bool updateClosed(const Recognition::RecognitionContext& context);
    // Drops an end primitive that runs back along its neighbour within the angle;
    // checkFarPoint adds the far-point test. True when something was removed.
    bool removeParallelEnds(float angle, bool checkFarPoint);

private:
    ShapePartsInfoPrivate& edit();
    void invalidateLengths();

    std::shared_ptr<ShapePartsInfoPrivate> m_data;
};

// Refit of a range as a merge does it: line, else elliptic arc, else straight along
// the total-least-squares line (or the chord).
Primitive refitPrimitive(const PointFVector& points, size_t first, size_t last);

} // namespace RecognitionAlgorithms
} // namespace Vek

#endif
