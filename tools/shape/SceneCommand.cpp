/*
 * Runs the scene subcommand. It parses the options, reads every ink file, and for each drawing
 * recognizes a Scene, beautifies it when stage bits are set, and reports it. When paths, a paths
 * picture or a trace is asked for, the drawing is also passed through ShapeRecognizerExternal.
 * During that call TraceCapture redirects the ShapePath log into a string. Messages about written
 * files go to err in JSON mode, so out carries only JSON lines. The trace from all drawings is
 * written as one file at the end.
 */
#include "shape/SceneCommand.h"

#include <cerrno>
#include <cstring>
#include <fstream>

#include "beautifier/SceneBeautifier.h"
#include "beautifier/SceneConverter.h"
#include "beautifier/SceneRecognizer.h"
#include "ink/InkError.h"
#include "ink/SvgWriter.h"
#include "shape/InkStrokes.h"
#include "shape/InkshapeCommand.h"
#include "shape/PathReport.h"
#include "shape/PathSvg.h"
#include "shape/SceneOptions.h"
#include "shape/SceneReport.h"
#include "shapepath/ShapePathLog.h"

namespace Vek {
namespace Tools {

using namespace Beautifier;
using Recognition::ShapePathVector;
using Recognition::ShapeRecognizerExternal;

namespace {

// Arguments are read in order, so a later --beautify or --no-beautify overrides an earlier one,
// and shared context options are tried first. A lone "-" is not treated as an option and counts as
// a file name. Beautifying starts at every stage here, unlike the zero default in SceneOptions.
SceneOptions parseScene(CommandLine& line)
{
    SceneOptions r;
    r.beautify = SceneBeautifier::PROCESS_ALL;
    while (!line.done()) {
        const std::string arg = line.next();
        std::string value;
        if (readContextOption(line, arg, r.context)) {
            continue;
        } else if (line.value(arg, "--objects", value)) {
            r.objects = parseObjectsMode(value);
        } else if (line.value(arg, "--beautify", value)) {
            r.beautify = parseBeautifyFlags(value);
        } else if (arg == "--no-beautify") {
            r.beautify = 0;
        } else if (arg == "--json") {
            r.json = true;
        } else if (arg == "--paths") {
            r.paths = true;
        } else if (line.value(arg, "--svg", value)) {
            r.svg = value;
        } else if (line.value(arg, "--paths-svg", value)) {
            r.pathsSvg = value;
        } else if (line.value(arg, "--trace", value)) {
            r.trace = value;
        } else if (arg.size() > 1 && arg[0] == '-') {
            throw UsageError("unknown option " + arg);
        } else {
            r.files.push_back(arg);
        }
    }
    if (r.files.empty())
        throw UsageError("scene needs at least one ink file");
    return r;
}

// Draws the raw ink underneath, one polyline per stroke, before any recognized geometry is added
// on top.
void drawInk(SvgWriter& svg, const InkDrawing& drawing)
{
    for (const InkStroke& stroke : drawing.strokes) {
        SvgPolyline line;
        for (const InkPoint& p : stroke)
            line.push_back(SvgPoint(p.x, p.y));
        svg.addStroke(line);
    }
}

// The beautified objects as the converter draws them, each labelled "id type".
void drawScene(SvgWriter& svg, const InkDrawing& drawing, const Scene& scene)
{
    drawInk(svg, drawing);
    const VectorSceneStrokeVector strokes = SceneConverter::convert2Strokes(scene);
    const SceneObjectImplPtrVector& objects = scene.getObjects();
    // Converted stroke groups are paired with objects by index. Bounding the loop by both sizes
    // keeps the shorter list from being overrun.
    for (size_t i = 0; i < objects.size() && i < strokes.size(); ++i) {
        std::vector<SvgPolyline> polylines;
        for (const SceneStroke& s : strokes[i]) {
            SvgPolyline line;
            for (const PointF& p : s.points)
                line.push_back(SvgPoint(p.x, p.y));
            polylines.push_back(line);
        }
        // Polylines and polygons have no type name, so the label falls back to their kind, for
        // example "4 polygon".
        const std::string type = sceneObjectTypeName(*objects[i]);
        svg.addShape(polylines, std::to_string(objects[i]->getId()) + " " +
                                    (type.empty() ? sceneObjectKind(*objects[i]) : type),
                     static_cast<int>(i));
    }
}

// Arrow heads are appended to the same path data string, so they share the path's rotation. Each
// label is the 1-based path number followed by its type string.
void drawPaths(SvgWriter& svg, const InkDrawing& drawing, const ShapePathVector& paths)
{
    drawInk(svg, drawing);
    for (size_t i = 0; i < paths.size(); ++i) {
        const std::string heads = svgArrowHeads(paths[i]);
        const std::string d = svgPathData(paths[i].getPathSegments());
        svg.addPath(heads.empty() ? d : d + " " + heads, svgPathTransform(paths[i]), svgPathExtent(paths[i]),
                    std::to_string(i + 1) + " " + paths[i].getTypeString(), static_cast<int>(i));
    }
}

// Collects the recognizer's "ShapePath" trace while it lives; puts the previous sink back.
class TraceCapture {
public:
    // The installed sink captures this, so the object must stay where it is. Deleting the copy
    // operations also suppresses the implicit moves.
    explicit TraceCapture(bool wanted) : m_wanted(wanted)
    {
        if (m_wanted)
            m_previous = Recognition::setShapePathLogSink([this](const std::string& line) { m_text += line + "\n"; });
    }
    // Puts back the sink that was in place before, so logging after this scope behaves as it did
    // before it.
    ~TraceCapture()
    {
        if (m_wanted)
            Recognition::setShapePathLogSink(m_previous);
    }
    TraceCapture(const TraceCapture&) = delete;
    TraceCapture& operator=(const TraceCapture&) = delete;
    const std::string& text() const { return m_text; }

private:
    bool m_wanted;
    Recognition::ShapePathLogSink m_previous;
    std::string m_text;
};

void writePicture(const SvgWriter& svg, const std::string& name, std::ostream& notes)
{
    svg.write(name);
    notes << "wrote " << name << "\n";
}

void writeFile(const std::string& path, const std::string& text)
{
    // Binary mode writes the trace's newlines unchanged, and trunc replaces any existing file.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file)
        throw InkError(path, std::string("cannot write: ") + std::strerror(errno));
    file << text;
    // Closing flushes the stream, so a failure that only appears on the flush is still caught by
    // the second check.
    file.close();
    if (!file)
        throw InkError(path, "cannot write");
}

} // namespace

int runScene(CommandLine& line, std::ostream& out, std::ostream& err)
{
    const SceneOptions r = parseScene(line);
    const InkDrawingVector drawings = readAllDrawings(r.files);
    // A trace or a paths picture needs the path recognizer even without --paths; only --paths puts
    // the paths into the report.
    const bool wantPaths = r.paths || !r.pathsSvg.empty() || !r.trace.empty();
    // In JSON mode every line on out must be one JSON document, so notices about written files go
    // to err instead.
    std::ostream& notes = r.json ? err : out;
    std::string trace;
    for (size_t i = 0; i < drawings.size(); ++i) {
        const InkDrawing& d = drawings[i];
        const float density = r.context.densityFor(d);
        Scene scene;
        SceneRecognizer().recognize(scene, toSceneStrokes(d), r.context.contextFor(d), r.objects);
        if (r.beautify != 0)
            SceneBeautifier().process(scene, r.beautify);

        // Built in text mode too, because --paths adds "paths" to it and printPaths reads them
        // back from there.
        nlohmann::json doc = sceneJson(d, density, scene);
        ShapePathVector paths;
        if (wantPaths) {
            // Declared before the recognizer, so it is destroyed after it and still collects
            // anything the recognizer logs while being destroyed.
            TraceCapture capture(!r.trace.empty());
            ShapeRecognizerExternal recognizer;
            recognizer.setPPI(density);
            paths = recognizer.recognize(toShapeStrokes(d));
            if (r.paths)
                doc["paths"] = pathsJson(paths, recognizer);
            // Trace text from every drawing is joined in input order.
            trace += capture.text();
        }
        if (r.json) {
            out << doc.dump() << "\n";
        } else {
            printScene(out, d, density, scene);
            if (r.paths)
                printPaths(out, doc["paths"]);
        }
        if (!r.svg.empty()) {
            SvgWriter svg(d.source);
            drawScene(svg, d, scene);
            writePicture(svg, svgName(r.svg, i, drawings.size()), notes);
        }
        if (!r.pathsSvg.empty()) {
            SvgWriter svg(d.source);
            drawPaths(svg, d, paths);
            writePicture(svg, svgName(r.pathsSvg, i, drawings.size()), notes);
        }
    }
    // Written only after every drawing has been processed, so the file holds all of their traces.
    if (!r.trace.empty()) {
        writeFile(r.trace, trace);
        notes << "wrote " << r.trace << "\n";
    }
    return EXIT_OK;
}

} // namespace Tools
} // namespace Vek
