#ifndef VEK_BEAUTIFIER_LINKJOINGROUPS_H
#define VEK_BEAUTIFIER_LINKJOINGROUPS_H

#include <cstddef>
#include <vector>

namespace Vek {
namespace Beautifier {

// One free end that a linked end could join, with its squared distance.
struct JoinListing {
    size_t other;
    float squaredDistance;
};

typedef std::vector<JoinListing> JoinListingVector;
typedef std::vector<size_t> JoinGroup;

// Groups the ends that chose to join another free end, so that each group meets in one
// point. Ends are numbered 0 … n − 1 in the linker's order (begin before end, record by
// record); listings[e] holds the free ends end e may join, and only ends with
// takesPart[e] take part (links to other ends are ignored).
//
// Walking the ends in order, each taking part end not yet grouped opens a group that
// every end reachable through the listings joins (breadth first). A group is then
// narrowed: it starts from the nearest pair in which the first lists the second and
// grows, one end at a time, by the end that lists every member so far and whose
// farthest member is nearest (the first such end on a tie). The ends left over form a
// new group, narrowed the same way. A group of fewer than two ends, or one in which no
// end lists another, is dissolved: its ends join nothing. Every step shrinks what is
// left, so the narrowing always ends, and no end is in two groups.
std::vector<JoinGroup> formJoinGroups(const std::vector<JoinListingVector>& listings,
                                      const std::vector<bool>& takesPart);

} // namespace Beautifier
} // namespace Vek

#endif
