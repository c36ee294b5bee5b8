#include "Commands.h"

#include <cstdlib>
#include <fstream>
#include <ostream>
#include <sstream>
#include <stdexcept>

#include "Evaluation.h"
#include "TableSource.h"
#include "Training.h"
#include "signature/BuiltInClassifierTables.h"

namespace Vek {
namespace SigTrain {

namespace {

const char* const USAGE =
    "usage:\n"
    "  sigtrain train --corpus PATH --out FILE [--writers 1-20] [--seed N] [--corpus-name TEXT]\n"
    "  sigtrain evaluate --corpus PATH [--writers 21-30] [--seed N] [--trials N]\n"
    "                    [--tilt both|recorded|zeroed] [--pressure-scale S]\n"
    "PATH is a folder of files named U<writer>S<sample> (SVC2004 Task 2 text or JSON ink) or a JSON Lines\n"
    "file whose drawings have such ids; samples 1-20 are genuine, 21-40 skilled forgeries.\n"
    "train learns the verifier's classifier tables and writes them as C++ source; evaluate measures the\n"
    "built-in tables with the competition protocol, with the recorded tilt data and without it.\n";

struct Options {
    std::string command, corpus, out, writers, corpusName = "SVC2004 Task 2";
    std::uint32_t seed = 2004;
    size_t trials = 10;
    float pressureScale = 1.0f;
    std::string tilt = "both";
};

long number(const std::string& option, const std::string& text, long lo, long hi)
{
    char* end = nullptr;
    const long v = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || v < lo || v > hi)
        throw std::invalid_argument(option + ": expected a whole number in " + std::to_string(lo) + " ... " +
                                    std::to_string(hi) + ", found \"" + text + "\"");
    return v;
}

Options parse(const std::vector<std::string>& args)
{
    if (args.empty())
        throw std::invalid_argument("missing command");
    Options o;
    o.command = args[0];
    if (o.command != "train" && o.command != "evaluate")
        throw std::invalid_argument("unknown command \"" + o.command + "\"");
    o.writers = o.command == "train" ? "1-20" : "21-30";
    for (size_t i = 1; i < args.size(); ++i) {
        std::string name = args[i], value;
        const size_t eq = name.find('=');
        if (eq != std::string::npos) {
            value = name.substr(eq + 1);
            name = name.substr(0, eq);
        } else if (i + 1 < args.size()) {
            value = args[++i];
        } else {
            throw std::invalid_argument(name + " needs a value");
        }
        if (name == "--corpus")
            o.corpus = value;
        else if (name == "--out" && o.command == "train")
            o.out = value;
        else if (name == "--writers")
            o.writers = value;
        else if (name == "--seed")
            o.seed = static_cast<std::uint32_t>(number(name, value, 0, 4294967295L));
        else if (name == "--trials" && o.command == "evaluate")
            o.trials = static_cast<size_t>(number(name, value, 1, 1000));
        else if (name == "--tilt" && o.command == "evaluate") {
            if (value != "both" && value != "recorded" && value != "zeroed")
                throw std::invalid_argument("--tilt: expected both, recorded or zeroed, found \"" + value + "\"");
            o.tilt = value;
        } else if (name == "--corpus-name" && o.command == "train")
            o.corpusName = value;
        else if (name == "--pressure-scale" && o.command == "evaluate") {
            char* end = nullptr;
            o.pressureScale = std::strtof(value.c_str(), &end);
            if (value.empty() || *end != '\0' || !(o.pressureScale > 0) || o.pressureScale > 1e6f)
                throw std::invalid_argument(name + ": expected a positive number, found \"" + value + "\"");
        } else
            throw std::invalid_argument("unknown option " + name);
    }
    if (o.corpus.empty())
        throw std::invalid_argument("--corpus is required");
    if (o.command == "train" && o.out.empty())
        throw std::invalid_argument("--out is required");
    return o;
}

int train(const Options& o, const Corpus& corpus, std::ostream& out)
{
    const PreparedCorpus prepared(corpus, parseWriters(o.writers));
    TrainingOptions options;
    options.seed = o.seed;
    const std::vector<TrainingProbe> probes = collectProbes(prepared, options, out);
    out << probes.size() << " probes\n";
    const std::vector<TrainedTable> tables = trainTables(probes, options, out);

    std::ostringstream command;
    command << "sigtrain train --corpus <" << o.corpusName << "> --writers " << o.writers << " --seed " << o.seed
            << " --out src/signature/TrainedClassifierTables.cpp";
    const std::vector<std::string> howMade = {
        "Data: " + o.corpusName + " online signatures, training writers " + o.writers +
            " only (samples 1-20 genuine, 21-40 skilled forgeries).",
        "Every writer is enrolled twice through Trainer, with tilt data as recorded and with tilt and",
        "orientation zeroed, with 3 ... 19 random genuine samples (random seed " + std::to_string(o.seed) +
            "); the remaining genuine",
        "samples, the writer's skilled forgeries and 40 genuine samples of other training writers are",
        "scored against each model as Verifier scores them. Each table is a discrete AdaBoost of",
        "threshold tests over the comparison vectors of the models of its writer class and template",
        "count; where that leaves too few writers the template counts widen and then the related models",
        "are pooled, as each table says. Time in milliseconds, pressure on the host scale 0 ... 1.",
        "Command: " + command.str(),
    };
    std::ofstream file(o.out, std::ios::binary);
    file << tableSource(tables, howMade);
    if (!file) {
        out << "cannot write " << o.out << "\n";
        return 2;
    }
    out << "wrote " << o.out << "\n";
    return 0;
}

int evaluateCommand(const Options& o, const Corpus& corpus, std::ostream& out)
{
    const PreparedCorpus prepared(corpus, parseWriters(o.writers), o.pressureScale);
    EvaluationOptions options;
    options.seed = o.seed;
    options.trials = o.trials;
    out << "writers " << o.writers << ", " << o.trials << " trials, seed " << o.seed << "\n";
    const Signature::BuiltInClassifierTables& tables = Signature::BuiltInClassifierTables::instance();
    if (o.tilt != "zeroed")
        printEvaluation(out, "with tilt data (as recorded):", evaluate(prepared, TiltMode::Recorded, options, tables));
    out << std::flush;
    if (o.tilt != "recorded")
        printEvaluation(out, "without tilt data (tilt and orientation zeroed):",
                        evaluate(prepared, TiltMode::Zeroed, options, tables));
    return 0;
}

} // namespace

std::vector<int> parseWriters(const std::string& text)
{
    std::vector<int> writers;
    std::stringstream parts(text);
    std::string part;
    while (std::getline(parts, part, ',')) {
        const size_t dash = part.find('-');
        const long first = number("--writers", part.substr(0, dash), 0, 100000);
        const long last = dash == std::string::npos ? first : number("--writers", part.substr(dash + 1), first, 100000);
        for (long w = first; w <= last; ++w)
            writers.push_back(static_cast<int>(w));
    }
    if (writers.empty())
        throw std::invalid_argument("--writers: no writers in \"" + text + "\"");
    return writers;
}

int runSigtrain(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    Options o;
    try {
        o = parse(args);
    } catch (const std::invalid_argument& e) {
        err << "sigtrain: " << e.what() << "\n" << USAGE;
        return 2;
    }
    try {
        const Corpus corpus = loadCorpus(o.corpus);
        return o.command == "train" ? train(o, corpus, out) : evaluateCommand(o, corpus, out);
    } catch (const std::exception& e) {
        err << "sigtrain: " << e.what() << "\n";
        return 2;
    }
}

} // namespace SigTrain
} // namespace Vek
