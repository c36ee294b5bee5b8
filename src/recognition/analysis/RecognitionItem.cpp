/*
 * Collects an analyzer's candidates for one figure: filtered adds, whole-item appends and a stable
 * best-first sort.
 */
#include "recognition/analysis/RecognitionItem.h"

#include "recognition/analysis/CandidateRanking.h"

namespace Vek {
namespace Recognition {

void RecognitionItem::add(const ShapeInfo& info)
{
    if (info.getShapeType() != Unknown)
        shapeInfos.push_back(info);
}

void RecognitionItem::sortByRelevance()
{
    // The qualified name reaches the free function; unqualified, it would resolve to this member.
    Recognition::sortByRelevance(shapeInfos);
}

void RecognitionItem::append(const RecognitionItem& other)
{
    // No filtering or deduplication: Unknown or repeated types from the other item are copied too.
    shapeInfos.insert(shapeInfos.end(), other.shapeInfos.begin(), other.shapeInfos.end());
}

} // namespace Recognition
} // namespace Vek
