#ifndef VEK_SIGTRAIN_PREPAREDCORPUS_H
#define VEK_SIGTRAIN_PREPAREDCORPUS_H

#include <map>
#include <memory>
#include <vector>

#include "Baseline.h"
#include "Corpus.h"
#include "signature/SignatureFeatures.h"

namespace Vek {
namespace SigTrain {

// How the samples reach the library: as recorded, or as a device without tilt data
// would report them.
enum class TiltMode { Recorded = 0, Zeroed = 1 };

struct PreparedSample {
    Signature::Signature signature;
    std::shared_ptr<const Signature::SignatureFeatures> features;  // null: the verifier refuses it
    BaselineSequence baseline;  // empty when `features` is null
};

// The corpus restricted to some writers, each sample in both tilt modes with its probe
// features computed once (the verifier computes the same for every comparison).
class PreparedCorpus {
public:
    // `pressureScale` multiplies every pressure (1 keeps the host scale 0 ... 1).
    PreparedCorpus(const Corpus& corpus, const std::vector<int>& writers, float pressureScale = 1.0f);

    const std::vector<int>& writers() const { return m_writers; }
    // Null when the writer has no such sample.
    const PreparedSample* sample(int writer, int number, TiltMode mode) const;
    // Whether any sample of the writer reports tilt or orientation.
    bool hasTilt(int writer) const;

private:
    std::vector<int> m_writers;
    std::map<int, std::map<int, PreparedSample>> m_samples[2];
    std::map<int, bool> m_tilt;
};

} // namespace SigTrain
} // namespace Vek

#endif
