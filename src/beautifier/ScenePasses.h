#ifndef VEK_BEAUTIFIER_SCENEPASSES_H
#define VEK_BEAUTIFIER_SCENEPASSES_H

#include "beautifier/Scene.h"
#include "beautifier/SceneStroke.h"
#include "geometry/RecognitionContext.h"
#include "recognition/analysis/ShapePipeline.h"

namespace Vek {
namespace Beautifier {

// The passes of scene recognition over a working list of strokes. A pass consumes the
// strokes it turns into objects by emptying their points; the strokes left empty are
// removed after every pass, the order of the others kept. The shape passes run the shape
// pipeline made with `options` (the product's analyzers by default; the library's tests
// put their own in).

// Shapes recognized with the caller's types minus the open figures (lines, angles,
// brackets, arcs, curves, ticks, polylines, polygons, arrows), added in restricted form.
// Runs only when strokes are left.
void runClosedShapePass(Scene& scene, SceneStrokeVector& working, const Recognition::RecognitionContext& context,
                        const Recognition::ShapePipelineOptions& options);
// Connectors (of connector type other than 0), each with the style of the last stroke it uses.
void runConnectorPass(Scene& scene, SceneStrokeVector& working, const Recognition::RecognitionContext& context);
// Shapes recognized with the caller's types minus Tick, added in full form.
void runShapePass(Scene& scene, SceneStrokeVector& working, const Recognition::RecognitionContext& context,
                  const Recognition::ShapePipelineOptions& options);

// The whole recognition: trims the working copy's closing loops and runs the mode's passes
// (a mode outside 0 to 3 runs none). True when the scene has more objects afterwards.
bool recognizeScene(Scene& scene, const SceneStrokeVector& strokes, const Recognition::RecognitionContext& context,
                    int mode, const Recognition::ShapePipelineOptions& options);

// The types the closed-shape pass leaves out.
const std::set<Recognition::ShapeType>& closedShapePassExclusions();

} // namespace Beautifier
} // namespace Vek

#endif
