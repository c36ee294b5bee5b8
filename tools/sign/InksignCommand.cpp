/*
 * Implements the inksign command line. runInksign picks the subcommand and turns exceptions into
 * exit status 2. enrol parses its options, reads samples with readSignatures, runs
 * enrolWithRecovery, reports every answer and writes the model text with writeModel. verify reads
 * a model, checks each signature with a Verifier, and with --adapt writes the updated model back
 * to the same file.
 */
#include "sign/InksignCommand.h"

#include <cerrno>
#include <cstring>
#include <exception>
#include <fstream>
#include <memory>

#include "ink/CommandLine.h"
#include "ink/InkError.h"
#include "ink/InkFile.h"
#include "sign/EnrolmentRecovery.h"
#include "sign/InkSignature.h"
#include "signature/Trainer.h"
#include "signature/UserModel.h"
#include "signature/UserModelStringReader.h"
#include "signature/UserModelStringWriter.h"
#include "signature/Verifier.h"

namespace Vek {
namespace Tools {

namespace {

using Signature::Trainer;
using Signature::UserModel;
using Signature::Verifier;

const char* const USAGE =
    "usage: inksign enrol [--simplicity-level N] [--no-simplicity-check] [--no-validation] [--no-recovery]\n"
    "                     SIG... -o MODEL\n"
    "       inksign verify [--adapt] [--strictness N] MODEL SIG...\n"
    "\n"
    "SIG: JSON ink whose points carry [x, y, t, pressure] (t in milliseconds, pressure 0..1,\n"
    "optional tilt and orientation in radians), JSON Lines of such signatures, or SVC2004\n"
    "text (.txt); points whose time stamp does not advance are dropped, as a host should.\n"
    "enrol prints each sample's result and writes the trained model text; when samples keep\n"
    "being refused as inconsistent while only the first is held, it starts again without\n"
    "the first (a few times at most) unless --no-recovery, and says so;\n"
    "verify prints accepted or rejected per signature, each against a fresh verifier of the\n"
    "model, or with --adapt one verifier for all in order, writing the updated model back.\n"
    "Exit status: 0 all accepted / model written, 1 a rejection / too few samples, 2 errors.\n";

// Keeps the drawing's source name next to the converted signature, for report lines.
struct Sample {
    std::string source;
    Signature::Signature signature;
};

// A file may hold several drawings; all are flattened in file order. A reading or conversion error
// propagates as an exception, ending the run with status 2.
std::vector<Sample> readSignatures(const std::vector<std::string>& files)
{
    std::vector<Sample> samples;
    for (const std::string& f : files)
        for (const InkDrawing& d : readInkFile(f, InkFormat::Auto, HOST_TIME_CONDITIONING))
            samples.push_back(Sample{d.source, toSignature(d)});
    return samples;
}

// The model is serialized before the file is opened, so a model that cannot be written leaves any
// existing file untouched.
void writeModel(const UserModel& model, const std::string& path)
{
    Signature::UserModelStringWriter writer;
    if (!model.writeModel(writer))
        throw InkError(path, "the model cannot be written");
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out)
        throw InkError(path, std::string("cannot write: ") + std::strerror(errno));
    out << writer.getString();
    out.close();
    // Checked after close so that a failure while flushing is also reported.
    if (!out)
        throw InkError(path, "cannot write");
}

int enrol(CommandLine& line, std::ostream& out, std::ostream& err)
{
    std::string output;
    std::vector<std::string> files;
    // These defaults match TrainerSettings.
    bool simplicity = true, validation = true, recovery = true;
    int level = 1;
    while (!line.done()) {
        const std::string arg = line.next();
        std::string value;
        // A repeated -o keeps the last value.
        if (line.value(arg, "-o", value) || line.value(arg, "--output", value))
            output = value;
        else if (line.value(arg, "--simplicity-level", value))
            level = CommandLine::toInt("--simplicity-level", value);
        else if (arg == "--no-simplicity-check")
            simplicity = false;
        else if (arg == "--no-validation")
            validation = false;
        else if (arg == "--no-recovery")
            recovery = false;
        else if (arg.size() > 1 && arg[0] == '-')
            throw UsageError("unknown option " + arg);
        else
            files.push_back(arg);
    }
    // Checked after all arguments are read, so options and files may come in any order.
    if (output.empty())
        throw UsageError("enrol needs -o MODEL");
    if (files.empty())
        throw UsageError("enrol needs sample signatures");
    const std::vector<Sample> samples = readSignatures(files);

    TrainerSettings settings;
    settings.simplicityChecking = simplicity;
    settings.simplicityLevel = level;
    settings.validation = validation;
    std::vector<const Signature::Signature*> offered;
    for (const Sample& s : samples)
        offered.push_back(&s.signature);
    // Every sample is offered: past 20 the trainer answers ModelFull, which is reported.
    const size_t everySample = samples.size() + 1;
    const RecoveredEnrolment e =
        enrolWithRecovery(offered, everySample, settings, recovery ? EnrolmentRecovery::MAX_RESTARTS : 0);
    size_t restart = 0;
    // The restart counter walks e.discarded in step with the restartAfter flags; at() throws if
    // the two ever disagree.
    for (const EnrolmentStep& step : e.steps) {
        out << samples[step.sample].source << ": " << trainerResultName(step.result) << "\n";
        if (step.restartAfter)
            out << "restarted without " << samples[e.discarded.at(restart++)].source
                << ": the samples after it kept being refused as inconsistent with it\n";
    }
    const UserModel& model = e.model;
    // An invalid model means too few samples were held. In that case the run exits with status 1
    // and writes no file.
    if (!model.isValid()) {
        err << "inksign: " << e.held.size() << " of " << samples.size()
            << " samples accepted; a model needs at least " << Trainer::MIN_SIGNATURES_AMOUNT << "; no model written\n";
        return EXIT_REJECTED;
    }
    writeModel(model, output);
    out << "wrote " << output << " (" << model.getSignaturesNumber() << " samples)\n";
    return EXIT_OK;
}

int verify(CommandLine& line, std::ostream& out, std::ostream&)
{
    std::vector<std::string> files;
    bool adapt = false;
    int strictness = 0;
    while (!line.done()) {
        const std::string arg = line.next();
        std::string value;
        if (arg == "--adapt")
            adapt = true;
        else if (line.value(arg, "--strictness", value))
            strictness = CommandLine::toInt("--strictness", value);
        else if (arg.size() > 1 && arg[0] == '-')
            throw UsageError("unknown option " + arg);
        else
            files.push_back(arg);
    }
    // The first positional argument is the model, and at least one signature file must follow it.
    if (files.size() < 2)
        throw UsageError("verify needs a model and at least one signature");
    const std::string modelPath = files.front();
    files.erase(files.begin());

    const std::string text = readTextFile(modelPath);
    Signature::UserModelStringReader reader(text);
    UserModel model = UserModel::readModel(reader);
    // The model is checked before any signature file is read.
    if (!model.isValid())
        throw InkError(modelPath, "not a user model (malformed or incomplete model text)");
    const std::vector<Sample> samples = readSignatures(files);

    bool allAccepted = true;
    bool changed = false;
    std::unique_ptr<Verifier> shared;
    // Without --adapt each signature gets its own verifier, so earlier signatures cannot affect
    // later ones. With --adapt one verifier is created at the first signature and its model can
    // grow along the way.
    for (const Sample& s : samples) {
        std::unique_ptr<Verifier> fresh;
        Verifier* verifier = nullptr;
        if (adapt) {
            if (!shared) {
                shared.reset(new Verifier(model));
                shared->setStrictnessLevel(strictness);
            }
            verifier = shared.get();
        } else {
            fresh.reset(new Verifier(model));
            fresh->setStrictnessLevel(strictness);
            verifier = fresh.get();
        }
        const bool accepted = verifier->isAuthentic(s.signature);
        // One rejection makes the exit status 1, but the remaining signatures are still checked.
        allAccepted = allAccepted && accepted;
        out << s.source << ": " << (accepted ? "accepted" : "rejected");
        // changed stays true once any signature has altered the shared model.
        if (adapt && verifier->isModelChanged()) {
            changed = true;
            out << " (added to the model)";
        }
        out << "\n";
    }
    // shared exists here, because changed can only be set in the adapt branch after shared was
    // created.
    if (adapt && changed) {
        const UserModel updated = shared->getModel();
        writeModel(updated, modelPath);
        out << "updated " << modelPath << " (" << updated.getSignaturesNumber() << " samples)\n";
    }
    return allAccepted ? EXIT_OK : EXIT_REJECTED;
}

} // namespace

int runInksign(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    try {
        CommandLine line(args);
        // No arguments at all prints the usage to err with status 2.
        if (line.done()) {
            err << USAGE;
            return EXIT_BAD_INPUT;
        }
        const std::string command = line.next();
        if (command == "enrol" || command == "enroll")
            return enrol(line, out, err);
        if (command == "verify")
            return verify(line, out, err);
        if (command == "help" || command == "--help" || command == "-h") {
            out << USAGE;
            return EXIT_OK;
        }
        throw UsageError("unknown command \"" + command + "\"");
    } catch (const UsageError& e) {
        err << "inksign: " << e.what() << "\n" << USAGE;
    } catch (const std::exception& e) {
        err << "inksign: " << e.what() << "\n";
    }
    return EXIT_BAD_INPUT;
}

} // namespace Tools
} // namespace Vek
