/*
 * Tests the inksign enrol and verify commands and the helpers that turn JSON ink into a signature.
 * enrol reads sample signatures from single files, .jsonl sets or SVC2004-style text, prints one
 * result per sample and writes a model to the -o path. verify reads that model, prints accepted or
 * rejected for each signature and exits with 1 when any is rejected. The enrolled helper builds a
 * model in scratchDir, so the verify tests depend on enrol working. Bad input or arguments exit
 * with 2 and a message that names the file or option.
 */
#include <string>

#include <gtest/gtest.h>

#include "sign/InkSignature.h"
#include "sign/InksignCommand.h"
#include "ink/JsonInkReader.h"
#include "ink/InkError.h"
#include "tools/CommandRun.h"
#include "tools/TempFiles.h"

using namespace Vek::Tools;
using namespace Vek::Tools::Testing;

namespace {

// Runs inksign in-process with the given arguments and captures its status and both output
// streams.
CommandRun inksign(const std::vector<std::string>& args)
{
    return runCommand(runInksign, args);
}

std::string signatures(const std::string& name)
{
    return samplesDir() + "/signatures/" + name;
}

// Enrols name-enrol.jsonl into scratchDir/name.model and returns the model path. A failed
// enrolment is recorded but the path is still returned, so the later checks fail on the model.
std::string enrolled(const std::string& name)
{
    const std::string model = scratchDir() + "/" + name + ".model";
    const CommandRun r = inksign({"enrol", signatures(name + "-enrol.jsonl"), "-o", model});
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    return model;
}

} // namespace

TEST(InkSignature, CarriesEveryChannel)
{
    // Each point carries six columns: x, y, t and pressure, then the two values that are read back
    // as tilt and orientation.
    const Vek::Signature::Signature s =
        toSignature(readJsonInk(R"({"strokes": [[[1, 2, 10, 0.5, 0.7, -0.6]], [[3, 4, 20, 0.25, 0.1, 0.2]]]})", "s.json"));
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[1][0].getX(), 3);
    EXPECT_EQ(s[1][0].getTimestamp(), 20);
    EXPECT_EQ(s[1][0].getPressure(), 0.25f);
    EXPECT_EQ(s[0][0].getTilt(), 0.7f);
    EXPECT_EQ(s[0][0].getOrientation(), -0.6f);
    // Without tilt columns the signature reports no tilt data.
    const Vek::Signature::Signature plain = toSignature(readJsonInk(R"({"strokes": [[[1, 2, 10, 0.5]]]})", "p.json"));
    EXPECT_EQ(plain[0][0].getTilt(), 0.0f);
    // Three columns leave out pressure, which a signature requires, so the conversion throws
    // InkError.
    EXPECT_THROW(toSignature(readJsonInk(R"({"strokes": [[[1, 2, 10]]]})", "t.json")), InkError);
    // trainerResultName maps known result codes to names and falls back to "result N" for a code
    // it does not know.
    EXPECT_EQ(trainerResultName(6), "TooSimple");
    EXPECT_EQ(trainerResultName(0), "SignatureAccepted");
    EXPECT_EQ(trainerResultName(9), "result 9");
}

TEST(InksignEnrol, PrintsEachResultAndWritesTheModel)
{
    const std::string model = scratchDir() + "/anna-first.model";
    const CommandRun r = inksign({"enrol", signatures("anna-enrol.jsonl"), "-o", model});
    ASSERT_EQ(r.status, 0) << r.err;
    // Each of the five samples gets a line ending in ": SignatureAccepted", prefixed with the file
    // and the sample's line number, as in anna-enrol.jsonl:3.
    EXPECT_EQ(countOf(r.out, ": SignatureAccepted\n"), 5u) << r.out;
    EXPECT_NE(r.out.find("anna-enrol.jsonl:3: SignatureAccepted"), std::string::npos);
    EXPECT_NE(r.out.find("wrote " + model + " (5 samples)"), std::string::npos);
    // The model is written as text; only its opening fields are pinned, so the rest of the content
    // can change without failing this test.
    EXPECT_EQ(readScratch(model).substr(0, 12), "5 5 11 33 1 ");
}

TEST(InksignEnrol, TooFewSamplesWriteNoModel)
{
    const std::string model = scratchDir() + "/few.model";
    // Two samples are below the minimum of three, so enrol exits with 1 rather than the 2 used for
    // bad input and leaves no model file behind; readScratch then gives an empty string.
    const CommandRun r = inksign({"enrol", signatures("anna-genuine-1.json"), signatures("anna-genuine-2.json"), "-o", model});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("a model needs at least 3"), std::string::npos) << r.err;
    EXPECT_TRUE(readScratch(model).empty());
}

TEST(InksignEnrol, ReadsSvc2004Text)
{
    // A short scribble: too few extrema for the default simplicity check.
    std::string text = "8\n";
    // Builds an SVC2004-style text file: a point count line, then one line per point holding x, y
    // and time that each rise by 10 per point, then constant columns and a last column that rises
    // by 1.
    for (int i = 0; i < 8; ++i)
        text += std::to_string(100 + 10 * i) + " " + std::to_string(200 + (i % 2) * 5) + " " +
                std::to_string(1000 + 10 * i) + " 1 900 450 " + std::to_string(300 + i) + "\n";
    const std::string file = writeScratch("U1S1.TXT", text);
    const CommandRun r = inksign({"enrol", file, "-o", scratchDir() + "/svc.model"});
    // TooSimple is reported on standard output under the file name, and the run exits with 1.
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.out.find("U1S1.TXT: TooSimple"), std::string::npos) << r.out;
}

TEST(InksignVerify, OneAnswerPerSignatureAndTheStatusFollows)
{
    const std::string model = enrolled("anna");
    const CommandRun r = inksign({"verify", model, signatures("anna-genuine-1.json"), signatures("anna-genuine-2.json"),
                                  signatures("anna-forgery-1.json"), signatures("anna-forgery-2.json")});
    // Whether each genuine or forged sample is accepted is not fixed here: each must get exactly
    // one answer, and the exit status must be 1 exactly when any is rejected.
    const size_t accepted = countOf(r.out, ": accepted\n"), rejected = countOf(r.out, ": rejected\n");
    EXPECT_EQ(accepted + rejected, 4u) << r.out;
    EXPECT_EQ(r.status, rejected ? 1 : 0);
    EXPECT_NE(r.out.find("anna-forgery-2.json: "), std::string::npos);
    EXPECT_TRUE(r.err.empty()) << r.err;
}

TEST(InksignVerify, AdaptWritesTheUpdatedModelBack)
{
    const std::string model = enrolled("ben");
    const std::string before = readScratch(model);
    // With --adapt, verify may add accepted signatures to the model and write it back; the file
    // must change only when the output says a sample was added.
    const CommandRun r = inksign({"verify", "--adapt", model, signatures("ben-enrol.jsonl")});
    EXPECT_EQ(countOf(r.out, ": accepted") + countOf(r.out, ": rejected"), 5u) << r.out;
    if (r.out.find("added to the model") != std::string::npos) {
        EXPECT_NE(r.out.find("updated " + model), std::string::npos);
        EXPECT_NE(readScratch(model), before);
    } else {
        EXPECT_EQ(readScratch(model), before);
    }
}

TEST(InksignBadInput, ExitsWith2NamingTheFile)
{
    const std::string model = enrolled("anna");
    // The file starts with numbers and then holds text that cannot be read as a model, so the
    // model parser reports an error.
    const std::string junk = writeScratch("junk.model", "5 3 11\nnot a model\n");
    const std::string shape = samplesDir() + "/shapes/line.json";
    // 1e999 overflows a double, and the JSON reader reports this as malformed JSON with its line
    // and column.
    const std::string broken = writeScratch("broken-sig.json", "{\"strokes\": [[[1, 2, 3, 0.5], [1, 2, 3, 1e999]]]}");
    const struct {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{}, "usage: inksign enrol"},
        {{"sign"}, "unknown command \"sign\""},
        {{"enrol", signatures("anna-enrol.jsonl")}, "enrol needs -o MODEL"},
        {{"enrol", "-o", scratchDir() + "/x.model"}, "enrol needs sample signatures"},
        {{"verify", model}, "verify needs a model and at least one signature"},
        {{"verify", "--strictness", "high", model, shape}, "--strictness: expected a whole number"},
        {{"verify", "/nonexistent.model", signatures("anna-genuine-1.json")}, "/nonexistent.model: cannot open"},
        {{"verify", junk, signatures("anna-genuine-1.json")}, "junk.model: not a user model"},
        {{"verify", model, shape}, "line.json: stroke 0, point 0: every point needs [x, y, t, pressure], found 3"},
        {{"enrol", broken, "-o", scratchDir() + "/y.model"}, "broken-sig.json:1:41: malformed JSON: number overflow"},
        {{"enrol", "/nonexistent/s.json", "-o", scratchDir() + "/z.model"}, "/nonexistent/s.json: cannot open"},
        {{"enrol", signatures("anna-enrol.jsonl"), "-o", "/nonexistent/m.model"}, "/nonexistent/m.model: cannot write"},
    };
    // Every case must exit with 2, and its message must appear in standard error.
    for (const auto& c : cases) {
        const CommandRun r = inksign(c.args);
        EXPECT_EQ(r.status, 2) << c.message;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
}
