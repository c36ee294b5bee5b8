/*
 * Turns the command line into Options, loads the corpus once with the chosen time-stamp
 * conditioning, then runs one of three commands. train prepares the training writers, collects
 * probes, learns tables with the chosen method and writes them as C++ source with a description of
 * how they were made. evaluate scores the built-in tables on the chosen writers, with recorded
 * tilt, with zeroed tilt or both. methods measures the test writers once per tilt mode, then rates
 * the built-in tables and tables newly learnt by every method against those same measurements, so
 * every row compares like with like.
 */
#include "Commands.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <ostream>
#include <sstream>
#include <stdexcept>

#include "Evaluation.h"
#include "Methods.h"
#include "TableSource.h"
#include "Training.h"
#include "signature/BuiltInClassifierTables.h"

namespace Vek {
namespace SigTrain {

namespace {

// Printed only after an argument error. Errors raised while loading or running print just their
// message.
const char* const USAGE =
    "usage:\n"
    "  sigtrain train --corpus PATH --out FILE [--writers 1-20] [--seed N] [--corpus-name TEXT]\n"
    "                 [--method boost|vote|graded|few]\n"
    "  sigtrain methods --corpus PATH [--writers 1-20] [--test-writers 21-30] [--seed N] [--trials N]\n"
    "  sigtrain evaluate --corpus PATH [--writers 21-30] [--seed N] [--trials N]\n"
    "                    [--tilt both|recorded|zeroed] [--pressure-scale S] [--recovery on|off]\n"
    "Both take [--times none|retime|drop]: how the readers condition time stamps that do not\n"
    "advance (default drop, as the signature tools read).\n"
    "PATH is a folder of files named U<writer>S<sample> (SVC2004 Task 2 text or JSON ink) or a JSON Lines\n"
    "file whose drawings have such ids; samples 1-20 are genuine, 21-40 skilled forgeries.\n"
    "train learns the verifier's classifier tables and writes them as C++ source; evaluate measures the\n"
    "built-in tables with the competition protocol, with the recorded tilt data and without it, beside a\n"
    "plain DTW baseline; methods learns tables by every method on the training writers and measures each\n"
    "on the test writers with the same protocol, beside the built-in tables.\n";

// writers is left empty here because parse fills it by command. The other fields hold the defaults
// each command starts from.
struct Options {
    std::string command, corpus, out, writers, testWriters = "21-30", corpusName = "SVC2004 Task 2";
    TableMethod method = TableMethod::Boost;
    std::uint32_t seed = 2004;
    size_t trials = 10;
    float pressureScale = 1.0f;
    std::string tilt = "both";
    Tools::TimeConditioning times = Tools::HOST_TIME_CONDITIONING;
    bool recover = true;
};

// strtol reads base 10 and leaves end at the first character it did not use. Any trailing text
// fails, so "12x" throws, as do empty text and values outside [lo, hi]. Leading spaces and a sign
// are taken by strtol itself.
long number(const std::string& option, const std::string& text, long lo, long hi)
{
    char* end = nullptr;
    const long v = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || v < lo || v > hi)
        throw std::invalid_argument(option + ": expected a whole number in " + std::to_string(lo) + " ... " +
                                    std::to_string(hi) + ", found \"" + text + "\"");
    return v;
}

// args[0] is the command, and every later option is "--name=value" or "--name value". An option
// that belongs to another command falls through to "unknown option". An option given twice keeps
// its last value.
Options parse(const std::vector<std::string>& args)
{
    if (args.empty())
        throw std::invalid_argument("missing command");
    Options o;
    o.command = args[0];
    if (o.command != "train" && o.command != "evaluate" && o.command != "methods")
        throw std::invalid_argument("unknown command \"" + o.command + "\"");
    // Covers evaluate and methods, the two commands that run the measuring protocol.
    const bool measures = o.command != "train";
    // evaluate defaults to the competition's test writers. train and methods default to the
    // training writers.
    o.writers = o.command == "evaluate" ? "21-30" : "1-20";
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
        else if (name == "--test-writers" && o.command == "methods")
            o.testWriters = value;
        else if (name == "--method" && o.command == "train") {
            if (!parseTableMethod(value, o.method))
                throw std::invalid_argument("--method: expected boost, vote, graded or few, found \"" + value + "\"");
        } else if (name == "--trials" && measures)
            o.trials = static_cast<size_t>(number(name, value, 1, 1000));
        else if (name == "--tilt" && o.command == "evaluate") {
            if (value != "both" && value != "recorded" && value != "zeroed")
                throw std::invalid_argument("--tilt: expected both, recorded or zeroed, found \"" + value + "\"");
            o.tilt = value;
        } else if (name == "--times") {
            if (!Tools::parseTimeConditioning(value, o.times))
                throw std::invalid_argument("--times: expected none, retime or drop, found \"" + value + "\"");
        } else if (name == "--recovery" && measures) {
            if (value != "on" && value != "off")
                throw std::invalid_argument("--recovery: expected on or off, found \"" + value + "\"");
            o.recover = value == "on";
        } else if (name == "--corpus-name" && o.command == "train")
            o.corpusName = value;
        else if (name == "--pressure-scale" && o.command == "evaluate") {
            // strtof as number does for integers. !(x > 0) also rejects NaN, and the upper bound
            // rules out infinity.
            char* end = nullptr;
            o.pressureScale = std::strtof(value.c_str(), &end);
            if (value.empty() || *end != '\0' || !(o.pressureScale > 0) || o.pressureScale > 1e6f)
                throw std::invalid_argument(name + ": expected a positive number, found \"" + value + "\"");
        } else
            throw std::invalid_argument("unknown option " + name);
    }
    // Checked after the loop so the options may come in any order.
    if (o.corpus.empty())
        throw std::invalid_argument("--corpus is required");
    if (o.command == "train" && o.out.empty())
        throw std::invalid_argument("--out is required");
    return o;
}

// Gives the sentence of the table description that names the method. Boost, and any value not
// listed, reaches the return after the switch.
std::string methodText(TableMethod method)
{
    switch (method) {
    case TableMethod::Vote:
        return "Each table is an equal-weight vote of the features that separate best on its probes, "
               "one threshold test each at a quantile of the genuine values chosen on those probes.";
    case TableMethod::Graded:
        return "Each table is an equal-weight vote of the features that separate best on its probes, "
               "three threshold tests each at quantiles of the genuine values around one chosen on those "
               "probes.";
    case TableMethod::Few:
        return "Each table is an equal-weight vote of the six features that separate best on its probes, "
               "each tested at many quantiles of the genuine values around one chosen on those probes.";
    case TableMethod::Boost:
        break;
    }
    return "Each table is a discrete AdaBoost of threshold tests.";
}

// Progress from probe collection and training goes to out before the file is written. Returns 0 on
// success and 2 when the file cannot be written.
int train(const Options& o, const Corpus& corpus, std::ostream& out)
{
    const PreparedCorpus prepared(corpus, parseWriters(o.writers));
    TrainingOptions options;
    options.seed = o.seed;
    options.method = o.method;
    const std::vector<TrainingProbe> probes = collectProbes(prepared, options, out);
    out << probes.size() << " probes\n";
    const std::vector<TrainedTable> tables = trainTables(probes, options, out);

    // Records the options as a command for the generated source. It names the corpus by its label
    // in angle brackets, not its path, and always names the repository file as the output.
    std::ostringstream command;
    command << "sigtrain train --corpus <" << o.corpusName << "> --writers " << o.writers << " --seed " << o.seed
            << " --method " << tableMethodName(o.method) << " --times " << Tools::timeConditioningName(o.times)
            << " --out src/signature/TrainedClassifierTables.cpp";
    const std::vector<std::string> howMade = {
        "Data: " + o.corpusName + " online signatures, training writers " + o.writers +
            " only (samples 1-20 genuine, 21-40 skilled forgeries).",
        "Time stamps that do not advance were conditioned as the tools' readers do (" +
            std::string(Tools::timeConditioningName(o.times)) + ").",
        "Every writer is enrolled twice as inksign enrol does (Trainer, restarting without an atypical",
        "first sample), with tilt data as recorded and with tilt and orientation zeroed, from its first",
        "session (samples 1-10 in random order, random seed " + std::to_string(o.seed) +
            ") with 3 ... 10 templates, and going on with the",
        "second session in order for 11 ... 19; the second session's other samples, the writer's skilled",
        "forgeries and 40 genuine samples of other training writers are scored against each model as",
        "Verifier scores them. " + methodText(o.method),
        "Each table learns from the models of its writer class and template count; where that leaves",
        "too few writers the template counts widen and then the related models are pooled, as each",
        "table says. Time in milliseconds, pressure on the host scale 0 ... 1.",
        "Command: " + command.str(),
    };
    // Binary mode writes the generated text's line endings unchanged on every platform.
    std::ofstream file(o.out, std::ios::binary);
    file << tableSource(tables, howMade);
    // Tested after writing, so a file that could not be opened and a failed write both end in
    // status 2.
    if (!file) {
        out << "cannot write " << o.out << "\n";
        return 2;
    }
    out << "wrote " << o.out << "\n";
    return 0;
}

int evaluateCommand(const Options& o, const Corpus& corpus, std::ostream& out)
{
    // Only evaluate passes the pressure scale, so train and methods always read pressure unscaled.
    const PreparedCorpus prepared(corpus, parseWriters(o.writers), o.pressureScale);
    EvaluationOptions options;
    options.seed = o.seed;
    options.trials = o.trials;
    options.recover = o.recover;
    out << "writers " << o.writers << ", " << o.trials << " trials, seed " << o.seed << ", time stamps "
        << Tools::timeConditioningName(o.times) << ", enrolment recovery " << (o.recover ? "on" : "off") << "\n";
    const Signature::BuiltInClassifierTables& tables = Signature::BuiltInClassifierTables::instance();
    if (o.tilt != "zeroed")
        printEvaluation(out, "with tilt data (as recorded):", evaluate(prepared, TiltMode::Recorded, options, tables));
    // Flushed between the two runs so the first result is visible while the second, equally long
    // run proceeds.
    out << std::flush;
    if (o.tilt != "recorded")
        printEvaluation(out, "without tilt data (tilt and orientation zeroed):",
                        evaluate(prepared, TiltMode::Zeroed, options, tables));
    return 0;
}

// Prints one row: both equal error rates, then false rejection and skilled and random false
// acceptance at strictness levels 0 and 2 only, as percentages. snprintf truncates the row at 255
// characters, so a very long name cuts off the end.
void printRates(std::ostream& out, const std::string& name, const EvaluationResult& r)
{
    char line[256];
    std::snprintf(line, sizeof line,
                  "  %-18s EER skilled %6.2f%%  random %6.2f%%  | strictness 0: FRR %6.2f%% FAR %5.2f%% / %5.2f%%"
                  "  | 2: FRR %6.2f%% FAR %5.2f%% / %5.2f%%\n",
                  name.c_str(), 100 * r.skilledEer, 100 * r.randomEer, 100 * r.levels[0].falseRejection,
                  100 * r.levels[0].skilledAcceptance, 100 * r.levels[0].randomAcceptance,
                  100 * r.levels[2].falseRejection, 100 * r.levels[2].skilledAcceptance,
                  100 * r.levels[2].randomAcceptance);
    out << line;
}

// The probe-collection log goes to a local stream that is never printed, so only the summary and
// the rate rows reach out.
int methodsCommand(const Options& o, const Corpus& corpus, std::ostream& out)
{
    const PreparedCorpus training(corpus, parseWriters(o.writers));
    const PreparedCorpus testing(corpus, parseWriters(o.testWriters));
    TrainingOptions trainingOptions;
    trainingOptions.seed = o.seed;
    std::ostringstream log;
    const std::vector<TrainingProbe> probes = collectProbes(training, trainingOptions, log);
    out << "learnt on writers " << o.writers << " (" << probes.size() << " probes), measured on writers "
        << o.testWriters << ", " << o.trials << " trials, seed " << o.seed << ", time stamps "
        << Tools::timeConditioningName(o.times) << ", enrolment recovery " << (o.recover ? "on" : "off") << "\n"
        << std::flush;

    EvaluationOptions options;
    options.seed = o.seed;
    options.trials = o.trials;
    options.recover = o.recover;
    // Indexed by static_cast<int>(mode), which relies on the two tilt modes converting to 0 and 1.
    std::vector<MeasuredProbe> measured[2];
    EvaluationResult enrolment[2];
    // The test writers are enrolled and scored once per tilt mode. Every table set is then rated
    // on these same measured probes.
    for (TiltMode mode : {TiltMode::Recorded, TiltMode::Zeroed})
        measured[static_cast<int>(mode)] = measureProtocol(testing, mode, options, enrolment[static_cast<int>(mode)]);

    auto report = [&](const std::string& name, const Signature::ClassifierTableSource& tables) {
        for (TiltMode mode : {TiltMode::Recorded, TiltMode::Zeroed}) {
            // Copied so each table set starts from the same enrolment figures and only its rates
            // are filled in.
            EvaluationResult r = enrolment[static_cast<int>(mode)];
            rateTables(measured[static_cast<int>(mode)], tables, r);
            printRates(out, name + (mode == TiltMode::Recorded ? " tilt" : " no tilt"), r);
        }
        out << std::flush;
    };
    // Built-in tables come first as the reference, then each method in ALL_TABLE_METHODS order.
    // Only the method changes between runs, and the seed and probes stay the same.
    report("built-in", Signature::BuiltInClassifierTables::instance());
    for (TableMethod method : ALL_TABLE_METHODS) {
        trainingOptions.method = method;
        // These tables serve only this report and are never written out.
        const LearntTables tables(trainTables(probes, trainingOptions, log));
        report(tableMethodName(method), tables);
    }
    return 0;
}

} // namespace

// Splits on commas. Each part is one number or "first-last" with last >= first, each number in 0
// ... 100000. For example "1-5,8" gives 1, 2, 3, 4, 5, 8. Duplicates are kept, so "1-3,2" gives 1,
// 2, 3, 2. Empty halves throw: "5-", "-5" and the empty part in "1,,3" all fail.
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
    // Reached only for empty text, where getline yields no part at all.
    if (writers.empty())
        throw std::invalid_argument("--writers: no writers in \"" + text + "\"");
    return writers;
}

// Argument errors and run errors are caught separately. Only the first also prints the usage. Both
// return 2.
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
        const Corpus corpus = loadCorpus(o.corpus, o.times);
        if (o.command == "train")
            return train(o, corpus, out);
        // Any command other than train or methods is evaluate, since parse admits only these
        // three.
        return o.command == "methods" ? methodsCommand(o, corpus, out) : evaluateCommand(o, corpus, out);
    } catch (const std::exception& e) {
        err << "sigtrain: " << e.what() << "\n";
        return 2;
    }
}

} // namespace SigTrain
} // namespace Vek
