/*
 * Orders recognition candidates and merges several result lists into one. orderKey turns relevance
 * into a sort key that is safe for NaN. ranksBefore and sortByRelevance apply that key, and
 * mergeCandidates uses them to keep the best candidate of each type.
 */
#include "recognition/analysis/CandidateRanking.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Vek {
namespace Recognition {

namespace {

float orderKey(float relevance)
{
    // Mapping NaN to −∞ keeps the comparison a strict weak order, which std::stable_sort requires.
    return std::isnan(relevance) ? -std::numeric_limits<float>::infinity() : relevance;
}

} // namespace

bool ranksBefore(const ShapeInfo& a, const ShapeInfo& b)
{
    return orderKey(a.getRelevance()) > orderKey(b.getRelevance());
}

void sortByRelevance(ShapeInfoVector& infos)
{
    std::stable_sort(infos.begin(), infos.end(), ranksBefore);
}

RecognitionResult mergeCandidates(const std::vector<RecognitionResult>& results, const SizeTVector& indexes)
{
    ShapeInfoVector all;
    for (const RecognitionResult& r : results)
        all.insert(all.end(), r.getShapeInfos().begin(), r.getShapeInfos().end());

    // Sorting groups candidates by type and puts each group best first. Stability keeps earlier
    // results first among equal relevances.
    std::stable_sort(all.begin(), all.end(), [](const ShapeInfo& a, const ShapeInfo& b) {
        if (a.getShapeType() != b.getShapeType())
            return a.getShapeType() < b.getShapeType();
        return ranksBefore(a, b);
    });

    ShapeInfoVector kept;
    for (const ShapeInfo& info : all) {
        // Only the first candidate of each type is kept. For example, [Circle 0.7, Ellipse 0.5]
        // and [Circle 0.9] merge to Circle 0.9, Ellipse 0.5.
        if (kept.empty() || kept.back().getShapeType() != info.getShapeType())
            kept.push_back(info);
    }
    sortByRelevance(kept);
    return RecognitionResult(kept, indexes);
}

} // namespace Recognition
} // namespace Vek
