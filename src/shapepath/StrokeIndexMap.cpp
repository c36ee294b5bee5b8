/*
 * Keeps each returned path's stroke indexes, keyed by the address of the path's shared properties
 * object. Each entry also holds a weak reference to that object. A lookup answers only while the
 * weak reference still points at the same live object, and dropExpired removes entries whose paths
 * are gone.
 */
#include "shapepath/StrokeIndexMap.h"

namespace Vek {
namespace Recognition {

void StrokeIndexMap::add(const ShapePath& path, const SizeTVector& strokeIndexes)
{
    const ShapePathPropertiesPtr& properties = path.getProperties();
    if (!properties)
        return;
    // The raw address is the key and the weak pointer confirms identity. Adding the same path
    // again overwrites its earlier strokes.
    m_entries[properties.get()] = Entry{properties, strokeIndexes};
}

SizeTVector StrokeIndexMap::find(const ShapePath& path) const
{
    const ShapePathPropertiesPtr& properties = path.getProperties();
    if (!properties)
        return SizeTVector();
    const auto it = m_entries.find(properties.get());
    // An expired entry may share its address with a newer path: it answers nothing.
    if (it == m_entries.end() || it->second.path.lock() != properties)
        return SizeTVector();
    return it->second.strokes;
}

void StrokeIndexMap::dropExpired()
{
    // erase returns the next iterator, so entries can be removed while walking the map.
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        if (it->second.path.expired())
            it = m_entries.erase(it);
        else
            ++it;
    }
}

} // namespace Recognition
} // namespace Vek
