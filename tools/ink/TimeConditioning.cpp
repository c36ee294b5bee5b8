/*
 * Rewrites the time stamps of drawing points whose stamps do not advance. conditionTimes flattens
 * all strokes into a list of point pointers in drawing order and measures the steps between
 * advancing stamps. It then either re-times runs in place through those pointers or rebuilds the
 * strokes without the still points. The pointers stay valid only because retime changes values and
 * never the stroke vectors; dropStill works on the drawing directly.
 */
#include "ink/TimeConditioning.h"

#include <algorithm>

namespace Vek {
namespace Tools {

namespace {

// The pointers point into the stroke vectors, so those vectors must not grow or be replaced while
// the list is in use.
std::vector<InkPoint*> pointsInOrder(InkDrawing& drawing)
{
    std::vector<InkPoint*> points;
    for (InkStroke& stroke : drawing.strokes)
        for (InkPoint& p : stroke)
            points.push_back(&p);
    return points;
}

// Steps between consecutive advancing stamps (a point advances when its stamp exceeds
// the last advancing one).
std::vector<double> advancingSteps(const std::vector<InkPoint*>& points)
{
    // Stamps 0, 10, 10, 20, 5 give steps 10 and 10. The lower 5 does not reset `last`.
    std::vector<double> steps;
    if (points.empty())
        return steps;
    double last = points.front()->t;
    for (const InkPoint* p : points)
        if (p->t > last) {
            steps.push_back(p->t - last);
            last = p->t;
        }
    return steps;
}

// Takes a copy. For an even count it picks the upper middle value: {10, 20, 30, 40} gives 30. The
// caller makes sure the list is non-empty.
double median(std::vector<double> values)
{
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2), values.end());
    return values[values.size() / 2];
}

// Spreads each run that does not advance evenly between the stamp before it and the next
// advancing stamp (or one typical step after it, at the end).
void retime(const std::vector<InkPoint*>& points, double typicalStep)
{
    // Example: stamps 0, 10, 10, 10, 20 have the run 10, 10 after anchor 10 and before next 20.
    // The step is 10/3, so the run becomes 13.33 and 16.67. For a run at the end, 0, 10, 10, 10
    // with typical step 10 gives next 30 and step 10, so the run becomes 20 and 30.
    size_t i = 1;
    while (i < points.size()) {
        const double anchor = points[i - 1]->t;
        if (points[i]->t > anchor) {
            ++i;
            continue;
        }
        size_t end = i;
        while (end < points.size() && points[end]->t <= anchor)
            ++end;
        const double next = end < points.size() ? points[end]->t : anchor + typicalStep * static_cast<double>(end - i);
        const double step = (next - anchor) / static_cast<double>(end - i + (end < points.size() ? 1 : 0));
        for (size_t k = i; k < end; ++k)
            points[k]->t = anchor + step * static_cast<double>(k - i + 1);
        i = end;
    }
}

// `last` carries across strokes, so a stroke whose early stamps are at or before the previous
// stroke's last kept stamp loses those points. Strokes emptied this way are dropped, while strokes
// that were empty from the start are kept.
void dropStill(InkDrawing& drawing)
{
    bool first = true;
    double last = 0;
    std::vector<InkStroke> kept;
    for (const InkStroke& stroke : drawing.strokes) {
        InkStroke out;
        for (const InkPoint& p : stroke)
            if (first || p.t > last) {
                out.push_back(p);
                last = p.t;
                first = false;
            }
        if (!out.empty() || stroke.empty())
            kept.push_back(std::move(out));
    }
    drawing.strokes = std::move(kept);
}

} // namespace

void conditionTimes(InkDrawing& drawing, TimeConditioning conditioning)
{
    // Drawings whose columns rank below ColumnsTime have no time channel to condition.
    if (conditioning == TimeConditioning::None || drawing.columns < ColumnsTime)
        return;
    const std::vector<InkPoint*> points = pointsInOrder(drawing);
    const std::vector<double> steps = advancingSteps(points);
    // One step fewer than the number of points means every point after the first advanced.
    if (steps.empty() || steps.size() + 1 == points.size())
        return;  // no rate to condition with, or nothing to condition
    if (conditioning == TimeConditioning::Retime)
        retime(points, median(steps));
    else
        dropStill(drawing);
}

bool parseTimeConditioning(const std::string& name, TimeConditioning& conditioning)
{
    // Parsing goes through timeConditioningName, so the accepted names always match the printed
    // ones.
    for (TimeConditioning c : {TimeConditioning::None, TimeConditioning::Retime, TimeConditioning::Drop})
        if (name == timeConditioningName(c)) {
            conditioning = c;
            return true;
        }
    return false;
}

const char* timeConditioningName(TimeConditioning conditioning)
{
    switch (conditioning) {
    case TimeConditioning::Retime:
        return "retime";
    case TimeConditioning::Drop:
        return "drop";
    case TimeConditioning::None:
        break;
    }
    // Also the result for any value outside the three enumerators.
    return "none";
}

} // namespace Tools
} // namespace Vek
