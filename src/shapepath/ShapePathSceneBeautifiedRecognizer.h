#ifndef VEK_SHAPEPATH_SHAPEPATHSCENEBEAUTIFIEDRECOGNIZER_H
#define VEK_SHAPEPATH_SHAPEPATHSCENEBEAUTIFIEDRECOGNIZER_H

#include <set>

#include "geometry/ShapeType.h"
#include "shapepath/ShapePathRecognizerPrivate.h"
#include "shapepath/StrokeIndexMap.h"

namespace Vek {
namespace Recognition {

// Recognizes closed shapes, then connectors, then whatever is left among the strokes each
// pass leaves unused, beautifies the resulting scene (axes, aligning, standard proportions,
// circumscribing) and turns every object into a path.
class ShapePathSceneBeautifiedRecognizer : public ShapePathRecognizerPrivate {
public:
    ShapePathVector recognize(const VectorPointFVectors& strokes) override;
    SizeTVector getIndexesOfStrokesForShapePath(const ShapePath& path) const override;

    // The shape types the passes may report.
    static const std::set<ShapeType>& baseShapeTypes();
    // The beautifier stages run: axes, aligning, standard proportions, circumscribing (29).
    static const int BEAUTIFY_FLAGS;

    // Entries of the stroke-index map, for the library's own checks.
    size_t strokeIndexEntries() const { return m_strokeIndexes.size(); }

private:
    StrokeIndexMap m_strokeIndexes;
};

} // namespace Recognition
} // namespace Vek

#endif
