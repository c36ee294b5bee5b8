/*
 * Writes the diagnostic trace of one external recognition call to the shape-path log, with every
 * line carrying the same fixed prefix. traceInput logs the density and then every stroke's points.
 * traceOutput logs one header per path with its stroke indexes, then the path count, then each
 * path's geometry and commands. Points and segment values are printed with six decimals and
 * separated by tabs. Each segment line keeps its type in the same last column.
 */
#include "shapepath/ShapePathTrace.h"

#include <cmath>
#include <string>

#include "recognition/analysis/sshape/PolygonGeometry.h"
#include "shapepath/CubicTangentPoints.h"
#include "shapepath/ShapePathLog.h"

namespace Vek {
namespace Recognition {

namespace {

// Radians per degree as the trace turns the box.
const float TRACE_RADIANS_PER_DEGREE = 0.017453292f;

// Logs one point as a tab-separated x and y pair.
void tracePoint(const PointF& p) { shapePathLog("aaaaa\t%.6f\t%.6f", p.x, p.y); }

// Pads the columns a segment type does not use with empty tab fields, so the type number always
// lands in the last column. A move command first logs a bare prefix line, which marks where each
// subpath starts.
void traceSegment(unsigned path, unsigned index, const PathSegment& s)
{
    switch (s.type) {
    case PathSegment::TYPE_MOVETO:
        shapePathLog("aaaaa");
        shapePathLog("aaaaa path # %u, seg # %u\t%.6f\t%.6f\t\t\t\t\t%d", path, index, s.x, s.y, s.type);
        break;
    case PathSegment::TYPE_LINETO:
        shapePathLog("aaaaa path # %u, seg # %u\t%.6f\t%.6f\t\t\t\t\t%d", path, index, s.x, s.y, s.type);
        break;
    case PathSegment::TYPE_QUADTO:
        shapePathLog("aaaaa path # %u, seg # %u\t%.6f\t%.6f\t%.6f\t%.6f\t\t\t%d", path, index, s.x, s.y, s.x1, s.y1,
                     s.type);
        break;
    case PathSegment::TYPE_CUBICTO:
    // Arc commands carry six values like cubics, so both use the full-width line.
    case PathSegment::TYPE_ARCTO:
        shapePathLog("aaaaa path # %u, seg # %u\t%.6f\t%.6f\t%.6f\t%.6f\t%.6f\t%.6f\t%d", path, index, s.x, s.y, s.x1,
                     s.y1, s.x2, s.y2, s.type);
        break;
    case PathSegment::TYPE_CLOSE:
        shapePathLog("aaaaa path # %u, seg # %u\t\t\t\t\t\t\t%d", path, index, s.type);
        break;
    default:
        // A command of no known type has no line.
        break;
    }
}

// Writes the stroke indexes as a comma list with a trailing ", ". An empty list logs "indices: "
// with nothing after it.
void tracePathHeader(int index, const ShapePath& path, const SizeTVector& strokes)
{
    shapePathLog("aaaaa %d-th shape %d %s", index, path.getType(), path.getTypeString().c_str());
    std::string list;
    for (size_t i : strokes)
        list += std::to_string(i) + ", ";
    shapePathLog("aaaaa indices: %s", list.c_str());
}

// Logs the shape's axis-aligned bounds together with the same four corners turned about their
// centre by the shape angle. This shows the box the shape occupies in its own orientation.
void tracePathGeometry(unsigned index, const ShapePath& path)
{
    shapePathLog("aaaaa recognized type: %d %s", path.getType(), path.getTypeString().c_str());
    shapePathLog("aaaaa recognized angle: %.6f", path.getAngleOfShape());
    const RectF box = path.getBounds();
    const PointFVector corners = {PointF(box.left, box.top), PointF(box.right, box.top),
                                  PointF(box.right, box.bottom), PointF(box.left, box.bottom)};
    // The mean of the four corners is the box centre, and it is the pivot the corners turn about.
    const PointF centre = SShape::meanPoint(corners);
    // The path reports its angle in degrees. For example, 90 degrees times 0.017453292 gives about
    // 1.5708 radians before turning.
    const float angle = path.getAngleOfShape() * TRACE_RADIANS_PER_DEGREE;
    PointFVector turned;
    for (const PointF& c : corners)
        turned.push_back(turnedAbout(c, angle, centre));
    shapePathLog("aaaaa rotated bounding box");
    for (const PointF& c : turned)
        tracePoint(c);
    shapePathLog("aaaaa rotated pivot");
    // The mean of the turned corners is again the centre, up to rounding, so it can be checked
    // against the normal pivot logged below.
    tracePoint(SShape::meanPoint(turned));
    shapePathLog("aaaaa normal bounding box");
    for (const PointF& c : corners)
        tracePoint(c);
    shapePathLog("aaaaa normal pivot");
    tracePoint(box.getCenter());
    const PathSegmentVector segments = path.getPathSegments();
    shapePathLog("aaaaa seg size %zu", segments.size());
    for (size_t j = 0; j < segments.size(); ++j)
        traceSegment(index, static_cast<unsigned>(j), segments[j]);
}

} // namespace

void traceInput(float ppi, const VectorPointFVectors& strokes)
{
    shapePathLog("aaaaa PPI: %.6f", ppi);
    shapePathLog("aaaaa inPath start");
    // The PPI and start lines are always passed to the logger. The point loop, which is the costly
    // part, is skipped entirely when the log is off.
    if (!isShapePathLogEnabled())
        return;
    for (size_t k = 0; k < strokes.size(); ++k) {
        shapePathLog("aaaaa %d-th stroke %zu", static_cast<int>(k), strokes[k].size());
        for (const PointF& p : strokes[k])
            tracePoint(p);
    }
}

void traceOutput(const ShapePathVector& paths, const std::vector<SizeTVector>& strokes)
{
    shapePathLog("aaaaa outPath start");
    // All headers come first and all geometry blocks come after the size line, so one path's data
    // is split across two places in the trace.
    for (size_t i = 0; i < paths.size(); ++i)
        tracePathHeader(static_cast<int>(i), paths[i], i < strokes.size() ? strokes[i] : SizeTVector());
    shapePathLog("aaaaa outPath size %zu", paths.size());
    for (size_t i = 0; i < paths.size(); ++i)
        tracePathGeometry(static_cast<unsigned>(i), paths[i]);
}

} // namespace Recognition
} // namespace Vek
