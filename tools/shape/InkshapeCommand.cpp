/*
 * Runs the inkshape command line: runInkshape takes the first argument as the subcommand and hands
 * the rest of the CommandLine to recognize, evaluate or runScene. recognize and evaluate share
 * parse, and each reads all files into one list of drawings before recognizing any of them. Each
 * drawing's strokes are converted and recognized with a context built for that drawing. Exceptions
 * are caught only in runInkshape and become a message on err plus EXIT_BAD_INPUT, with USAGE
 * repeated for usage errors.
 */
#include "shape/InkshapeCommand.h"

#include <exception>

#include "ink/CommandLine.h"
#include "ink/InkError.h"
#include "ink/InkFile.h"
#include "ink/SvgWriter.h"
#include "shape/InkStrokes.h"
#include "shape/RecognitionReport.h"
#include "shape/RecognizeInk.h"
#include "shape/SceneCommand.h"
#include "shape/ShapeDrawing.h"
#include "shape/ShapeEvaluation.h"
#include "shape/ShapeOptions.h"

namespace Vek {
namespace Tools {

namespace {

const char* const USAGE =
    "usage: inkshape recognize [--ppi N] [--enable TYPE,...] [--mode N] [--json] [--svg OUT.svg] FILE...\n"
    "       inkshape scene [--ppi N] [--enable TYPE,...] [--mode N] [--objects none|shapes|connectors|all]\n"
    "                      [--beautify STAGE,...|N] [--no-beautify] [--json] [--svg OUT.svg]\n"
    "                      [--paths] [--paths-svg OUT.svg] [--trace FILE] FILE...\n"
    "       inkshape eval [--ppi N] [--enable TYPE,...] [--mode N] CORPUS.jsonl...\n"
    "\n"
    "FILE: JSON ink {\"ppi\": 160, \"strokes\": [[[x, y], ...], ...]}, JSON Lines (one such object a\n"
    "line), or InkML. recognize prints every figure with its strokes and candidates; --json\n"
    "prints one JSON object per drawing; --svg draws the strokes and the best candidates\n"
    "(several drawings: OUT-1.svg, OUT-2.svg, ...). eval scores drawings whose \"label\" names\n"
    "the acceptable types (\"Circle|Ellipse\"). --ppi overrides the files' density (default\n"
    "160); --enable limits the types recognized; --mode sets the recognition mode.\n"
    "scene recognizes the page as a scene (--objects: which passes; default all), beautifies it\n"
    "(--beautify: shape-axis, connector-axis, aligning, standardize, circumscribing, linking,\n"
    "all or the stage bits; default all) and prints its objects; --svg draws them over the\n"
    "ink; --paths also prints the paths of the one-call path recognizer, --paths-svg draws\n"
    "them and --trace FILE writes its \"ShapePath\" trace. JSON ink may give each stroke's\n"
    "look in \"styles\": [{\"width\", \"color\", \"pen\"}, ...], one per stroke.\n";

// Options shared by recognize and eval; for eval, json and svg stay at their defaults because
// parse accepts those flags only for recognize.
struct Request {
    ContextOptions context;
    bool json = false;
    std::string svg;
    std::vector<std::string> files;
};

// Consumes every remaining argument. Context options are tried first, so they take precedence over
// the checks below.
Request parse(CommandLine& line, bool recognize)
{
    Request r;
    while (!line.done()) {
        const std::string arg = line.next();
        std::string value;
        if (readContextOption(line, arg, r.context)) {
            continue;
        } else if (recognize && arg == "--json") {
            r.json = true;
        } else if (recognize && line.value(arg, "--svg", value)) {
            r.svg = value;
        } else if (arg.size() > 1 && arg[0] == '-') {
            throw UsageError("unknown option " + arg);
        } else {
            r.files.push_back(arg);
        }
    }
    // An empty file list is refused here, so neither command runs on nothing.
    if (r.files.empty())
        throw UsageError(recognize ? "recognize needs at least one ink file" : "eval needs a corpus");
    return r;
}

int recognize(CommandLine& line, std::ostream& out, std::ostream& err)
{
    const Request r = parse(line, true);
    // Everything is read first, so an error in any file ends the run before any drawing is
    // reported.
    const InkDrawingVector drawings = readAllDrawings(r.files);
    for (size_t i = 0; i < drawings.size(); ++i) {
        const InkDrawing& d = drawings[i];
        // The density is only passed to the report; recognition gets its settings from contextFor.
        const float density = r.context.densityFor(d);
        const Recognition::RecognitionResultVector results = recognizeInk(toShapeStrokes(d), r.context.contextFor(d));
        if (r.json)
            out << recognitionJson(d, density, results) << "\n";
        else
            printRecognition(out, d, density, results);
        if (!r.svg.empty()) {
            SvgWriter svg(d.source);
            drawRecognition(svg, d, results);
            // Numbers the output per drawing only when there are several, e.g. i = 0 of 3 gives
            // OUT-1.svg.
            const std::string name = svgName(r.svg, i, drawings.size());
            svg.write(name);
            (r.json ? err : out) << "wrote " << name << "\n";
        }
    }
    return EXIT_OK;
}

int evaluate(CommandLine& line, std::ostream& out, std::ostream&)
{
    const Request r = parse(line, false);
    const InkDrawingVector drawings = readAllDrawings(r.files);
    ShapeEvaluation evaluation;
    size_t unlabelled = 0;
    for (const InkDrawing& d : drawings) {
        // A drawing whose label splits into no types cannot be scored, so it is counted and
        // skipped without being recognized.
        if (splitLabel(d.label).empty()) {
            ++unlabelled;
            continue;
        }
        const Recognition::RecognitionResultVector results = recognizeInk(toShapeStrokes(d), r.context.contextFor(d));
        evaluation.add(d.label, bestAnswer(d, results));
    }
    // Only drawings added to the evaluation are counted here; skipped ones are reported
    // separately.
    out << evaluation.drawings() << " labelled drawings";
    if (unlabelled)
        out << " (" << unlabelled << " without a label skipped)";
    out << "\n\n";
    evaluation.print(out);
    return EXIT_OK;
}

} // namespace

// Concatenates the drawings of each file in argument order; an exception from readInkFile
// propagates and stops the loop.
InkDrawingVector readAllDrawings(const std::vector<std::string>& files)
{
    InkDrawingVector drawings;
    for (const std::string& f : files) {
        InkDrawingVector v = readInkFile(f);
        drawings.insert(drawings.end(), v.begin(), v.end());
    }
    return drawings;
}

// Example: "out/pic.svg", index 1, count 3 gives "out/pic-2.svg"; "v1.2/pic" has its dot before
// the last slash, so it has no extension and gives "v1.2/pic-2.svg".
std::string svgName(const std::string& out, size_t index, size_t count)
{
    if (count == 1)
        return out;
    const size_t slash = out.find_last_of('/');
    const size_t dot = out.find_last_of('.');
    // The dot only counts as an extension when it comes after the last slash.
    const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    const std::string stem = hasExtension ? out.substr(0, dot) : out;
    const std::string ext = hasExtension ? out.substr(dot) : std::string(".svg");
    return stem + "-" + std::to_string(index + 1) + ext;
}

int runInkshape(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    try {
        CommandLine line(args);
        // No command at all prints usage to err and fails, unlike help, which prints it to out and
        // succeeds.
        if (line.done()) {
            err << USAGE;
            return EXIT_BAD_INPUT;
        }
        const std::string command = line.next();
        if (command == "recognize")
            return recognize(line, out, err);
        if (command == "eval")
            return evaluate(line, out, err);
        if (command == "scene")
            return runScene(line, out, err);
        if (command == "help" || command == "--help" || command == "-h") {
            out << USAGE;
            return EXIT_OK;
        }
        // Thrown so the UsageError handler below prints the message followed by the usage text.
        throw UsageError("unknown command \"" + command + "\"");
    } catch (const UsageError& e) {
        err << "inkshape: " << e.what() << "\n" << USAGE;
    } catch (const InkError& e) {
        err << "inkshape: " << e.what() << "\n";
    } catch (const std::exception& e) {
        err << "inkshape: " << e.what() << "\n";
    }
    return EXIT_BAD_INPUT;
}

} // namespace Tools
} // namespace Vek
