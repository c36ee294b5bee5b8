/*
 * Groups strokes by repeated merging. Each stroke starts as its own cluster, with its box grown by
 * the margin. Clusters whose boxes overlap and whose stroke numbers are close in drawing order
 * merge, and passes repeat until one merges nothing. A merge keeps the cluster with the lower
 * position and removes the other, so the clusters stay sorted by their smallest stroke number.
 */
#include "recognition/preprocessing/StrokeClusters.h"

namespace Vek {
namespace Recognition {
namespace Preprocessing {

namespace {

// Strokes farther apart in drawing order than this are never one figure.
const size_t MAX_INDEX_GAP = 4;

struct Cluster {
    RectF rect;
    std::set<size_t> indexes;
    float margin;
};

} // namespace

std::vector<std::set<size_t>> clusterStrokes(const std::vector<RectF>& bounds, float margin)
{
    std::vector<Cluster> clusters;
    clusters.reserve(bounds.size());
    for (size_t i = 0; i < bounds.size(); ++i)
        clusters.push_back(Cluster{bounds[i].extendBounds(margin), std::set<size_t>{i}, margin});

    // Every merge removes a cluster, so the passes end.
    bool merged = true;
    while (merged) {
        merged = false;
        for (size_t i = 0; i < clusters.size(); ++i) {
            for (size_t j = i + 1; j < clusters.size();) {
                // Because the clusters are sorted by smallest stroke number, every later j starts
                // even farther away, so the scan can stop. Example: when i's last stroke is 3, a j
                // starting at 8 stops the scan, while one starting at 7 is still tested.
                if (*clusters[j].indexes.begin() > *clusters[i].indexes.rbegin() + MAX_INDEX_GAP)
                    break;
                // j's box already carries its margin and is grown once more by i's margin. That
                // grown box is what gets merged into i's box.
                const RectF extended = clusters[j].rect.extendBounds(clusters[i].margin);
                if (!extended.areOverlap(clusters[i].rect)) {
                    ++j;
                    continue;
                }
                clusters[i].indexes.insert(clusters[j].indexes.begin(), clusters[j].indexes.end());
                clusters[i].rect = clusters[i].rect.mergeBounds(extended);
                // j is not advanced, so the cluster that slides into position j is tested next.
                clusters.erase(clusters.begin() + static_cast<std::ptrdiff_t>(j));
                merged = true;
            }
        }
    }

    std::vector<std::set<size_t>> groups;
    groups.reserve(clusters.size());
    for (const Cluster& c : clusters)
        groups.push_back(c.indexes);
    return groups;
}

} // namespace Preprocessing
} // namespace Recognition
} // namespace Vek
