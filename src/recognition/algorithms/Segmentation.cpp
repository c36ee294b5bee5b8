/*
 * Turns one stroke into primitives. It checks the coordinates, then finds corner candidates from
 * the angle at each point, and may smooth jitter and find them again. Next it trims short end
 * hooks, merges nearby candidates into corners, and resamples each corner-to-corner section to an
 * even step before handing the result to buildPrimitives. Each step that changes the points either
 * recomputes or renumbers the candidates, so they index the current points. The first and last
 * points remain candidates throughout.
 */
#include "recognition/algorithms/Segmentation.h"

#include <algorithm>
#include <cmath>

#include "geometry/Constants.h"
#include "recognition/algorithms/BasicFunctions.h"
#include "recognition/algorithms/PrimitiveBuilder.h"
#include "recognition/algorithms/Resampling.h"

namespace Vek {
namespace RecognitionAlgorithms {

namespace {

// Angle at p[i] between p[a] and p[b]; π (no corner) when a neighbour coincides with p[i].
double angleAt(const PointFVector& points, size_t i, size_t a, size_t b)
{
    // acos of the cosine of the two edge vectors, running from 0 at a hairpin to π on a straight
    // run.
    return std::acos(vectorCos(points[a] - points[i], points[b] - points[i], -1.0));
}

// Whether the angle whose cosine is c is at most `angle`, cosAngle being cos(angle): the
// cosines decide when they are clearly apart and acos itself near the limit, so the answer
// is always acos's (within [0, π] both run the same way) without its cost on every point.
bool angleAtMost(double c, double angle, double cosAngle)
{
    // Far above the rounding of cos and acos, far below any difference that matters.
    const double COSINE_MARGIN = 1e-9;
    // Outside [0, π] the cosine no longer orders angles, so only acos decides there.
    if (angle >= 0 && angle <= PI) {
        if (c >= cosAngle + COSINE_MARGIN)
            return true;
        if (c <= cosAngle - COSINE_MARGIN)
            return false;
    }
    // Near the limit acos settles the answer; a NaN cosine gives false.
    return std::acos(c) <= angle;
}

// angleAt(points, i, a, b) <= angle (cosAngle = cos(angle)).
bool cornerWithin(const PointFVector& points, size_t i, size_t a, size_t b, double angle, double cosAngle)
{
    return angleAtMost(vectorCos(points[a] - points[i], points[b] - points[i], -1.0), angle, cosAngle);
}

bool usable(const PointFVector& points)
{
    for (const PointF& p : points) {
        // Any NaN, infinite or over-large coordinate rejects the whole stroke, and segment then
        // returns an empty result.
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || std::fabs(p.x) > MAX_SEGMENTATION_COORDINATE ||
            std::fabs(p.y) > MAX_SEGMENTATION_COORDINATE)
            return false;
    }
    return true;
}

} // namespace

EndHookSettings EndHookSettings::forRecognizer(const RectF& bounds, float ppi)
{
    EndHookSettings s;
    // For example, with an effective density of 100 and a 30 × 10 stroke, limit = min(7, 10.5) =
    // 7.
    s.limit = std::min(0.07f * Recognition::thresholdPPI(ppi), 0.35f * std::max(bounds.getWidth(), bounds.getHeight()));
    s.ratio = 0.2f;
    return s;
}

SegmentationOptions SegmentationOptions::forRecognizer(const RectF& bounds, float ppi)
{
    SegmentationOptions o;
    // The effective density is stored here, and the parameters and end-hook settings are derived
    // from it.
    o.ppi = Recognition::thresholdPPI(ppi);
    o.params = SegmentationParams::forStroke(bounds, o.ppi);
    o.endHook = EndHookSettings::forRecognizer(bounds, o.ppi);
    o.smoothJitter = true;
    o.allowArcs = true;
    return o;
}

SizeTVector findCornerCandidates(const PointFVector& points, float cornerAngle)
{
    SizeTVector candidates;
    const size_t n = points.size();
    if (n == 0)
        return candidates;
    // The endpoints are always candidates, so later steps always have a first and a last corner.
    candidates.push_back(0);
    const double angle = cornerAngle;
    const double cosAngle = std::cos(angle);
    // Each point needs two neighbours on each side, so i runs from 2 to n − 3; with n < 5 only the
    // ends are candidates.
    for (size_t i = 2; i + 3 <= n; ++i) {
        if (i + 2 >= n)
            break;
        // Both the wide (±2) and the narrow (±1) angle must be sharp enough.
        if (cornerWithin(points, i, i - 2, i + 2, angle, cosAngle) &&
            cornerWithin(points, i, i - 1, i + 1, angle, cosAngle))
            candidates.push_back(i);
    }
    // A single point gives index 0 once, not twice.
    if (n > 1)
        candidates.push_back(n - 1);
    return candidates;
}

bool smoothJitter(PointFVector& points, const SizeTVector& candidates, float ppi)
{
    const size_t n = points.size();
    if (n < 3 || candidates.empty())
        return false;
    const double count = double(candidates.size());
    // Smoothing runs only for dense candidates: more than one per ten points, with a mean length
    // per candidate under 0.07 × the effective density. For example, 100 points, 15 candidates and
    // length 90 at density 100 give 6 < 7.
    if (!(count / double(n) > 0.1) || !(polylineLength(points) / count < 0.07 * Recognition::thresholdPPI(ppi)))
        return false;
    for (size_t i = 1; i + 1 < n; ++i) {
        // The averaging is in place, so points[i − 1] is already smoothed when used. The 20-unit
        // closeness is in coordinates and is not scaled by density.
        if (points[i].distanceTo(points[i - 1]) < 20.0f || points[i].distanceTo(points[i + 1]) < 20.0f)
            points[i] = (points[i - 1] + points[i] + points[i + 1]) / 3.0f;
    }
    return true;
}

bool removeEndHooks(PointFVector& points, SizeTVector& candidates, const EndHookSettings& settings)
{
    const size_t k = candidates.size();
    if (k < 2)
        return false;
    const CumulativeLengths lengths = cumulativeLengths(points);
    const auto at = [&](size_t c) { return lengths.lengths[candidates[c]]; };
    // The budget d: for candidates spanning 100 units with ratio 0.2 and limit 7, d = min(20, 7) =
    // 7.
    const double d = std::min(double(settings.ratio) * (at(k - 1) - at(0)), double(settings.limit));
    size_t startCut = 0;
    double sum = 0;
    // Whole candidate-to-candidate pieces are absorbed from the start while their running length
    // stays within d.
    while (startCut + 1 < k && sum + (at(startCut + 1) - at(startCut)) <= d) {
        sum += at(startCut + 1) - at(startCut);
        ++startCut;
    }
    size_t endCut = k - 1;
    sum = 0;
    while (endCut > 0 && sum + (at(endCut) - at(endCut - 1)) <= d) {
        sum += at(endCut) - at(endCut - 1);
        --endCut;
    }
    // When no cut is made, or the two cuts meet or cross, the stroke is left untouched.
    if (!(startCut < endCut) || (startCut == 0 && endCut == k - 1))
        return false;
    const size_t from = candidates[startCut], to = candidates[endCut];
    // A cut that still selects the whole stroke changes nothing.
    if (from == 0 && to + 1 == points.size())
        return false;
    // Keeps from … to inclusive; the kept candidates are then shifted by from so they index the
    // trimmed points.
    points = PointFVector(points.begin() + std::ptrdiff_t(from), points.begin() + std::ptrdiff_t(to + 1));
    SizeTVector kept;
    for (size_t c = startCut; c <= endCut; ++c)
        kept.push_back(candidates[c] - from);
    candidates.swap(kept);
    return true;
}

SizeTVector groupCorners(const PointFVector& points, const SizeTVector& candidates, float distance)
{
    const size_t k = candidates.size();
    if (k <= 2)
        return candidates;
    // The angle at a candidate is measured to the candidates two places away (clamped at the
    // ends), not to raw neighbours.
    const auto sharpness = [&](size_t c) {
        const size_t before = c >= 2 ? c - 2 : 0;
        const size_t after = std::min(c + 2, k - 1);
        return angleAt(points, candidates[c], candidates[before], candidates[after]);
    };
    SizeTVector result;
    size_t g = 0;
    while (g < k) {
        size_t end = g + 1;  // the group is g … end − 1
        // A group grows from its first member: a candidate joins while it lies within distance of
        // candidates[g], not of the previous member.
        while (end < k && points[candidates[end]].distanceTo(points[candidates[g]]) <= distance)
            ++end;
        const bool hasFirst = g == 0;
        const bool hasLast = end == k;
        if (hasFirst)
            result.push_back(candidates[0]);
        // An interior group keeps its sharpest member (the smallest angle), while a group holding
        // an endpoint keeps that endpoint instead.
        if (!hasFirst && !hasLast) {
            size_t best = g;
            double bestAngle = sharpness(g);
            for (size_t c = g + 1; c < end; ++c) {
                const double a = sharpness(c);
                if (a < bestAngle) {
                    bestAngle = a;
                    best = c;
                }
            }
            result.push_back(candidates[best]);
        }
        // This avoids a duplicate when one group holds both ends.
        if (hasLast && candidates[k - 1] != result.back())
            result.push_back(candidates[k - 1]);
        g = end;
    }
    return result;
}

PointFVector resampleStroke(const PointFVector& points, const SizeTVector& corners, float minSpacing, float step,
                            SizeTVector& newCorners)
{
    newCorners.clear();
    PointFVector kept;
    SizeTVector keptCorners;
    size_t nextCorner = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        // The corners must be ascending; a corner is always kept, even when it lies closer than
        // minSpacing.
        const bool isCorner = nextCorner < corners.size() && corners[nextCorner] == i;
        if (isCorner) {
            ++nextCorner;
            keptCorners.push_back(kept.size());
            kept.push_back(points[i]);
        } else if (kept.empty() || !(points[i].distanceTo(kept.back()) < minSpacing)) {
            kept.push_back(points[i]);
        }
    }
    PointFVector result;
    if (keptCorners.empty())
        return result;
    for (size_t c = 0; c + 1 < keptCorners.size(); ++c) {
        const PointFVector section(kept.begin() + std::ptrdiff_t(keptCorners[c]),
                                   kept.begin() + std::ptrdiff_t(keptCorners[c + 1] + 1));
        const CumulativeLengths lengths = cumulativeLengths(section);
        newCorners.push_back(result.size());
        result.push_back(section.front());
        // floor(total / step) points are inserted evenly: a section of length 10 with step 4 gets
        // 2 points, at 10/3 and 20/3.
        const double ratio = step > 0 ? lengths.total / double(step) : 0.0;
        // A non-finite ratio, or a section shorter than the step, inserts nothing.
        const size_t inserted = ratio >= 1 && std::isfinite(ratio) ? size_t(std::floor(ratio)) : 0;
        size_t segmentHint = 0;
        for (size_t j = 1; j <= inserted; ++j)
            result.push_back(pointAtLength(section, lengths, lengths.total * double(j) / double(inserted + 1), segmentHint));
    }
    // Each section leaves out its end, which the next section starts with, so the last corner
    // closes the stroke here.
    newCorners.push_back(result.size());
    result.push_back(kept[keptCorners.back()]);
    return result;
}

SegmentationResult segment(const RawStroke& stroke, const Recognition::RecognitionContext& context)
{
    return segment(stroke.getPoints(), SegmentationOptions::forRecognizer(stroke.getBounds(), context.getPPI()));
}

SegmentationResult segment(const PointFVector& input, const SegmentationOptions& options)
{
    SegmentationResult result;
    // Fewer than two points, or unusable coordinates, give an empty result.
    if (input.size() < 2 || !usable(input))
        return result;
    PointFVector points(input);
    const SegmentationParams& params = options.params;
    SizeTVector candidates = findCornerCandidates(points, params.cornerAngle);
    // Smoothing moves points, so the candidates are found again on the smoothed stroke.
    if (options.smoothJitter && smoothJitter(points, candidates, options.ppi))
        candidates = findCornerCandidates(points, params.cornerAngle);
    removeEndHooks(points, candidates, options.endHook);
    const SizeTVector corners = groupCorners(points, candidates, params.cornerGroupDistance);

    // However small the step (a tiny density), the resampled stroke stays bounded.
    const double total = polylineLength(points);
    double step = params.resampleStep;
    // For example, a length of 100000 with step 1 would exceed the bound, so the step becomes
    // 100000 / 32768 ≈ 3.05.
    if (!(step > 0) || !std::isfinite(step) || total / step > double(MAX_RESAMPLED_POINTS))
        step = total / double(MAX_RESAMPLED_POINTS);
    SizeTVector resampledCorners;
    PointFVector resampled = resampleStroke(points, corners, params.minSampleSpacing, float(step), resampledCorners);
    // A stroke that collapses to one point, or to two equal points, has no primitives to build.
    if (resampled.size() < 2 || (resampled.size() == 2 && resampled[0].compare(resampled[1])))
        return result;

    const PrimitiveBuilderState state(params);
    result.primitives = buildPrimitives(resampled, resampledCorners, state, options.allowArcs);
    // The points are swapped out only after buildPrimitives has read them; the primitives index
    // these points.
    result.points.swap(resampled);
    result.corners.swap(resampledCorners);
    return result;
}

} // namespace RecognitionAlgorithms
} // namespace Vek
