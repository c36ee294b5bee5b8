/*
 * Recognizes connectors in a batch of strokes. recognize trims closing loops, and
 * recognizePrepared runs findConnectors, then filterConnectors. findConnectors first tries the
 * whole batch as one connector; failing that, it classifies stroke by stroke, sorts the results by
 * begin–end distance and separates arrow heads. filterConnectors drops refused results and adds an
 * empty result for each stroke no kept result uses.
 */
#include "beautifier/ConnectorRecognizer.h"

#include <algorithm>

#include "beautifier/ArrowHeadSeparation.h"
#include "beautifier/ConnectorClassifier.h"
#include "beautifier/ConnectorEnds.h"
#include "beautifier/ConnectorParts.h"
#include "beautifier/StrokeConnector.h"
#include "recognition/algorithms/ClosingLoopTrim.h"

namespace Vek {
namespace Recognition {

namespace {

// Closing loops longer than this share of the stroke are trimmed, as for shapes.
const float CLOSING_LOOP_RATIO = 0.9f;
// What the product does not report: curved connectors, and closed heads.
const int REFUSED_CONNECTOR_TYPES[] = {ConnectorInfo::CONNECTOR_CURVED};
const int REFUSED_POINT_TYPES[] = {ConnectorInfo::END_CLOSED_ARROW};

template <size_t N>
bool isListed(const int (&list)[N], int value)
{
    return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

// Type 0 counts as refused, so an empty result never passes through filterConnectors; its strokes
// get fresh empty results at the end instead.
bool isRefused(const ConnectorInfo& c)
{
    return c.getConnectorType() == ConnectorInfo::CONNECTOR_NONE ||
           isListed(REFUSED_CONNECTOR_TYPES, c.getConnectorType()) || isListed(REFUSED_POINT_TYPES, c.getBeginPointType()) ||
           isListed(REFUSED_POINT_TYPES, c.getEndPointType());
}

bool isFound(const ConnectorInfo& c) { return c.getConnectorType() != ConnectorInfo::CONNECTOR_NONE; }

// The whole batch as one connector (small pieces near it allowed), using every stroke
// that has parts; type 0 when it is not one.
ConnectorRecognitionResultVector wholeBatch(const Connectors::ShapePartsInfoVector& parts, float ppi)
{
    // Joining lets pieces drawn as separate strokes form one chain. Duplicates are removed per
    // joined list, before concatenation, so the wrap-around pair stays inside one list.
    Connectors::ShapePartsInfoVector joined = Connectors::joinConnectorParts(parts, ppi);
    for (Connectors::ShapePartsInfo& j : joined)
        Connectors::removeDuplicateSegments(j);
    // With retry set, leftovers must be small pieces near the main connector; otherwise the whole
    // batch is not one connector.
    const ConnectorInfo info = Connectors::classifyConnector(Connectors::concatenateParts(joined), true);
    if (!isFound(info))
        return ConnectorRecognitionResultVector();
    // The result claims the strokes of the unjoined parts, sorted; strokes that segmented into
    // nothing are not listed.
    SizeTVector strokes;
    for (const Connectors::ShapePartsInfo& p : parts)
        strokes.insert(strokes.end(), p.getStrokeIndexes().begin(), p.getStrokeIndexes().end());
    std::sort(strokes.begin(), strokes.end());
    return ConnectorRecognitionResultVector(1, ConnectorRecognitionResult(info, strokes));
}

// One connector per stroke that holds one: with heads around it, else classified plainly.
ConnectorRecognitionResultVector strokeByStroke(const Connectors::ShapePartsInfoVector& parts)
{
    ConnectorRecognitionResultVector results;
    for (const Connectors::ShapePartsInfo& p : parts) {
        Connectors::ShapePartsInfo list(p);
        Connectors::removeDuplicateSegments(list);
        // The stroke connector search comes first, and plain classification without retry is the
        // fallback.
        ConnectorInfo info = Connectors::findStrokeConnector(list);
        if (!isFound(info))
            info = Connectors::classifyConnector(list, false);
        if (isFound(info))
            results.push_back(ConnectorRecognitionResult(info, list.getStrokeIndexes()));
    }
    return results;
}

} // namespace

namespace Connectors {

ConnectorRecognitionResultVector findConnectors(const VectorPointFVectors& strokes, float ppi)
{
    const ShapePartsInfoVector parts = segmentConnectorStrokes(strokes, ppi);
    if (parts.empty())
        return ConnectorRecognitionResultVector();
    const ConnectorRecognitionResultVector whole = wholeBatch(parts, ppi);
    // A whole-batch connector skips the per-stroke pass, the sort and the head separation.
    if (!whole.empty())
        return whole;
    ConnectorRecognitionResultVector results = strokeByStroke(parts);
    // Ascending begin–end distance, with ties kept in stroke order, so separateArrowHeads sees the
    // shortest connectors first.
    std::stable_sort(results.begin(), results.end(),
                     [](const ConnectorRecognitionResult& a, const ConnectorRecognitionResult& b) {
                         return beginEndDistance(a.getConnectorInfo()) < beginEndDistance(b.getConnectorInfo());
                     });
    separateArrowHeads(results);
    return results;
}

ConnectorRecognitionResultVector filterConnectors(const ConnectorRecognitionResultVector& found, size_t strokeCount)
{
    ConnectorRecognitionResultVector results;
    // Stroke indexes at or above strokeCount are ignored.
    std::vector<bool> used(strokeCount, false);
    for (const ConnectorRecognitionResult& r : found) {
        if (isRefused(r.getConnectorInfo()))
            continue;
        results.push_back(r);
        for (size_t s : r.getIndexesOfGestures()) {
            if (s < strokeCount)
                used[s] = true;
        }
    }
    // With three strokes and one kept connector using strokes 0 and 2, the output is that
    // connector, then an empty result holding stroke 1.
    for (size_t s = 0; s < strokeCount; ++s) {
        if (!used[s])
            results.push_back(ConnectorRecognitionResult(ConnectorInfo(), SizeTVector(1, s)));
    }
    return results;
}

} // namespace Connectors

ConnectorRecognitionResultVector ConnectorRecognizer::recognize(const VectorPointFVectors& strokes, float ppi) const
{
    VectorPointFVectors prepared;
    prepared.reserve(strokes.size());
    for (const PointFVector& s : strokes)
        prepared.push_back(RecognitionAlgorithms::trimClosingLoop(s, CLOSING_LOOP_RATIO));
    return recognizePrepared(prepared, ppi);
}

ConnectorRecognitionResultVector ConnectorRecognizer::recognizePrepared(const VectorPointFVectors& strokes, float ppi)
{
    if (strokes.empty())
        return ConnectorRecognitionResultVector();
    return Connectors::filterConnectors(Connectors::findConnectors(strokes, ppi), strokes.size());
}

} // namespace Recognition
} // namespace Vek
