#ifndef VEK_RECOGNITION_ANALYSIS_CANDIDATERANKING_H
#define VEK_RECOGNITION_ANALYSIS_CANDIDATERANKING_H

#include <memory>
#include <vector>

#include "geometry/RecognitionResult.h"

namespace Vek {
namespace Recognition {

typedef std::shared_ptr<std::vector<RecognitionResult>> RecognitionResultsPtr;

// Strict "a ranks before b" on relevance, highest first; a NaN relevance ranks last,
// so sorting stays well defined whatever an analyzer reports.
bool ranksBefore(const ShapeInfo& a, const ShapeInfo& b);

// Sorts candidates best first; equal relevances keep their order.
void sortByRelevance(ShapeInfoVector& infos);

// Folds result lists into one result: one candidate per type (the most relevant of
// that type), best first, carrying `indexes`.
RecognitionResult mergeCandidates(const std::vector<RecognitionResult>& results, const SizeTVector& indexes);

} // namespace Recognition
} // namespace Vek

#endif
