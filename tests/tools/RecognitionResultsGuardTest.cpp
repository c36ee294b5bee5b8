// Recognition results guard: every candidate that `recognize` returns for the project's
// samples, the figure generator's figures and (when present beside the repository) the
// shared quickdraw corpus must match the stored reference: same figures, same candidates
// in the same order, same types, relevance and points equal within a relative 1e-5.
// It holds work that should change speed and nothing else to its word.
//
// Only recognition results are stored, never the corpus' ink: a corpus candidate that
// carries many points (an Unknown figure keeps its own ink) is stored as sums of them. When recognition is meant
// to change (a new analyzer, a new rule), regenerate the reference and review its diff:
//
//     bash scripts/update-recognition-reference.sh
//
// which runs this program with INK_WRITE_RECOGNITION_REFERENCE=1. The shared folder is
// looked for at ../shared beside the repository, or where INK_SHARED_DIR says.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "ink/InkFile.h"
#include "shape/InkStrokes.h"
#include "shape/RecognitionReport.h"
#include "shape/RecognizeInk.h"
#include "shape/ShapeOptions.h"
#include "support/FigureGenerator.h"
#include "tools/TempFiles.h"

using namespace Vek;
using namespace Vek::Tools;
using Vek::Testing::DrawStyle;
using Vek::Testing::FigureGenerator;

namespace {

// Relevance and coordinates may differ by this share of their size (at least 1 unit):
// a faster routine may round differently in the last bits, never more.
const double RELATIVE_TOLERANCE = 1e-5;

std::string repositoryDir()
{
    const std::string samples = Tools::Testing::samplesDir();  // <repository>/samples
    return samples.substr(0, samples.find_last_of('/'));
}

std::string referenceDir() { return repositoryDir() + "/tests/tools/recognition-reference"; }

std::string quickdrawCorpus()
{
    const char* shared = std::getenv("INK_SHARED_DIR");
    const std::string dir = shared && *shared ? std::string(shared) : repositoryDir() + "/../shared";
    return dir + "/datasets/quickdraw-shapes/shapes.jsonl";
}

bool fileExists(const std::string& path) { return std::ifstream(path).good(); }

bool writingReference()
{
    const char* flag = std::getenv("INK_WRITE_RECOGNITION_REFERENCE");
    return flag && std::string(flag) == "1";
}

// A corpus candidate with more points than this is stored as sums of its points: ideal
// shapes have fewer, and more would be the corpus' own ink.
const size_t MOST_STORED_CORPUS_POINTS = 12;

// Count, Σx, Σy, Σx², Σy², Σxy and the index-weighted Σk·x, Σk·y (order counts): they
// change when any point moves or the points are reordered, and give the ink no way back.
nlohmann::json pointSums(const nlohmann::json& points)
{
    double sums[8] = {double(points.size()), 0, 0, 0, 0, 0, 0, 0};
    for (size_t k = 0; k < points.size(); ++k) {
        const double x = points[k][0].is_null() ? 0.0 : points[k][0].get<double>();
        const double y = points[k][1].is_null() ? 0.0 : points[k][1].get<double>();
        const double terms[7] = {x, y, x * x, y * y, x * y, double(k) * x, double(k) * y};
        for (int i = 0; i < 7; ++i)
            sums[i + 1] += terms[i];
    }
    return nlohmann::json(std::vector<double>(sums, sums + 8));
}

enum class Ink { Kept, Summed };

// One line of JSON per drawing, named by `source` (never an absolute path, so that the
// reference holds wherever the repository lies).
std::vector<std::string> recognizeAll(const InkDrawingVector& drawings, Ink ink)
{
    std::vector<std::string> lines;
    for (const InkDrawing& d : drawings) {
        const ContextOptions options;
        const float density = options.densityFor(d);
        const std::string line = recognitionJson(d, density, recognizeInk(toShapeStrokes(d), options.contextFor(d)));
        if (ink == Ink::Kept) {
            lines.push_back(line);
            continue;
        }
        nlohmann::json doc = nlohmann::json::parse(line);
        for (nlohmann::json& figure : doc["figures"])
            for (nlohmann::json& candidate : figure["candidates"])
                if (candidate["points"].size() > MOST_STORED_CORPUS_POINTS)
                    candidate["points"] = nlohmann::json{{"sums", pointSums(candidate["points"])}};
        lines.push_back(doc.dump());
    }
    return lines;
}

InkDrawingVector readDrawings(const std::string& path, const std::string& name)
{
    InkDrawingVector drawings = readInkFile(path);
    for (size_t i = 0; i < drawings.size(); ++i)
        drawings[i].source = drawings.size() == 1 ? name : name + ":" + std::to_string(i + 1);
    return drawings;
}

InkDrawing drawingOf(const std::string& name, const VectorPointFVectors& strokes)
{
    InkDrawing d;
    d.source = name;
    for (const PointFVector& s : strokes) {
        InkStroke stroke;
        for (const PointF& p : s) {
            InkPoint q;
            q.x = p.x;
            q.y = p.y;
            stroke.push_back(q);
        }
        d.strokes.push_back(stroke);
    }
    return d;
}

InkDrawingVector sampleDrawings()
{
    InkDrawingVector all;
    for (const char* name : {"page.json", "page.inkml", "diagram.json", "shapes/circle.json", "shapes/rect.json",
                             "shapes/triangle.json", "shapes/line.json", "shapes/corpus.jsonl"}) {
        const InkDrawingVector some = readDrawings(Tools::Testing::samplesDir() + "/" + name, name);
        all.insert(all.end(), some.begin(), some.end());
    }
    return all;
}

// The generator's figures, each clean and with noise, upright and turned.
InkDrawingVector generatedDrawings()
{
    typedef std::function<VectorPointFVectors(FigureGenerator&)> Draw;
    const std::vector<std::pair<std::string, Draw>> figures = {
        {"rectangle", [](FigureGenerator& g) { return VectorPointFVectors{g.rectangle(240, 150)}; }},
        {"square", [](FigureGenerator& g) { return VectorPointFVectors{g.rectangle(180, 180)}; }},
        {"triangle", [](FigureGenerator& g) { return VectorPointFVectors{g.triangle(220)}; }},
        {"diamond", [](FigureGenerator& g) { return VectorPointFVectors{g.diamond(200, 140)}; }},
        {"circle", [](FigureGenerator& g) { return VectorPointFVectors{g.circle(90)}; }},
        {"ellipse", [](FigureGenerator& g) { return VectorPointFVectors{g.ellipticArc(140, 70, 0, 6.2831853f)}; }},
        {"arc", [](FigureGenerator& g) { return VectorPointFVectors{g.ellipticArc(120, 120, 0.3f, 2.4f)}; }},
        {"line", [](FigureGenerator& g) { return VectorPointFVectors{g.stroke(PointF(-150, -40), PointF(150, 40))}; }},
        {"angle", [](FigureGenerator& g) { return VectorPointFVectors{g.lShape(160, 120)}; }},
        {"donut", [](FigureGenerator& g) { return VectorPointFVectors{g.ring(140, 100, PointF()), g.ring(60, 40, PointF())}; }},
        {"rect callout",
         [](FigureGenerator& g) { return VectorPointFVectors{g.rectCalloutStroke(240, 140, 40, PointF(-200, 140))}; }},
        {"oval callout", [](FigureGenerator& g) { return VectorPointFVectors{g.ovalCalloutStroke(140, 90, 1.1f, 80, 0.2f)}; }},
        {"one-stroke arrow",
         [](FigureGenerator& g) { return VectorPointFVectors{g.arrowStroke(PointF(-150, 0), PointF(150, 0), 40, 0.6f)}; }},
        {"two-stroke arrow",
         [](FigureGenerator& g) {
             return VectorPointFVectors{g.stroke(PointF(-150, 0), PointF(150, 0)), g.headV(PointF(152, 0), 3.14159f, 40, 0.6f)};
         }},
        {"scribble", [](FigureGenerator& g) { return VectorPointFVectors{g.scribble(200, 120, 12)}; }},
        {"pentagon",
         [](FigureGenerator& g) {
             PointFVector corners;
             for (int k = 0; k < 5; ++k)
                 corners.push_back(PointF(100 * std::cos(1.2566371f * k - 1.5707963f), 100 * std::sin(1.2566371f * k - 1.5707963f)));
             return VectorPointFVectors{g.polyline(corners, true)};
         }},
    };
    InkDrawingVector drawings;
    for (const auto& figure : figures)
        for (float noise : {0.0f, 2.0f})
            for (float rotation : {0.0f, 0.4f}) {
                DrawStyle style;
                style.noise = noise;
                style.rotation = rotation;
                FigureGenerator g(style);
                std::ostringstream name;
                name << figure.first << ", noise " << noise << ", turned " << rotation;
                drawings.push_back(drawingOf(name.str(), figure.second(g)));
            }
    return drawings;
}

std::vector<std::string> readLines(const std::string& path)
{
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        if (!line.empty())
            lines.push_back(line);
    return lines;
}

void writeLines(const std::string& path, const std::vector<std::string>& lines)
{
    std::ofstream out(path);
    for (const std::string& line : lines)
        out << line << "\n";
    ASSERT_TRUE(out.good()) << "cannot write " << path;
}

bool near(const nlohmann::json& a, const nlohmann::json& b)
{
    if (a.is_null() || b.is_null())
        return a.is_null() && b.is_null();
    const double x = a.get<double>(), y = b.get<double>();
    return std::fabs(x - y) <= RELATIVE_TOLERANCE * std::max({1.0, std::fabs(x), std::fabs(y)});
}

// Empty when the drawing's results match the reference's, else where they first differ.
std::string firstDifference(const nlohmann::json& got, const nlohmann::json& want)
{
    const nlohmann::json& gf = got["figures"];
    const nlohmann::json& wf = want["figures"];
    if (gf.size() != wf.size())
        return std::to_string(gf.size()) + " figures, reference " + std::to_string(wf.size());
    for (size_t f = 0; f < gf.size(); ++f) {
        const std::string at = "figure " + std::to_string(f + 1);
        if (gf[f]["strokes"] != wf[f]["strokes"])
            return at + ": strokes " + gf[f]["strokes"].dump() + ", reference " + wf[f]["strokes"].dump();
        const nlohmann::json& gc = gf[f]["candidates"];
        const nlohmann::json& wc = wf[f]["candidates"];
        if (gc.size() != wc.size())
            return at + ": " + std::to_string(gc.size()) + " candidates, reference " + std::to_string(wc.size());
        for (size_t c = 0; c < gc.size(); ++c) {
            const std::string cat = at + ", candidate " + std::to_string(c + 1) + " (" + wc[c]["type"].get<std::string>() + ")";
            if (gc[c]["number"] != wc[c]["number"])
                return cat + ": type " + gc[c]["type"].get<std::string>();
            if (!near(gc[c]["relevance"], wc[c]["relevance"]))
                return cat + ": relevance " + gc[c]["relevance"].dump() + ", reference " + wc[c]["relevance"].dump();
            const nlohmann::json& gp = gc[c]["points"];
            const nlohmann::json& wp = wc[c]["points"];
            if (gp.is_object() || wp.is_object()) {
                if (!gp.is_object() || !wp.is_object() || gp["sums"].size() != wp["sums"].size())
                    return cat + ": points " + gp.dump() + ", reference " + wp.dump();
                for (size_t i = 0; i < gp["sums"].size(); ++i)
                    if (!near(gp["sums"][i], wp["sums"][i]))
                        return cat + ": point sums " + gp["sums"].dump() + ", reference " + wp["sums"].dump();
                continue;
            }
            if (gp.size() != wp.size())
                return cat + ": " + std::to_string(gp.size()) + " points, reference " + std::to_string(wp.size());
            for (size_t i = 0; i < gp.size(); ++i)
                if (!near(gp[i][0], wp[i][0]) || !near(gp[i][1], wp[i][1]))
                    return cat + ", point " + std::to_string(i + 1) + ": " + gp[i].dump() + ", reference " + wp[i].dump();
        }
    }
    return "";
}

// Compares (or, when asked, writes) one reference file.
void guard(const std::string& referenceName, const InkDrawingVector& drawings, Ink ink = Ink::Kept)
{
    const std::string path = referenceDir() + "/" + referenceName;
    const std::vector<std::string> got = recognizeAll(drawings, ink);
    if (writingReference()) {
        writeLines(path, got);
        return;
    }
    const std::vector<std::string> want = readLines(path);
    ASSERT_EQ(got.size(), want.size()) << "drawings in " << path << " (regenerate it if drawings were added)";
    for (size_t i = 0; i < got.size(); ++i) {
        const nlohmann::json g = nlohmann::json::parse(got[i]);
        const nlohmann::json w = nlohmann::json::parse(want[i]);
        ASSERT_EQ(g["source"], w["source"]) << "line " << i + 1 << " of " << path;
        const std::string difference = firstDifference(g, w);
        EXPECT_TRUE(difference.empty()) << g["source"].get<std::string>() << (g.contains("id") ? " " + g["id"].dump() : "")
                                        << ": " << difference;
    }
}

} // namespace

TEST(RecognitionResultsGuard, SamplesAsReferenced) { guard("samples.jsonl", sampleDrawings()); }

TEST(RecognitionResultsGuard, GeneratedFiguresAsReferenced) { guard("figures.jsonl", generatedDrawings()); }

TEST(RecognitionResultsGuard, QuickdrawCorpusAsReferenced)
{
    const std::string corpus = quickdrawCorpus();
    // Regenerating without the corpus would leave its reference stale.
    if (!fileExists(corpus) && writingReference())
        FAIL() << "no shared quickdraw corpus at " << corpus << ": set INK_SHARED_DIR to regenerate its reference";
    if (!fileExists(corpus))
        GTEST_SKIP() << "no shared quickdraw corpus at " << corpus;
    guard("quickdraw.jsonl", readDrawings(corpus, "quickdraw"), Ink::Summed);
}
