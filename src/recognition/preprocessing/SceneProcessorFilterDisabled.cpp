/*
 * Filters the inner stages' results against the context. Each result loses the candidates whose
 * type the context does not make available. Results that still have candidates are kept, and the
 * strokes of emptied results come back afterwards as Unknown results of one stroke each.
 */
#include "recognition/preprocessing/SceneProcessorFilterDisabled.h"

#include <algorithm>

namespace Vek {
namespace Recognition {
namespace Preprocessing {

RecognitionResultsPtr SceneProcessorFilterDisabled::process(const VectorPointFVectors& strokes,
                                                            const RecognitionContext& context)
{
    RecognitionResultsPtr results = processInner(strokes, context);
    // A null result from the inner stages is passed on unchanged.
    if (!results)
        return results;

    SizeTVector orphaned;
    auto kept = std::make_shared<std::vector<RecognitionResult>>();
    // r is a reference into the inner results, so their candidate lists are edited in place before
    // the kept ones are copied.
    for (RecognitionResult& r : *results) {
        ShapeInfoVector& infos = r.getShapeInfos();
        infos.erase(std::remove_if(infos.begin(), infos.end(),
                                   [&](const ShapeInfo& info) { return !context.isShapeAvailable(info.getShapeType()); }),
                    infos.end());
        if (infos.empty())
            orphaned.insert(orphaned.end(), r.getIndexesOfGestures().begin(), r.getIndexesOfGestures().end());
        else
            kept->push_back(r);
    }
    // An emptied result that held two strokes gives two results, each with one Unknown candidate
    // of confidence 1 holding that stroke's points and index.
    for (size_t i : orphaned) {
        // An index the inner stages made up has no points to give back.
        if (i < strokes.size())
            kept->push_back(RecognitionResult(ShapeInfoVector(1, ShapeInfo(Unknown, strokes[i], 1.0f)), SizeTVector(1, i)));
    }
    return kept;
}

} // namespace Preprocessing
} // namespace Recognition
} // namespace Vek
