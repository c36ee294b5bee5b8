#include "beautifier/LinkJoinGroups.h"

#include <algorithm>
#include <deque>
#include <limits>

namespace Vek {
namespace Beautifier {

namespace {

const float NOT_LISTED = std::numeric_limits<float>::infinity();

// The squared distance at which `from` lists `to`; infinity when it does not.
float listingDistance(const std::vector<JoinListingVector>& listings, size_t from, size_t to)
{
    for (const JoinListing& listing : listings[from]) {
        if (listing.other == to)
            return listing.squaredDistance;
    }
    return NOT_LISTED;
}

bool takesPartAt(const std::vector<JoinListingVector>& listings, const std::vector<bool>& takesPart, size_t e)
{
    return e < listings.size() && e < takesPart.size() && takesPart[e];
}

// The ends reachable from `start` through the listings, breadth first.
JoinGroup reachableGroup(size_t start, const std::vector<JoinListingVector>& listings,
                         const std::vector<bool>& takesPart, std::vector<bool>& grouped)
{
    JoinGroup group;
    std::deque<size_t> queue(1, start);
    grouped[start] = true;
    while (!queue.empty()) {
        const size_t e = queue.front();
        queue.pop_front();
        group.push_back(e);
        for (const JoinListing& listing : listings[e]) {
            if (takesPartAt(listings, takesPart, listing.other) && !grouped[listing.other]) {
                grouped[listing.other] = true;
                queue.push_back(listing.other);
            }
        }
    }
    return group;
}

// The nearest ordered pair of the group in which the first lists the second; false when
// no end of the group lists another.
bool nearestListedPair(const JoinGroup& group, const std::vector<JoinListingVector>& listings, size_t& first,
                       size_t& second)
{
    float best = NOT_LISTED;
    for (size_t a : group) {
        for (size_t b : group) {
            const float d = a == b ? NOT_LISTED : listingDistance(listings, a, b);
            if (d < best) {
                best = d;
                first = a;
                second = b;
            }
        }
    }
    return best < NOT_LISTED;
}

// The farthest of the chosen members as `candidate` lists them; infinity when it misses one.
float farthestListed(size_t candidate, const JoinGroup& chosen, const std::vector<JoinListingVector>& listings)
{
    float farthest = 0;
    for (size_t member : chosen)
        farthest = std::max(farthest, listingDistance(listings, candidate, member));
    return farthest;
}

// Grows the chosen pair by the ends that list every member; the rest is returned.
JoinGroup growGroup(JoinGroup& chosen, JoinGroup rest, const std::vector<JoinListingVector>& listings)
{
    while (!rest.empty()) {
        size_t best = rest.size();
        float bestDistance = NOT_LISTED;
        for (size_t i = 0; i < rest.size(); ++i) {
            const float d = farthestListed(rest[i], chosen, listings);
            if (d < bestDistance) {
                bestDistance = d;
                best = i;
            }
        }
        if (best == rest.size())
            break;
        chosen.push_back(rest[best]);
        rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(best));
    }
    return rest;
}

// The narrowed groups of one reachable group, in the order they are formed.
void narrowGroup(const JoinGroup& group, const std::vector<JoinListingVector>& listings,
                 std::vector<JoinGroup>& groups)
{
    std::deque<JoinGroup> pending(1, group);
    while (!pending.empty()) {
        const JoinGroup g = pending.front();
        pending.pop_front();
        size_t first = 0, second = 0;
        if (g.size() < 2 || !nearestListedPair(g, listings, first, second))
            continue;
        JoinGroup chosen{first, second};
        JoinGroup rest;
        for (size_t e : g) {
            if (e != first && e != second)
                rest.push_back(e);
        }
        rest = growGroup(chosen, rest, listings);
        groups.push_back(chosen);
        if (!rest.empty())
            pending.push_back(rest);
    }
}

} // namespace

std::vector<JoinGroup> formJoinGroups(const std::vector<JoinListingVector>& listings,
                                      const std::vector<bool>& takesPart)
{
    std::vector<JoinGroup> groups;
    std::vector<bool> grouped(listings.size(), false);
    for (size_t e = 0; e < listings.size(); ++e) {
        if (!takesPartAt(listings, takesPart, e) || grouped[e])
            continue;
        narrowGroup(reachableGroup(e, listings, takesPart, grouped), listings, groups);
    }
    return groups;
}

} // namespace Beautifier
} // namespace Vek
