#ifndef VEK_TESTS_ANALYSIS_ARROWS_ARROWFIGURES_H
#define VEK_TESTS_ANALYSIS_ARROWS_ARROWFIGURES_H

// Arrows drawn stroke by stroke with the figure generator, the recognizer's answer for
// them, and the ideal shafts and V shapes the arrow analyzers are handed.

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "geometry/Constants.h"
#include "recognition/analysis/ShapeRecognizerV2.h"
#include "recognition/analysis/arrows/ArrowHead.h"
#include "support/FigureGenerator.h"

namespace Vek {
namespace Recognition {
namespace Testing {

using SmartLines::ArrowAnalyzers::ArrowHead;
using SmartLines::ArrowAnalyzers::ArrowHeadVector;
using Vek::Testing::DrawStyle;
using Vek::Testing::FigureGenerator;
typedef FigureGenerator::BlockArrow BlockArrow;
typedef FigureGenerator::BlockTail BlockTail;

// The point `length` from `origin` in direction `degrees`.
inline PointF polar(const PointF& origin, double degrees, double length)
{
    const double a = toRadians(degrees);
    return PointF(float(origin.x + length * std::cos(a)), float(origin.y + length * std::sin(a)));
}

inline DrawStyle arrowStyle(float rotation, float noise, unsigned seed)
{
    DrawStyle style;
    style.rotation = rotation;
    style.noise = noise;
    style.seed = seed;
    return style;
}

// A line arrow of the given length along +x: tail at −length / 2, tip at +length / 2,
// barbs a fifth of the length long, opening 2 × 26°.
const float BARB_SHARE = 0.2f;
const float HALF_OPENING = 0.45f;

inline PointF arrowTip(float length) { return PointF(length / 2, 0); }
inline PointF arrowTail(float length) { return PointF(-length / 2, 0); }

inline VectorPointFVectors lineArrowStrokes(FigureGenerator& g, float length)
{
    return {g.stroke(arrowTail(length), arrowTip(length)),
            g.headV(arrowTip(length), PI_F, BARB_SHARE * length, HALF_OPENING)};
}

inline VectorPointFVectors doubleArrowStrokes(FigureGenerator& g, float length)
{
    return {g.stroke(arrowTail(length), arrowTip(length)),
            g.headV(arrowTip(length), PI_F, BARB_SHARE * length, HALF_OPENING),
            g.headV(arrowTail(length), 0.0f, BARB_SHARE * length, HALF_OPENING)};
}

// The shaft turns into the first barb; the second barb is a stroke of its own.
inline VectorPointFVectors shaftIntoHeadStrokes(FigureGenerator& g, float length)
{
    const PointF tip = arrowTip(length);
    return {g.shaftIntoBarb(arrowTail(length), tip, BARB_SHARE * length, HALF_OPENING),
            g.stroke(FigureGenerator::barbEnd(tip, PI_F - HALF_OPENING, BARB_SHARE * length), tip)};
}

inline VectorPointFVectors blockArrowStrokes(FigureGenerator& g, const BlockArrow& a)
{
    VectorPointFVectors strokes{g.blockSide(a, 1), g.blockSide(a, -1), g.blockHead(a)};
    if (a.tail != BlockTail::Open)
        strokes.push_back(g.blockTail(a));
    return strokes;
}

inline BlockArrow blockArrow(float length, float body, float headWidth, float headLength, BlockTail tail = BlockTail::Open,
                             float tailDepth = 0)
{
    BlockArrow a;
    a.length = length;
    a.bodyWidth = body;
    a.headWidth = headWidth;
    a.headLength = headLength;
    a.tail = tail;
    a.tailDepth = tailDepth;
    return a;
}

inline RecognitionResultVector recognizeStrokes(const VectorPointFVectors& strokes, const RecognitionContext& context)
{
    ShapeRecognizerV2 recognizer;
    return recognizer.recognize(strokes, context);
}

// The best candidate of the figure that uses every stroke (Unknown when there is none).
inline ShapeInfo bestOfAll(const VectorPointFVectors& strokes, const RecognitionContext& context)
{
    for (const RecognitionResult& r : recognizeStrokes(strokes, context)) {
        if (r.getIndexesOfGestures().size() == strokes.size() && !r.getShapeInfos().empty())
            return r.getShapeInfos().front();
    }
    return ShapeInfo();
}

// The candidate of this type for the figure of all the strokes; invalid when there is none.
// The outline the strokes close is graded as a polygon as well, so the composite
// analysis's candidate need not be the best one.
inline ShapeInfo candidateOfAll(const VectorPointFVectors& strokes, const RecognitionContext& context, ShapeType type)
{
    for (const RecognitionResult& r : recognizeStrokes(strokes, context)) {
        if (r.getIndexesOfGestures().size() != strokes.size())
            continue;
        for (const ShapeInfo& info : r.getShapeInfos()) {
            if (info.getShapeType() == type)
                return info;
        }
    }
    return ShapeInfo();
}

// Does any figure have a candidate of this type?
inline bool anyCandidate(const RecognitionResultVector& results, ShapeType type)
{
    for (const RecognitionResult& r : results) {
        for (const ShapeInfo& info : r.getShapeInfos()) {
            if (info.getShapeType() == type)
                return true;
        }
    }
    return false;
}

// The stroke indexes of the first figure whose best candidate is an Arrow; empty when
// there is none.
inline std::set<size_t> strokesOfTheArrow(const RecognitionResultVector& results)
{
    for (const RecognitionResult& r : results) {
        if (!r.getShapeInfos().empty() && r.getShapeInfos().front().getShapeType() == Arrow)
            return std::set<size_t>(r.getIndexesOfGestures().begin(), r.getIndexesOfGestures().end());
    }
    return std::set<size_t>();
}

} // namespace Testing
} // namespace Recognition
} // namespace Vek

#endif
