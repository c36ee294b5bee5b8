/*
 * Runs the scene recognition passes over a working copy of the input strokes and adds the
 * recognized shapes and connectors to the scene. recognizeScene trims closing loops, then picks
 * passes by mode: a shape pass, a connector pass, or closed shapes, connectors and the remaining
 * shapes in that order. Each pass recognizes over the current working strokes and marks the
 * strokes a result used by clearing their points. It then removes them, so later passes see only
 * leftovers. The return value tells whether the scene gained any object.
 */
#include "beautifier/ScenePasses.h"

#include <algorithm>

#include "beautifier/ConnectorRecognizer.h"
#include "beautifier/SceneAddingRule.h"
#include "beautifier/SceneRecognizer.h"
#include "recognition/algorithms/ClosingLoopTrim.h"

namespace Vek {
namespace Beautifier {

using Recognition::ConnectorInfo;
using Recognition::ConnectorRecognitionResult;
using Recognition::RecognitionContext;
using Recognition::RecognitionResult;
using Recognition::ShapePipelineOptions;
using Recognition::ShapeType;

namespace {

// The recognition mode of the shape passes' contexts (the composite and line-family
// analyzers tell it from the default 0).
const int SCENE_RECOGNITION_MODE = 1;
// Closing loops longer than this share of a stroke are trimmed, as for shapes.
const float CLOSING_LOOP_RATIO = 0.9f;

VectorPointFVectors pointsOf(const SceneStrokeVector& working)
{
    VectorPointFVectors points;
    points.reserve(working.size());
    for (const SceneStroke& s : working)
        points.push_back(s.points);
    return points;
}

// The style of the stroke whose index stands last in the list (null for none).
const SceneStrokeStyle* styleOfLast(const SceneStrokeVector& working, const SizeTVector& indexes)
{
    // Results give gesture indexes into the working list; an empty list or an index past its end
    // gives a null style instead of a bad read.
    if (indexes.empty() || indexes.back() >= working.size())
        return nullptr;
    return &working[indexes.back()].style;
}

void consume(SceneStrokeVector& working, const SizeTVector& indexes)
{
    // Clearing rather than erasing keeps the other results' indexes valid until removeConsumed
    // runs after the whole result loop.
    for (size_t i : indexes) {
        if (i < working.size())
            working[i].points.clear();
    }
}

void removeConsumed(SceneStrokeVector& working)
{
    // An empty point list marks a consumed stroke, so this also drops strokes that came in empty.
    working.erase(std::remove_if(working.begin(), working.end(),
                                 [](const SceneStroke& s) { return s.points.empty(); }),
                  working.end());
}

std::set<ShapeType> without(std::set<ShapeType> types, const std::set<ShapeType>& excluded)
{
    for (ShapeType t : excluded)
        types.erase(t);
    return types;
}

// Shape recognition with the pass's types, each result added by the rule.
void runShapeRecognition(Scene& scene, SceneStrokeVector& working, const RecognitionContext& context,
                         const std::set<ShapeType>& excluded, AddingForm form, const ShapePipelineOptions& options)
{
    // The pass context copies the PPI, narrows the enabled types by the excluded set, and uses the
    // scene recognition mode.
    const RecognitionContext passContext(context.getPPI(), without(context.getEnabledTypes(), excluded),
                                         SCENE_RECOGNITION_MODE);
    const Recognition::RecognitionResultVector results =
        Recognition::runShapePipeline(pointsOf(working), passContext, options);
    for (const RecognitionResult& r : results) {
        if (r.getShapeInfos().empty())
            continue;
        // Only the first shape of a result is offered, with the style of the result's last
        // gesture. Strokes are consumed only when the adding rule accepts the shape, so a rejected
        // result leaves them for later passes.
        if (addRecognizedShape(scene, r.getShapeInfos().front(), styleOfLast(working, r.getIndexesOfGestures()), form))
            consume(working, r.getIndexesOfGestures());
    }
    removeConsumed(working);
}

} // namespace

const std::set<ShapeType>& closedShapePassExclusions()
{
    using namespace Recognition;
    // Open and line-like types are left out of the first pass, so these types cannot claim strokes
    // before the connector pass runs.
    static const std::set<ShapeType> excluded = {Angle, Recognition::Line, Radical, Sigma, LeftSquareBracket,
                                                 Arc, Elliptic_Arc, Tick, Cubic_Bezier_curve,
                                                 Polygon, Polyline, Arrow, DoubleArrow};
    return excluded;
}

void runClosedShapePass(Scene& scene, SceneStrokeVector& working, const RecognitionContext& context,
                        const ShapePipelineOptions& options)
{
    // An empty working list skips the pipeline call altogether.
    if (working.empty())
        return;
    runShapeRecognition(scene, working, context, closedShapePassExclusions(), AddingForm::Restricted, options);
}

void runConnectorPass(Scene& scene, SceneStrokeVector& working, const RecognitionContext& context)
{
    const Recognition::ConnectorRecognitionResultVector results =
        Recognition::ConnectorRecognizer::recognizePrepared(pointsOf(working), context.getPPI());
    for (const ConnectorRecognitionResult& r : results) {
        // Results without a connector type are skipped. Unlike in the shape passes, every other
        // result is added and its strokes consumed unconditionally.
        if (r.getConnectorInfo().getConnectorType() == ConnectorInfo::CONNECTOR_NONE)
            continue;
        scene.addConnectorObject(r.getConnectorInfo(), styleOfLast(working, r.getIndexesOfGestures()));
        consume(working, r.getIndexesOfGestures());
    }
    removeConsumed(working);
}

void runShapePass(Scene& scene, SceneStrokeVector& working, const RecognitionContext& context,
                  const ShapePipelineOptions& options)
{
    // Tick is the only type left out of the final shape pass, which adds its results with the full
    // form.
    static const std::set<ShapeType> excluded = {Recognition::Tick};
    runShapeRecognition(scene, working, context, excluded, AddingForm::Full, options);
}

bool recognizeScene(Scene& scene, const SceneStrokeVector& strokes, const RecognitionContext& context, int mode,
                    const ShapePipelineOptions& options)
{
    // The None mode or an empty stroke list returns false without touching the scene.
    if (mode == SceneRecognizer::None || strokes.empty())
        return false;
    const size_t before = scene.getChildCount();
    // Working on a copy leaves the caller's strokes unchanged while the passes trim and consume.
    SceneStrokeVector working(strokes);
    for (SceneStroke& s : working)
        s.points = RecognitionAlgorithms::trimClosingLoop(s.points, CLOSING_LOOP_RATIO);
    switch (mode) {
    case SceneRecognizer::Shapes:
        runShapePass(scene, working, context, options);
        break;
    case SceneRecognizer::Connectors:
        runConnectorPass(scene, working, context);
        break;
    case SceneRecognizer::ShapesAndConnectors:
        runClosedShapePass(scene, working, context, options);
        runConnectorPass(scene, working, context);
        runShapePass(scene, working, context, options);
        break;
    default:
        // Not a mode: no pass runs.
        break;
    }
    // Comparing child counts before and after tells whether any pass added an object; for example,
    // 3 objects before and 5 after gives true.
    return scene.getChildCount() > before;
}

} // namespace Beautifier
} // namespace Vek
