/*
 * Builds hand-made ShapePartsInfo inputs and scripted analyzers for the analysis tests.
 * PartsBuilder keeps one shared point list. Each lineTo or arcAround appends points and one
 * primitive whose indexes run from the previous last point to the new last point, so consecutive
 * primitives share an endpoint. build copies the points and primitives into a ShapePartsInfo.
 * ScriptedAnalyzer and WindowAnalyzer stand in for real single-stroke and composite analyzers:
 * they record each input they receive in public fields and answer with fixed candidates, so tests
 * can check what the code under test forwarded to them.
 */
#ifndef VEK_TESTS_ANALYSIS_PARTSFIXTURES_H
#define VEK_TESTS_ANALYSIS_PARTSFIXTURES_H

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "recognition/algorithms/ShapePartsInfo.h"
#include "recognition/analysis/IAnalyzer.h"
#include "recognition/analysis/ICompositeAnalyzer.h"

namespace Vek {
namespace Recognition {
namespace Testing {

using RecognitionAlgorithms::EllipticArcData;
using RecognitionAlgorithms::EllipticConic;
using RecognitionAlgorithms::Primitive;
using RecognitionAlgorithms::PrimitiveVector;

// Hand-made parts: straight lines and circular arcs drawn on from the last point.
class PartsBuilder {
public:
    // The start point becomes index 0 and has no primitive until the first segment is drawn, so
    // building right away gives parts with one point and no primitives.
    explicit PartsBuilder(const PointF& start) { m_points.push_back(start); }

    PartsBuilder& lineTo(float x, float y)
    {
        // first is the index of the current last point, and the new line runs from it to the point
        // pushed next; after the start alone, first is 0 and the line spans indexes 0 to 1.
        const size_t first = m_points.size() - 1;
        m_points.push_back(PointF(x, y));
        m_primitives.push_back(Primitive::makeLine(first, first + 1, m_points, LineF(m_points[first], m_points.back())));
        return *this;
    }

    // An arc about (cx, cy) through `sweep` radians from the last point.
    PartsBuilder& arcAround(float cx, float cy, double sweep, int samples = 8)
    {
        // The arc's indexes span from first to the last sample, so with the default 8 samples it
        // covers 9 points and the next segment starts at its end.
        const size_t first = m_points.size() - 1;
        const PointF from = m_points.back();
        // The radius and start angle are taken from the last point, so the arc always begins
        // exactly there; from (10, 0) around (0, 0), r is 10 and start is 0.
        const double r = std::hypot(double(from.x) - cx, double(from.y) - cy);
        const double start = std::atan2(double(from.y) - cy, double(from.x) - cx);
        // k starts at 1 because the start point is already stored; a sweep of pi/2 with 8 samples
        // steps by pi/16 and ends at angle start + sweep.
        for (int k = 1; k <= samples; ++k) {
            const double a = start + sweep * k / samples;
            m_points.push_back(PointF(float(cx + r * std::cos(a)), float(cy + r * std::sin(a))));
        }
        // The primitive carries a circle conic with the same centre, radius, start angle and
        // sweep, so its data matches the sampled points up to float rounding.
        const EllipticArcData arc(EllipticConic::circle(cx, cy, r), start, sweep);
        m_primitives.push_back(Primitive::makeArc(first, m_points.size() - 1, m_points, arc));
        return *this;
    }

    // closed is only passed on as a flag: the builder adds no closing segment of its own.
    ShapePartsInfo build(bool closed = false, size_t strokeIndex = 0) const
    {
        return ShapePartsInfo(m_primitives, m_points, strokeIndex, closed);
    }

private:
    PointFVector m_points;
    PrimitiveVector m_primitives;
};

// An open polyline through the points (one line primitive per side).
inline ShapePartsInfo polylineParts(const PointFVector& corners, bool closed = false, size_t strokeIndex = 0)
{
    // front() needs at least one corner; a single corner gives one point and no primitives.
    PartsBuilder b(corners.front());
    for (size_t i = 1; i < corners.size(); ++i)
        b.lineTo(corners[i].x, corners[i].y);
    return b.build(closed, strokeIndex);
}

// Answers with fixed candidates when `accepts` holds (always without one), and
// records what it was shown.
class ScriptedAnalyzer : public IAnalyzer {
public:
    ScriptedAnalyzer(const std::vector<std::pair<ShapeType, float>>& answer,
                     std::function<bool(const ShapePartsInfo&)> accepts = nullptr)
        : m_answer(answer), m_accepts(accepts)
    {
    }

    // The parts are recorded in seen before the filter runs, so rejected parts are counted too; a
    // rejection returns a null item.
    RecognitionItemPtr analyze(const ShapePartsInfo& parts, const RecognitionContext&) override
    {
        seen.push_back(parts);
        if (m_accepts && !m_accepts(parts))
            return RecognitionItemPtr();
        // Each candidate takes the shown parts' points as its recognized points; an empty answer
        // gives a non-null item with no candidates.
        auto item = std::make_shared<RecognitionItem>();
        for (const auto& a : m_answer)
            item->shapeInfos.push_back(ShapeInfo(a.first, parts.getPoints(), a.second));
        return item;
    }

    // Public so tests can read, in call order, every parts set passed in.
    std::vector<ShapePartsInfo> seen;

private:
    std::vector<std::pair<ShapeType, float>> m_answer;
    std::function<bool(const ShapePartsInfo&)> m_accepts;
};

// A composite analyzer that records the windows it was shown and answers for
// windows of the given width.
class WindowAnalyzer : public ICompositeAnalyzer {
public:
    WindowAnalyzer(size_t answerWidth, ShapeType type) : m_width(answerWidth), m_type(type) {}

    RecognitionItemPtr analyze(const std::vector<ShapePartsInfo>& inputs, const RecognitionContext&) override
    {
        // Each window is recorded as the first stroke index of each input, or 99 for an input that
        // has none, before the width check, so windows that fail are recorded too.
        std::vector<size_t> strokes;
        for (const ShapePartsInfo& p : inputs)
            strokes.push_back(p.getStrokeIndexes().empty() ? 99 : p.getStrokeIndexes().front());
        windows.push_back(strokes);
        if (inputs.size() != m_width)
            return RecognitionItemPtr();
        // A window of the right width gets one candidate of the given type with relevance 0.7 and
        // no points.
        return std::make_shared<RecognitionItem>(ShapeInfoVector(1, ShapeInfo(m_type, PointFVector(), 0.7f)));
    }

    std::vector<std::vector<size_t>> windows;

private:
    size_t m_width;
    ShapeType m_type;
};

} // namespace Testing
} // namespace Recognition
} // namespace Vek

#endif
