#ifndef VEK_SHAPEPATH_PATHCOORDINATECLUSTERING_H
#define VEK_SHAPEPATH_PATHCOORDINATECLUSTERING_H

#include <vector>

namespace Vek {
namespace Recognition {

// Single-linkage clustering of one list of coordinates: values whose chain of
// neighbours (in value order) is closer than `tolerance` form a cluster, and every value
// of a cluster that spans some width is set to the middle of its extent. A value that
// is not finite stays alone and unchanged. Works on the sorted values, so a path with
// 100 000 segments costs n log n rather than a rescan per join. Logs "cluster start",
// one "cluster found" line per joined value (its index and its cluster's first index),
// one "cluster from" line per cluster that moved, and "cluster end".
void clusterPathCoordinates(std::vector<float>& values, float tolerance);

} // namespace Recognition
} // namespace Vek

#endif
