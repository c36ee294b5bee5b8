#ifndef VEK_RECOGNITION_ANALYSIS_CALLOUT_RECTCALLOUTANALYZER_H
#define VEK_RECOGNITION_ANALYSIS_CALLOUT_RECTCALLOUTANALYZER_H

#include "recognition/analysis/linefamily/AnalyzerBase.h"

namespace Vek {
namespace Recognition {
namespace SmartLines {

// A rectangular speech bubble drawn in one open stroke: a box of four corners and a
// V-shaped tail leaving it near one of its corners. The box is squared up as the
// rectangle analyzer does, and the pair is judged by the complex rectangular callout
// rule, then graded against the drawing by polyline similarity.
class RectCalloutAnalyzer : public AnalyzerBase {
public:
    RectCalloutAnalyzer();
    ~RectCalloutAnalyzer() override;

    // A RectCallout candidate, or empty.
    RecognitionItemPtr analyze(const ShapePartsInfo& parts, const RecognitionContext& context) override;

    // The callout body test on corners R0..R3 (the first four of `r`): every corner within
    // about 18.5° of a right angle (|cos| ≤ 0.318), opposite sides within 0.6 of each
    // other, and, for each that is a valid point, A within 0.3 × |R3 − R0| of R3 and B
    // within that of R0. False with fewer than four corners.
    static bool isCalloutBox(const PointFVector& r, const PointF& a, const PointF& b);

    // Splits the corners of the stroke into the box (four corners) and the tail (base end,
    // tip, base end). Six corners: box first with the tail after it, or the tail first;
    // seven or more: the first window of seven consecutive corners holding a box and a
    // three-corner tail, and, beyond seven corners, at most a third of the outline's
    // length outside that window. False when no split is found.
    static bool splitBoxAndTail(const PointFVector& corners, PointFVector& box, PointFVector& tail);
};

} // namespace SmartLines
} // namespace Recognition
} // namespace Vek

#endif
