#ifndef VEK_BEAUTIFIER_CONNECTORPARTS_H
#define VEK_BEAUTIFIER_CONNECTORPARTS_H

#include <vector>

#include "geometry/Point.h"
#include "recognition/algorithms/Segmentation.h"
#include "recognition/algorithms/ShapePartsInfo.h"

namespace Vek {
namespace Recognition {
namespace Connectors {

using RecognitionAlgorithms::Primitive;
using RecognitionAlgorithms::PrimitiveVector;
using RecognitionAlgorithms::ShapePartsInfo;
typedef std::vector<ShapePartsInfo> ShapePartsInfoVector;

// The segmentation a connector stroke gets at this density (NaN, infinite, negative
// or fuzzy-zero densities count as 160): wider corners (100°), finer steps and
// shorter primitives than the shape recognizer's, and end hooks up to 0.09 inch cut.
RecognitionAlgorithms::SegmentationOptions connectorSegmentationOptions(float ppi);

// One parts list per stroke that segments into primitives, tagged with the stroke's
// index, in stroke order. Strokes of fewer than two distinct points, and strokes whose
// resampled points are two equal ones, give none.
ShapePartsInfoVector segmentConnectorStrokes(const VectorPointFVectors& strokes, float ppi);

// Removes a line segment drawn back over its neighbour: of two consecutive line
// segments (wrapping at the end) nearly parallel and with midpoints close for their
// length, the shorter (the later on equal lengths). True when something was removed.
bool removeDuplicateSegments(ShapePartsInfo& parts);

// Joins the lists whose ends meet into open chains, under join settings made from
// the union of all their boxes.
ShapePartsInfoVector joinConnectorParts(const ShapePartsInfoVector& parts, float ppi);

// All primitives of all lists in one list (points concatenated, stroke indexes too).
ShapePartsInfo concatenateParts(const ShapePartsInfoVector& parts);

// The list with only the chosen primitives (indexes into its primitive list, kept in
// the order given), over the same points.
ShapePartsInfo selectPrimitives(const ShapePartsInfo& parts, const SizeTVector& indexes);
// The list without the chosen primitives, the others in their order.
ShapePartsInfo removePrimitives(const ShapePartsInfo& parts, const SizeTVector& indexes);

// The points a primitive covers, in its own order or reversed.
PointFVector coveredPoints(const ShapePartsInfo& parts, size_t primitive, bool reversed = false);
// Bounds of the points the primitives of the list cover; the zero rectangle without any.
RectF coveredBounds(const ShapePartsInfo& parts);

} // namespace Connectors
} // namespace Recognition
} // namespace Vek

#endif
