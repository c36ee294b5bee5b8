/*
 * Runs the registered shape analyzers over successive versions of a figure's parts. It skips
 * versions it has already seen and merges all hits into one item. Analyzers live in a per-type map
 * and are listed as weak pointers in closed and open lists. Erasing a type from the map after a
 * hit, by exclusion or as a first-version-only type, makes its analyzer's lock fail if no other
 * owner remains. The exclusion table is shared until addExclusion first copies it.
 */
#include "recognition/analysis/RootAnalyzer.h"

namespace Vek {
namespace Recognition {

using RecognitionAlgorithms::Primitive;
using RecognitionAlgorithms::PrimitiveVector;

namespace {

bool samePrimitive(const Primitive& a, const Primitive& b)
{
    // Versions are equal only when every primitive has the same index span, the same line/arc
    // presence and fuzzily equal defining points.
    if (a.first != b.first || a.last != b.last)
        return false;
    if (a.hasLine() != b.hasLine() || a.hasArc() != b.hasArc())
        return false;
    if (a.hasLine() &&
        !(a.fittedLine.getStartPoint().compare(b.fittedLine.getStartPoint()) &&
          a.fittedLine.getEndPoint().compare(b.fittedLine.getEndPoint())))
        return false;
    if (a.hasArc() &&
        !(a.arc.getStartPoint().compare(b.arc.getStartPoint()) && a.arc.getMiddlePoint().compare(b.arc.getMiddlePoint()) &&
          a.arc.getEndPoint().compare(b.arc.getEndPoint())))
        return false;
    return true;
}

bool samePrimitives(const PrimitiveVector& a, const PrimitiveVector& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (!samePrimitive(a[i], b[i]))
            return false;
    }
    return true;
}

// The whole-stroke curve analyzers: they only judge the first version of an entry's parts.
const ShapeType FIRST_VERSION_ONLY[] = {OvalCallout, OvalCallout_Fusion, Ellipse, Circle, Heart, Pie};

} // namespace

RootAnalyzer::RootAnalyzer(const RecognitionContext& context) : RootAnalyzer(context, true) {}

RootAnalyzer::RootAnalyzer(const RecognitionContext& context, bool withProductAnalyzers)
    : m_context(context), m_exclusions(&productExclusions())
{
    if (withProductAnalyzers)
        registerProductAnalyzers();
}

void RootAnalyzer::registerAnalyzer(const AnalyzerPtr& analyzer, ShapeType key, bool inClosedList, bool inOpenList)
{
    // The lists always get the analyzer, but only the map owns it. An analyzer whose type the
    // context does not recognize is held by the caller alone.
    if (m_context.shouldRecognize(key))
        m_analyzers[key] = analyzer;
    if (inClosedList)
        m_closedList.push_back(analyzer);
    if (inOpenList)
        m_openList.push_back(analyzer);
}

void RootAnalyzer::addExclusion(ShapeType a, ShapeType b, bool symmetric)
{
    // Copy-on-write: the shared product table is copied once, then only this analyzer's copy is
    // changed.
    if (!m_ownExclusions) {
        m_ownExclusions.reset(new ExclusionTable(*m_exclusions));
        m_exclusions = m_ownExclusions.get();
    }
    addExclusion(*m_ownExclusions, a, b, symmetric);
}

void RootAnalyzer::addExclusion(ExclusionTable& table, ShapeType a, ShapeType b, bool symmetric)
{
    table.insert(std::make_pair(a, b));
    if (symmetric)
        table.insert(std::make_pair(b, a));
}

void RootAnalyzer::disableType(ShapeType type)
{
    m_analyzers.erase(type);
    // Disabling a type also removes every type listed against it in the exclusion table.
    const auto range = m_exclusions->equal_range(type);
    for (auto it = range.first; it != range.second; ++it)
        m_analyzers.erase(it->second);
}

bool RootAnalyzer::seenBefore(const ShapePartsInfo& parts) const
{
    for (const ShapePartsInfo& earlier : m_history) {
        // Closed and open parts with the same primitives count as different versions.
        if (earlier.isClosed() == parts.isClosed() && samePrimitives(earlier.getPrimitives(), parts.getPrimitives()))
            return true;
    }
    return false;
}

RecognitionItemPtr RootAnalyzer::analyze(const ShapePartsInfo& parts)
{
    if (seenBefore(parts))
        return RecognitionItemPtr();
    // History only grows, so each call compares against every earlier version.
    m_history.push_back(parts);

    RecognitionItemPtr result;
    // A copy: a hit may disable analyzers, but the list itself never changes here.
    const std::vector<std::weak_ptr<IAnalyzer>> list = parts.isClosed() ? m_closedList : m_openList;
    for (const std::weak_ptr<IAnalyzer>& weak : list) {
        // Locking fails once the analyzer's map entry was erased by an earlier hit in this call or
        // a previous one, if nothing else owns it.
        const AnalyzerPtr analyzer = weak.lock();
        if (!analyzer)
            continue;
        const RecognitionItemPtr item = analyzer->analyze(parts, m_context);
        if (!item)
            continue;
        // Every type an analyzer reports disables itself and its exclusions for the following
        // analyzers and for later versions.
        for (const ShapeInfo& info : item->shapeInfos)
            disableType(info.getShapeType());
        if (result)
            result->append(*item);
        else
            result = std::make_shared<RecognitionItem>(*item);
    }

    // Erased after the first version that gets past seenBefore, whether or not anything was
    // recognized.
    for (ShapeType t : FIRST_VERSION_ONLY)
        m_analyzers.erase(t);
    return result;
}

} // namespace Recognition
} // namespace Vek
