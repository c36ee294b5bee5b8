#ifndef VEK_SIGTRAIN_VOTE_H
#define VEK_SIGTRAIN_VOTE_H

#include <string>
#include <vector>

#include "Boosting.h"

namespace Vek {
namespace SigTrain {

// How a table is learnt from labelled comparison vectors.
enum class TableMethod {
    Boost,   // discrete AdaBoost over threshold tests (boostTable)
    Vote,    // equal-weight vote of the best-separating features, one test each
    Graded,  // equal-weight vote of fewer features, each tested at three quantiles
    Few,     // equal-weight vote of six features, each tested at many quantiles
};
const TableMethod ALL_TABLE_METHODS[] = {TableMethod::Boost, TableMethod::Vote, TableMethod::Graded, TableMethod::Few};

// "boost", "vote", "graded", "few"; false for any other name.
bool parseTableMethod(const std::string& name, TableMethod& method);
const char* tableMethodName(TableMethod method);

// How well a feature separates: the weighted share of (genuine, forged) pairs in which the
// genuine value is the smaller (ties count half), 0.5 for no separation. Values that are
// not numbers count as the largest. Indexed by feature 0 ... LAST_USABLE_FEATURE.
std::vector<double> featureSeparation(const std::vector<const LabelledProbe*>& probes);

// An equal-weight vote of `entries` tests: the best-separating features (ranked on these
// probes only), each `levels` times with thresholds at quantiles of their genuine values
// around a central quantile; the central quantile (the operating point) is the one that
// makes the fewest weighted errors on these probes with the verifier's decision rule.
// Thresholds sit on the grid of their feature kind; the weight keeps the table within the
// weight and sum limits.
Signature::ClassifierTable voteTable(const std::vector<const LabelledProbe*>& probes, size_t entries, size_t levels);

// The table of `entries` tests by the given method.
Signature::ClassifierTable learnTable(TableMethod method, const std::vector<const LabelledProbe*>& probes,
                                      size_t entries);

} // namespace SigTrain
} // namespace Vek

#endif
