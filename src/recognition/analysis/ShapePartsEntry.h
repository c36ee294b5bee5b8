#ifndef VEK_RECOGNITION_ANALYSIS_SHAPEPARTSENTRY_H
#define VEK_RECOGNITION_ANALYSIS_SHAPEPARTSENTRY_H

#include <memory>

#include "recognition/analysis/CandidateRanking.h"
#include "recognition/analysis/IAnalyzer.h"

namespace Vek {
namespace Recognition {

class RootAnalyzer;

// One stroke (or merged stroke group) of a batch. Copies are shallow: they share
// the parts record (copy-on-write), the root analyzer and the results vector.
struct ShapePartsEntry {
    ShapePartsEntry(const ShapePartsInfo& parts, const std::shared_ptr<RootAnalyzer>& rootAnalyzer);

    // The root analyzer's answer for the parts, relevances scaled by `weight`.
    RecognitionItemPtr analyze() const;
    // True when a result of the entry holds a candidate of a type other than `except`.
    bool hasCandidateOtherThan(ShapeType except) const;
    // Takes `penalty` off the weight; the weight never drops below 0.
    void charge(float penalty);

    ShapePartsInfo parts;
    std::shared_ptr<RootAnalyzer> rootAnalyzer;
    bool changed = true;
    bool active = true;
    float weight = 1.0f;
    RecognitionResultsPtr results;
};

} // namespace Recognition
} // namespace Vek

#endif
