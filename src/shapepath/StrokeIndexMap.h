#ifndef VEK_SHAPEPATH_STROKEINDEXMAP_H
#define VEK_SHAPEPATH_STROKEINDEXMAP_H

#include <map>
#include <memory>

#include "geometry/Point.h"
#include "shapepath/ShapePath.h"

namespace Vek {
namespace Recognition {

// Which strokes each returned path came from, keyed by the identity of the path's shared
// properties. The keys are held weakly: an entry lives as long as some copy of its path
// does, and entries of paths no one holds any more are dropped as new ones come in, so a
// long-lived recognizer does not grow with every call.
class StrokeIndexMap {
public:
    // Records the path's strokes (replacing an earlier record of it); a path without
    // properties has nothing to key it and is not recorded.
    void add(const ShapePath& path, const SizeTVector& strokeIndexes);
    // The strokes of a recorded path that is still alive; empty otherwise.
    SizeTVector find(const ShapePath& path) const;
    // Drops the entries whose paths no one holds.
    void dropExpired();
    // Entries held, live or not yet dropped.
    size_t size() const { return m_entries.size(); }

private:
    struct Entry {
        std::weak_ptr<ShapePathProperties> path;
        SizeTVector strokes;
    };
    std::map<const ShapePathProperties*, Entry> m_entries;
};

} // namespace Recognition
} // namespace Vek

#endif
