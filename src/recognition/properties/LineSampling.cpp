/*
 * Helpers that let composite shapes reuse other shapes' output. sampleLine builds a Line shape
 * through makeProperties and takes its first polyline; appendPoints concatenates such pieces.
 */
#include "recognition/properties/LineSampling.h"

#include "recognition/properties/PropertiesRegistry.h"

namespace Vek {
namespace Recognition {

PointFVector firstPolyline(const VectorPointFVectors& polylines)
{
    return polylines.empty() ? PointFVector() : polylines.front();
}

PointFVector sampleLine(const PointF& from, const PointF& to, int count)
{
    const ShapePropertiesPtr line = makeProperties(Line, PointFVector{from, to});
    // A null shape from makeProperties yields an empty polyline instead of a dereference.
    return line ? firstPolyline(line->generatePoints(count)) : PointFVector();
}

void appendPoints(PointFVector& polyline, const PointFVector& tail)
{
    polyline.insert(polyline.end(), tail.begin(), tail.end());
}

} // namespace Recognition
} // namespace Vek
