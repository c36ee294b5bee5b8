#include "recognition/analysis/arrows/HeadPairing.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "recognition/algorithms/BasicFunctions.h"
#include "recognition/algorithms/SegmentTests.h"
#include "recognition/analysis/sshape/PolygonGeometry.h"

namespace Vek {
namespace Recognition {
namespace SmartLines {

using ArrowAnalyzers::ArrowHead;

namespace {

// Below this the longest segment is a dot, not a shaft.
const float MIN_SHAFT_LENGTH = 0.1f;
// The far ends of a V's two segments lie this close to its tip, relative to their
// lengths: the segments meet near their ends (1.4285715 = 1 / 0.7).
const double MIN_REACH_RATIO = 0.7;
const double MAX_REACH_RATIO = 1.4285715;
// A head opens between 20° and 120°.
const double MIN_OPENING_COS = -0.50000006;
const double MAX_OPENING_COS = 0.9396926;

struct HeadCandidate {
    ArrowHead head;
    size_t first;
    size_t second;
    float score;
};

// Step 2: the longest segment and the long segments parallel to it.
void pickShafts(const LinesFVector& segments, size_t longest, const CompositeArrowsParameters& p,
                ArrowParts& parts, std::vector<size_t>& barbs)
{
    const LineF& s = segments[longest];
    const float length = s.getLength();
    parts.shafts.push_back(s);
    for (size_t i = 0; i < segments.size(); ++i) {
        if (i == longest)
            continue;
        if (segments[i].getLength() > p.shaftLengthRatio * length &&
            RecognitionAlgorithms::areParallel(segments[i], s, p.shaftParallelAngle))
            parts.shafts.push_back(segments[i]);
        else
            barbs.push_back(i);
    }
}

// Step 3: two barb candidates meeting at a V whose bisector runs along a shaft.
bool formHead(const LineF& a, const LineF& b, const LinesFVector& shafts, const CompositeArrowsParameters& p,
              ArrowHead& head)
{
    const PointF x = a.getCrossPoint(b);
    if (!x.isValid())
        return false;
    const PointF farA = a.directLineFromPoint(x).getEndPoint();
    const PointF farB = b.directLineFromPoint(x).getEndPoint();
    const double reach = (double(farA.distanceTo(x)) + farB.distanceTo(x)) / (double(a.getLength()) + b.getLength());
    if (!(reach >= MIN_REACH_RATIO && reach <= MAX_REACH_RATIO))
        return false;
    const double opening = RecognitionAlgorithms::vectorCos(farA - x, farB - x, 1.0);
    if (!(opening >= MIN_OPENING_COS && opening <= MAX_OPENING_COS))
        return false;
    const PointF bisector = SShape::unitVector(farA - x) + SShape::unitVector(farB - x);
    const LineF bisectorLine(x, x + bisector);
    for (const LineF& shaft : shafts) {
        if (RecognitionAlgorithms::areParallel(bisectorLine, shaft, p.headBisectorAngle)) {
            head = ArrowHead(farA, x, farB);
            return true;
        }
    }
    return false;
}

// Step 4: the smallest squared distance of the tip from a shaft's line.
float tipScore(const PointF& tip, const LinesFVector& shafts)
{
    float best = std::numeric_limits<float>::infinity();
    for (const LineF& shaft : shafts)
        best = std::min(best, shaft.squareDistanceToLine(tip));
    return best;
}

} // namespace

bool classifySegments(const LinesFVector& segments, const CompositeArrowsParameters& p, ArrowParts& parts)
{
    parts = ArrowParts();
    // Step 1: the longest segment.
    size_t longest = 0;
    for (size_t i = 1; i < segments.size(); ++i) {
        if (segments[i].getLength() > segments[longest].getLength())
            longest = i;
    }
    if (segments.empty() || !(segments[longest].getLength() >= MIN_SHAFT_LENGTH))
        return false;

    std::vector<size_t> barbs;
    pickShafts(segments, longest, p, parts, barbs);

    std::vector<HeadCandidate> candidates;
    for (size_t i = 0; i < barbs.size(); ++i) {
        for (size_t j = i + 1; j < barbs.size(); ++j) {
            HeadCandidate c{ArrowHead(), barbs[i], barbs[j], 0.0f};
            if (!formHead(segments[barbs[i]], segments[barbs[j]], parts.shafts, p, c.head))
                continue;
            c.score = tipScore(c.head.tip, parts.shafts);
            // A tip with no finite distance from any shaft line can never be chosen.
            if (std::isfinite(c.score))
                candidates.push_back(c);
        }
    }
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const HeadCandidate& a, const HeadCandidate& b) { return a.score < b.score; });

    // Step 5: the squared distance is compared with a length, as numbers.
    float total = 0;
    for (const LineF& shaft : parts.shafts)
        total += shaft.getLength();
    const float limit = p.headAcceptance * total / float(parts.shafts.size());
    std::vector<bool> used(segments.size(), false);
    for (const HeadCandidate& c : candidates) {
        if (!(c.score < limit))
            break;
        if (used[c.first] || used[c.second])
            continue;
        parts.heads.push_back(c.head);
        used[c.first] = used[c.second] = true;
    }
    for (size_t i : barbs) {
        if (!used[i])
            parts.leftovers.push_back(segments[i]);
    }
    return true;
}

} // namespace SmartLines
} // namespace Recognition
} // namespace Vek
