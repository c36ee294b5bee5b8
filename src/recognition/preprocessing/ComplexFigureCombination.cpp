// The combination of recognized figures into complex shapes (ComplexAnalyzerRegistry::combine).
#include <algorithm>
#include <cstddef>

#include "recognition/preprocessing/ComplexAnalyzerRegistry.h"

namespace Vek {
namespace Recognition {
namespace Preprocessing {

namespace {

struct Component {
    ShapeInfo candidate;
    const RecognitionResult* result;
};

struct AcceptedWindow {
    size_t start;
    size_t end; // one past the last component
    ShapeInfoVector shapes;
};

size_t firstStrokeIndex(const RecognitionResult& r)
{
    // Results without strokes (none are made by the pipeline) sort last.
    return r.getIndexesOfGestures().empty() ? static_cast<size_t>(-1) : r.getIndexesOfGestures().front();
}

} // namespace

RecognitionResultsPtr ComplexAnalyzerRegistry::combine(const RecognitionResultsPtr& results) const
{
    if (!results || results->size() < 2)
        return results;

    std::stable_sort(results->begin(), results->end(), [](const RecognitionResult& a, const RecognitionResult& b) {
        return firstStrokeIndex(a) < firstStrokeIndex(b);
    });

    std::vector<Component> components;
    std::vector<CombinationKey> prefix;
    std::vector<const RecognitionResult*> untouched;
    for (const RecognitionResult& r : *results) {
        const ShapeInfoVector& infos = r.getShapeInfos();
        const auto coded = std::find_if(infos.begin(), infos.end(), [](const ShapeInfo& info) {
            return shapeTypeCode(info.getShapeType()) != 0;
        });
        if (coded == infos.end()) {
            untouched.push_back(&r);
            continue;
        }
        components.push_back(Component{*coded, &r});
        prefix.push_back((prefix.empty() ? 0 : prefix.back()) + shapeTypeCode(coded->getShapeType()));
    }
    if (components.size() < 2)
        return results;

    std::vector<AcceptedWindow> accepted;
    for (size_t i = 0; i < components.size(); ++i) {
        for (size_t j = 0; j < i; ++j) {
            const CombinationKey key = prefix[i] - (j == 0 ? 0 : prefix[j - 1]);
            const ComplexAnalyzerList* analyzers = find(key);
            if (!analyzers)
                continue;
            ShapeInfoVector window;
            for (size_t k = j; k <= i; ++k)
                window.push_back(components[k].candidate);
            bool won = false;
            for (const ShapeAnalysis::ComplexShapeInfoAnalyzerPtr& analyzer : *analyzers) {
                analyzer->setPPI(m_context.getPPI());
                ShapeInfoVector shapes = analyzer->analyze(window);
                if (!shapes.empty() && m_context.isShapeAvailable(shapes.front().getShapeType())) {
                    accepted.push_back(AcceptedWindow{j, i + 1, shapes});
                    won = true;
                    break;
                }
            }
            if (won)
                break;
        }
    }
    if (accepted.empty())
        return results;

    std::stable_sort(accepted.begin(), accepted.end(), [](const AcceptedWindow& a, const AcceptedWindow& b) {
        return a.end - a.start > b.end - b.start;
    });

    auto combined = std::make_shared<std::vector<RecognitionResult>>();
    std::vector<bool> marked(components.size(), false);
    for (const AcceptedWindow& w : accepted) {
        bool free = true;
        for (size_t k = w.start; k < w.end; ++k)
            free = free && !marked[k];
        if (!free)
            continue;
        SizeTVector strokes;
        for (size_t k = w.start; k < w.end; ++k) {
            marked[k] = true;
            const SizeTVector& own = components[k].result->getIndexesOfGestures();
            strokes.insert(strokes.end(), own.begin(), own.end());
        }
        combined->push_back(RecognitionResult(w.shapes, strokes));
    }
    for (size_t k = 0; k < components.size(); ++k) {
        if (!marked[k])
            combined->push_back(*components[k].result);
    }
    for (const RecognitionResult* r : untouched)
        combined->push_back(*r);
    return combined;
}

} // namespace Preprocessing
} // namespace Recognition
} // namespace Vek
