#include "recognition/analysis/ShapePartsEntry.h"

#include "recognition/analysis/RootAnalyzer.h"

namespace Vek {
namespace Recognition {

ShapePartsEntry::ShapePartsEntry(const ShapePartsInfo& p, const std::shared_ptr<RootAnalyzer>& root)
    : parts(p), rootAnalyzer(root), results(std::make_shared<std::vector<RecognitionResult>>())
{
}

RecognitionItemPtr ShapePartsEntry::analyze() const
{
    if (!rootAnalyzer)
        return RecognitionItemPtr();
    RecognitionItemPtr item = rootAnalyzer->analyze(parts);
    if (item) {
        for (ShapeInfo& info : item->shapeInfos)
            info.setRelevance(info.getRelevance() * weight);
    }
    return item;
}

bool ShapePartsEntry::hasCandidateOtherThan(ShapeType except) const
{
    if (!results)
        return false;
    for (const RecognitionResult& r : *results) {
        for (const ShapeInfo& info : r.getShapeInfos()) {
            if (info.getShapeType() != except)
                return true;
        }
    }
    return false;
}

void ShapePartsEntry::charge(float penalty)
{
    // Past about eighteen penalized changes the weight would turn negative and
    // invert the ranking; 0 keeps the candidates last instead.
    weight -= penalty;
    if (!(weight > 0.0f))
        weight = 0.0f;
}

} // namespace Recognition
} // namespace Vek
