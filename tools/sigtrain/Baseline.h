#ifndef VEK_SIGTRAIN_BASELINE_H
#define VEK_SIGTRAIN_BASELINE_H

#include <map>
#include <utility>
#include <vector>

#include "signature/SignatureTypes.h"

namespace Vek {
namespace SigTrain {

// The textbook verifier the library is measured against: the signature's x, y and
// pressure after the library's own normalization and resampling.
struct BaselineSequence {
    FloatVector x, y, pressure;
    bool empty() const { return x.empty(); }
};

// Empty when the signature cannot be preprocessed into finite values.
BaselineSequence baselineSequence(const Signature::Signature& signature);

// Sum of the banded DTW distances of x, y and pressure (each channel warped on its own).
double baselineDistance(const BaselineSequence& a, const BaselineSequence& b);

// Keeps each distance between two sequences once (keyed by their addresses).
class BaselineDistances {
public:
    double distance(const BaselineSequence& a, const BaselineSequence& b);

private:
    std::map<std::pair<const BaselineSequence*, const BaselineSequence*>, double> m_pairs;
};

// The baseline's score of a probe, higher for more genuine: minus the distance to the
// closest template divided by the templates' mean distance to each other. Needs at least
// two templates; -inf for an empty probe.
double baselineScore(const BaselineSequence& probe, const std::vector<const BaselineSequence*>& templates,
                     BaselineDistances& distances);

} // namespace SigTrain
} // namespace Vek

#endif
