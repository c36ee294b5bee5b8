/*
 * Maps a corner count to an analyzer that holds the per-shape analyzers for that count and runs
 * them all on one shape context. A static registry stores one factory per count, so each call to
 * makeVertexCountAnalyzer builds a fresh analyzer whose constructor fills its list. run asks every
 * per-shape analyzer in list order and keeps each valid, typed result the recognition context
 * wants. One figure can therefore yield several candidate shapes at once.
 */
#include "recognition/analysis/sshape/VertexCountAnalyzer.h"

#include <map>

#include "recognition/analysis/sshape/BlockArrowVertexAnalyzers.h"
#include "recognition/analysis/sshape/ChevronAnalyzers.h"
#include "recognition/analysis/sshape/CrossAnalyzer.h"
#include "recognition/analysis/sshape/HexagonAnalyzers.h"
#include "recognition/analysis/sshape/PentagonAnalyzers.h"
#include "recognition/analysis/sshape/QuadrilateralAnalyzers.h"
#include "recognition/analysis/sshape/RectCalloutAnalyzers.h"
#include "recognition/analysis/sshape/StarAnalyzers.h"
#include "recognition/analysis/sshape/TriangleAnalyzers.h"

namespace Vek {
namespace Recognition {
namespace SShape {

namespace {

// These are plain function pointers, so each registry entry is a factory with no captured state.
typedef VertexCountAnalyzerPtr (*VertexCountMaker)();

template <typename T>
VertexCountAnalyzerPtr makeAnalyzer()
{
    return std::make_shared<T>();
}

// Built once, on first use from any thread (a function-local static).
const std::map<size_t, VertexCountMaker>& vertexCountRegistry()
{
    // Counts 9 and 11 (and any above 12) have no entry, so figures with those corner counts get an
    // empty analyzer pointer and are not recognized here.
    static const std::map<size_t, VertexCountMaker> registry = {
        {3, &makeAnalyzer<ThreeVertexAnalyzer>},  {4, &makeAnalyzer<FourVertexAnalyzer>},
        {5, &makeAnalyzer<FiveVertexAnalyzer>},   {6, &makeAnalyzer<SixVertexAnalyzer>},
        {7, &makeAnalyzer<SevenVertexAnalyzer>},  {8, &makeAnalyzer<EightVertexAnalyzer>},
        {10, &makeAnalyzer<TenVertexAnalyzer>},   {12, &makeAnalyzer<TwelveVertexAnalyzer>},
    };
    return registry;
}

} // namespace

RecognitionItemPtr Analyzer::run(SShapeContext& context, const RecognitionContext& recognition) const
{
    // The context's type is reset before any candidate is evaluated, so each run starts from
    // Unknown.
    context.setType(Unknown);
    ShapeInfoVector found;
    for (const SingleVertexAnalyzerPtr& analyzer : analyzers) {
        const ShapeInfo info = evaluateCandidate(*analyzer, context);
        // A candidate counts only when it is valid, has a type other than Unknown, and is wanted
        // by the context. All such candidates are kept, not just the first.
        if (info.isValid() && info.getShapeType() != Unknown && recognition.shouldRecognize(info.getShapeType()))
            found.push_back(info);
    }
    if (found.empty())
        return RecognitionItemPtr();
    return std::make_shared<RecognitionItem>(found);
}

ThreeVertexAnalyzer::ThreeVertexAnalyzer() { analyzers = makeTriangleAnalyzers(); }

FourVertexAnalyzer::FourVertexAnalyzer() { analyzers = makeQuadrilateralAnalyzers(); }

FiveVertexAnalyzer::FiveVertexAnalyzer()
{
    // List order sets the order of the item's shape infos: pentagram first, then flag, pentagon
    // and the five-corner chevron.
    analyzers = {makePentagonStarAnalyzer(), makeFlagAnalyzer(), makePentagonAnalyzer(), makeChevronAnalyzer(5)};
}

SixVertexAnalyzer::SixVertexAnalyzer()
{
    analyzers = {makeHalfPlusAnalyzer(), makeChevronAnalyzer(6), makeEquilateralHexagonAnalyzer(),
                 makeRectangularCalloutAnalyzer(6)};
}

SevenVertexAnalyzer::SevenVertexAnalyzer()
{
    analyzers = {makeOneSidedArrowAnalyzer(), makeRectangularCalloutAnalyzer(7)};
}

EightVertexAnalyzer::EightVertexAnalyzer() { analyzers = {makeEightStarAnalyzer(), makeNotchArrowAnalyzer()}; }

TenVertexAnalyzer::TenVertexAnalyzer() { analyzers = {makeEquilateralStarAnalyzer(), makeTwoSidedArrowAnalyzer()}; }

TwelveVertexAnalyzer::TwelveVertexAnalyzer() { analyzers = {makeCrossAnalyzer()}; }

VertexCountAnalyzerPtr makeVertexCountAnalyzer(size_t vertexCount)
{
    const auto& registry = vertexCountRegistry();
    const auto it = registry.find(vertexCount);
    if (it == registry.end())
        return VertexCountAnalyzerPtr();
    // Calls the stored factory, so each lookup returns a new analyzer rather than a shared one.
    return it->second();
}

} // namespace SShape
} // namespace Recognition
} // namespace Vek
