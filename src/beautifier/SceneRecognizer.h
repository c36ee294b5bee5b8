#ifndef VEK_BEAUTIFIER_SCENERECOGNIZER_H
#define VEK_BEAUTIFIER_SCENERECOGNIZER_H

#include "beautifier/Scene.h"
#include "beautifier/SceneStroke.h"
#include "geometry/RecognitionContext.h"

namespace Vek {
namespace Beautifier {

// Turns ink strokes into scene objects: recognized shapes, free polylines and polygons,
// and connectors, each with the style of the last stroke it was drawn with. Holds nothing;
// safe to reuse.
class SceneRecognizer {
public:
    // Which passes run, in this order. The numbers cross the Java boundary unchanged.
    enum SceneRecognitionMode {
        None = 0,                // none
        Shapes = 1,              // the shape pass
        Connectors = 2,          // the connector pass
        ShapesAndConnectors = 3  // closed shapes, then connectors, then the other shapes
    };

    SceneRecognizer();
    ~SceneRecognizer();

    // Adds what the mode's passes recognize among the strokes to the scene; each pass sees
    // only the strokes the passes before it left. The strokes are not changed. True when
    // the scene has more objects afterwards; false for mode None, a mode outside 0 to 3,
    // or no strokes.
    bool recognize(Scene& scene, const SceneStrokeVector& strokes, const Recognition::RecognitionContext& context,
                   SceneRecognitionMode mode = ShapesAndConnectors) const;
};

} // namespace Beautifier
} // namespace Vek

#endif
