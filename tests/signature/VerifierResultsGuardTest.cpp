// Verifier results guard: enrolment and verification of the project's sample signatures
// must give the stored reference's results. Per model, the trainer's answers and the
// stored model; per model and probe, the distances to every template, the comparison
// vector, the score and the decision; for one verifier that adapts its model, its
// decisions over a row of probes and the model it ends with. Numbers may differ by a
// relative 1e-5, everything else not at all. It holds work that should change speed and
// nothing else to its word.
//
// When verification is meant to change, regenerate the reference and review its diff:
//
//     bash scripts/update-verifier-reference.sh
//
// which runs this program with INK_WRITE_VERIFIER_REFERENCE=1.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "signature/BuiltInClassifierTables.h"
#include "signature/ComparisonVector.h"
#include "signature/FeatureExtractor.h"
#include "signature/TimestampConditioning.h"
#include "signature/Verifier.h"
#include "ModelSamples.h"

using namespace SignatureSamples;
using Vek::FloatVector;
using Vek::Signature::BuiltInClassifierTables;
using Vek::Signature::SignatureFeatures;
using Vek::Signature::TemplateDistances;
using Vek::Signature::Verifier;

namespace {

// Scores, distances and stored numbers may differ by this share of their size (at least
// 1 unit): a faster routine may round differently in the last bits, never more.
const double RELATIVE_TOLERANCE = 1e-5;

std::string samplesDir() { return std::string(INK_SOURCE_DIR) + "/samples/signatures"; }
std::string referenceDir() { return std::string(INK_SOURCE_DIR) + "/tests/signature/verifier-reference"; }

bool writingReference()
{
    const char* flag = std::getenv("INK_WRITE_VERIFIER_REFERENCE");
    return flag && std::string(flag) == "1";
}

// One signature of the samples' JSON ink: strokes of [x, y, t, pressure, tilt, orientation].
Sig signatureOf(const nlohmann::json& doc)
{
    Sig signature;
    for (const nlohmann::json& s : doc.at("strokes")) {
        Stroke stroke;
        for (const nlohmann::json& p : s) {
            TouchPoint point(p.at(0).get<float>(), p.at(1).get<float>(), p.at(2).get<double>(), p.at(3).get<float>());
            point.setTilt(p.at(4).get<float>());
            point.setOrientation(p.at(5).get<float>());
            stroke.push_back(point);
        }
        signature.push_back(stroke);
    }
    return signature;
}

// Every signature of a sample file, one JSON document a line.
std::vector<Sig> readSamples(const std::string& name)
{
    std::ifstream in(samplesDir() + "/" + name);
    EXPECT_TRUE(in.good()) << "cannot read " << name;
    std::vector<Sig> samples;
    for (std::string line; std::getline(in, line);)
        if (!line.empty())
            samples.push_back(signatureOf(nlohmann::json::parse(line)));
    return samples;
}

Sig readSample(const std::string& name) { return readSamples(name).at(0); }

// The strokes of b after those of a, b's time shifted to start `pause` ms after a ends.
Sig joined(const Sig& a, const Sig& b, double pause)
{
    Sig result = a;
    const double shift = a.back().back().getTimestamp() + pause - b.front().front().getTimestamp();
    for (Stroke stroke : b) {
        for (TouchPoint& p : stroke)
            p.setTimestamp(p.getTimestamp() + shift);
        result.push_back(stroke);
    }
    return result;
}

// Every other point of each stroke: the same shape, half as long a probe.
Sig everyOtherPoint(const Sig& s)
{
    Sig result;
    for (const Stroke& stroke : s) {
        Stroke half;
        for (size_t i = 0; i < stroke.size(); i += 2)
            half.push_back(stroke[i]);
        result.push_back(half);
    }
    return result;
}

struct Probe {
    std::string name;
    Sig signature;
};

// Genuine signatures, forgeries, the other writer's, and lengths from a fraction of the
// templates' to twice theirs (the DTW band depends on the ratio of the lengths).
std::vector<Probe> probes()
{
    const Sig genuine1 = readSample("anna-genuine-1.json");
    const Sig genuine2 = readSample("anna-genuine-2.json");
    return {
        {"anna-genuine-1", genuine1},
        {"anna-genuine-2", genuine2},
        {"anna-forgery-1", readSample("anna-forgery-1.json")},
        {"anna-forgery-2", readSample("anna-forgery-2.json")},
        {"ben-enrol:1", readSamples("ben-enrol.jsonl").at(0)},
        {"anna-genuine-1, first stroke", Sig{genuine1.front()}},
        {"anna-genuine-1, every other point", everyOtherPoint(genuine1)},
        {"anna-genuine-1 then anna-genuine-2", joined(genuine1, genuine2, 300)},
    };
}

struct Enrolment {
    std::string writer;
    std::vector<int> answers;  // the trainer's per sample
    UserModel model;
};

Enrolment enrol(const std::string& writer)
{
    Enrolment e;
    e.writer = writer;
    Trainer trainer;
    for (const Sig& s : readSamples(writer + "-enrol.jsonl"))
        e.answers.push_back(trainer.addSignature(s));
    e.model = trainer.trainModel();
    return e;
}

nlohmann::json numbers(const FloatVector& v) { return nlohmann::json(std::vector<double>(v.begin(), v.end())); }

// What the verifier computes for one probe, step by step, and what it decides.
nlohmann::json verification(const Enrolment& e, const Probe& probe)
{
    const auto& data = *e.model.getData();
    const SignatureFeatures features =
        Vek::Signature::FeatureExtractor().extract(Vek::Signature::conditionTimestamps(probe.signature));
    nlohmann::json templates = nlohmann::json::array();
    for (const SignatureFeatures& t : data.templates) {
        const TemplateDistances d = Vek::Signature::measureTemplate(features, t);
        templates.push_back({{"profile", d.profile}, {"local", numbers(FloatVector(d.local, d.local + Vek::Signature::LOCAL_FEATURE_COUNT))}});
    }
    const FloatVector comparison = Vek::Signature::buildComparisonVector(features, data);
    const ClassifierTable table =
        BuiltInClassifierTables::instance().select(data.writerClasses.at(0).index, data.templates.size());
    Verifier verifier(e.model);
    verifier.setAddExtraSignatures(false);
    return {{"model", e.writer},
            {"probe", probe.name},
            {"templates", templates},
            {"comparison", numbers(comparison)},
            {"score", Vek::Signature::classifierScore(table, comparison, 1.0f)},
            {"authentic", verifier.isAuthentic(probe.signature)}};
}

// One verifier with its defaults (accepted probes join the model) over all probes in a
// row, twice: its decisions and whether each changed the model.
nlohmann::json adaptation(const Enrolment& e, const std::vector<Probe>& all, UserModel& adapted)
{
    Verifier verifier(e.model);
    nlohmann::json decisions = nlohmann::json::array();
    for (int round = 0; round < 2; ++round)
        for (const Probe& p : all) {
            const bool authentic = verifier.isAuthentic(p.signature);
            decisions.push_back({{"probe", p.name}, {"authentic", authentic}, {"modelChanged", verifier.isModelChanged()}});
        }
    adapted = verifier.getModel();
    return {{"adapting", e.writer}, {"decisions", decisions}};
}

// A stored line with more values than this is kept as sums of them: only the local
// sequences are that long, and their values reach the distances guarded one by one.
const size_t MOST_STORED_VALUES = 40;

// Count, sum, sum of squares and index-weighted sum (order counts) of many values.
nlohmann::json summarized(const std::vector<double>& values)
{
    if (values.size() <= MOST_STORED_VALUES)
        return nlohmann::json(values);
    double sums[3] = {0, 0, 0};
    for (size_t k = 0; k < values.size(); ++k) {
        sums[0] += values[k];
        sums[1] += values[k] * values[k];
        sums[2] += static_cast<double>(k) * values[k];
    }
    return {{"values", values.size()}, {"sums", std::vector<double>(sums, sums + 3)}};
}

bool near(double x, double y)
{
    return std::fabs(x - y) <= RELATIVE_TOLERANCE * std::max({1.0, std::fabs(x), std::fabs(y)});
}

// Empty when `got` matches `want` (numbers within the tolerance), else where they first differ.
std::string firstDifference(const nlohmann::json& got, const nlohmann::json& want, const std::string& at)
{
    if (got.is_number() && want.is_number())
        return near(got.get<double>(), want.get<double>()) ? "" : at + ": " + got.dump() + ", reference " + want.dump();
    if (got.type() != want.type() || got.size() != want.size())
        return at + ": " + got.dump() + ", reference " + want.dump();
    if (got.is_array()) {
        for (size_t i = 0; i < got.size(); ++i) {
            const std::string d = firstDifference(got[i], want[i], at + "[" + std::to_string(i) + "]");
            if (!d.empty())
                return d;
        }
        return "";
    }
    if (got.is_object()) {
        for (auto it = want.begin(); it != want.end(); ++it) {
            if (!got.contains(it.key()))
                return at + "." + it.key() + " missing";
            const std::string d = firstDifference(got[it.key()], it.value(), at + "." + it.key());
            if (!d.empty())
                return d;
        }
        return "";
    }
    return got == want ? "" : at + ": " + got.dump() + ", reference " + want.dump();
}

// A stored model a line, each line its numbers; the templates' local sequences (hundreds
// of values a line) as their count and sums, the rest as written.
std::vector<nlohmann::json> modelLines(const UserModel& model)
{
    std::istringstream text(modelText(model));
    text.imbue(std::locale::classic());
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(text, line);) {
        std::istringstream in(line);
        in.imbue(std::locale::classic());
        std::vector<double> values;
        for (double v = 0; in >> v;)
            values.push_back(v);
        EXPECT_TRUE(in.eof()) << "not a number in the stored model: " << line.substr(0, 80);
        lines.push_back(summarized(values));
    }
    return lines;
}

std::string readText(const std::string& path)
{
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeText(const std::string& path, const std::string& text)
{
    std::ofstream out(path);
    out << text;
    ASSERT_TRUE(out.good()) << "cannot write " << path;
}

// Compares (or, when asked, writes) records of results, one JSON document a line.
void guardRecords(const std::string& name, const std::vector<nlohmann::json>& got)
{
    const std::string path = referenceDir() + "/" + name;
    if (writingReference()) {
        std::string text;
        for (const nlohmann::json& record : got)
            text += record.dump() + "\n";
        return writeText(path, text);
    }
    std::vector<nlohmann::json> want;
    std::istringstream in(readText(path));
    for (std::string line; std::getline(in, line);)
        if (!line.empty())
            want.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(got.size(), want.size()) << "records in " << path << " (regenerate it if cases were added)";
    for (size_t i = 0; i < got.size(); ++i) {
        const std::string difference = firstDifference(got[i], want[i], "");
        EXPECT_TRUE(difference.empty()) << name << ", line " << i + 1 << ": " << difference;
    }
}

} // namespace

TEST(VerifierResultsGuard, EnrolmentVerificationAndAdaptationAsReferenced)
{
    const std::vector<Probe> all = probes();
    std::vector<nlohmann::json> records;
    for (const std::string writer : {"anna", "ben"}) {
        const Enrolment e = enrol(writer);
        records.push_back({{"enrolled", writer}, {"answers", e.answers}});
        ASSERT_TRUE(e.model.isValid()) << writer;
        guardRecords(writer + "-model.jsonl", modelLines(e.model));
        for (const Probe& p : all)
            records.push_back(verification(e, p));
        UserModel adapted;
        records.push_back(adaptation(e, all, adapted));
        guardRecords(writer + "-adapted-model.jsonl", modelLines(adapted));
    }
    guardRecords("results.jsonl", records);
}
