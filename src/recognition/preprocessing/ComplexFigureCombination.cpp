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

// The results split into components (each with its first coded candidate) and the
// results without one, which pass through untouched; prefix sums of the codes give any
// window's combination key.
struct Components {
    std::vector<Component> list;
    std::vector<CombinationKey> prefix;
    std::vector<const RecognitionResult*> untouched;

    CombinationKey keyOf(size_t first, size_t last) const { return prefix[last] - (first == 0 ? 0 : prefix[first - 1]); }
};

Components componentsOf(const std::vector<RecognitionResult>& results)
{
    Components c;
    for (const RecognitionResult& r : results) {
        const ShapeInfoVector& infos = r.getShapeInfos();
        const auto coded = std::find_if(infos.begin(), infos.end(), [](const ShapeInfo& info) {
            return shapeTypeCode(info.getShapeType()) != 0;
        });
        if (coded == infos.end()) {
            c.untouched.push_back(&r);
            continue;
        }
        c.list.push_back(Component{*coded, &r});
        c.prefix.push_back((c.prefix.empty() ? 0 : c.prefix.back()) + shapeTypeCode(coded->getShapeType()));
    }
    return c;
}

// Collects the strokes of the components first … last into one result with `shapes`,
// marking them used.
RecognitionResult combinedResult(const Components& c, const AcceptedWindow& w, std::vector<bool>& marked)
{
    SizeTVector strokes;
    for (size_t k = w.start; k < w.end; ++k) {
        marked[k] = true;
        const SizeTVector& own = c.list[k].result->getIndexesOfGestures();
        strokes.insert(strokes.end(), own.begin(), own.end());
    }
    return RecognitionResult(w.shapes, strokes);
}

std::vector<AcceptedWindow> acceptedWindows(const ComplexAnalyzerRegistry& registry, const Components& c)
{
    const RecognitionContext& context = registry.context();
    // For each last component, the widest window ending there whose key has analyzers
    // and whose first available answer wins.
    std::vector<AcceptedWindow> accepted;
    for (size_t i = 0; i < c.list.size(); ++i) {
        for (size_t j = 0; j < i; ++j) {
            const ComplexAnalyzerList analyzers = registry.find(c.keyOf(j, i));
            if (analyzers.empty())
                continue;
            ShapeInfoVector window;
            for (size_t k = j; k <= i; ++k)
                window.push_back(c.list[k].candidate);
            bool won = false;
            for (const ShapeAnalysis::ComplexShapeInfoAnalyzerPtr& analyzer : analyzers) {
                analyzer->setPPI(context.getPPI());
                ShapeInfoVector shapes = analyzer->analyze(window);
                if (!shapes.empty() && context.isShapeAvailable(shapes.front().getShapeType())) {
                    accepted.push_back(AcceptedWindow{j, i + 1, shapes});
                    won = true;
                    break;
                }
            }
            if (won)
                break;
        }
    }
    return accepted;
}

} // namespace

RecognitionResultsPtr ComplexAnalyzerRegistry::combine(const RecognitionResultsPtr& results) const
{
    if (!results || results->size() < 2)
        return results;

    std::stable_sort(results->begin(), results->end(), [](const RecognitionResult& a, const RecognitionResult& b) {
        return firstStrokeIndex(a) < firstStrokeIndex(b);
    });
    const Components components = componentsOf(*results);
    if (components.list.size() < 2)
        return results;
    std::vector<AcceptedWindow> accepted = acceptedWindows(*this, components);
    if (accepted.empty())
        return results;

    // Widest windows first; a window overlapping one already taken is dropped.
    std::stable_sort(accepted.begin(), accepted.end(), [](const AcceptedWindow& a, const AcceptedWindow& b) {
        return a.end - a.start > b.end - b.start;
    });
    auto combined = std::make_shared<std::vector<RecognitionResult>>();
    std::vector<bool> marked(components.list.size(), false);
    for (const AcceptedWindow& w : accepted) {
        bool free = true;
        for (size_t k = w.start; k < w.end; ++k)
            free = free && !marked[k];
        if (free)
            combined->push_back(combinedResult(components, w, marked));
    }
    // Then the components left alone and the results that had none.
    for (size_t k = 0; k < components.list.size(); ++k) {
        if (!marked[k])
            combined->push_back(*components.list[k].result);
    }
    for (const RecognitionResult* r : components.untouched)
        combined->push_back(*r);
    return combined;
}

} // namespace Preprocessing
} // namespace Recognition
} // namespace Vek
