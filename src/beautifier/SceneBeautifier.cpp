/*
 * Runs the beautifier stages over a scene, each stage building a visitor or worker from the copied
 * settings and walking every object in insertion order. process chains the stages by flag bits,
 * holding one linker across the run so anchors are recorded before any shape moves and ends are
 * moved after the shape stages, then lets connector straightening use it. Aligning repeats a
 * centre pass and an edge pass until a round moves nothing.
 */
#include "beautifier/SceneBeautifier.h"

#include <memory>

#include "beautifier/CoordinateClusters.h"
#include "beautifier/CoordinateCollector.h"
#include "beautifier/Scene.h"
#include "beautifier/SceneConnectorAligner.h"
#include "beautifier/SceneShapeAdjuster.h"
#include "beautifier/SceneShapeCircumscriber.h"
#include "beautifier/SceneShapeLinker.h"
#include "beautifier/ShapeAligner.h"
#include "beautifier/ShapeStandardize.h"

namespace Vek {
namespace Beautifier {

namespace {

// Aligning rounds: moving one shape can bring it near another cluster, but a few rounds
// settle any real page.
const int MAX_ALIGNING_ROUNDS = 3;

void visitAll(const Scene& scene, SceneObjectImplVisitor& visitor)
{
    for (const SceneObjectImplPtr& object : scene.getObjects())
        object->accept(visitor);
}

// Any shared bit counts, so flags with extra bits still select each stage: 255 & 32 is 32, so
// PROCESS_ALL includes linking.
bool has(int flags, int stage) { return (flags & stage) != 0; }

// One aligning pass: the coordinates collected, clustered, and the shapes snapped to them.
// True when a shape moved.
template <typename Collector, typename Aligner>
bool alignPass(const Scene& scene, float snapDelta)
{
    Collector collector;
    visitAll(scene, collector);
    const CoordinateClusters xs(collector.xs(), snapDelta);
    const CoordinateClusters ys(collector.ys(), snapDelta);
    // The aligner is built only after both axes are clustered, so every snap in a pass uses
    // coordinates from before any shape moved in it.
    Aligner aligner(xs, ys);
    visitAll(scene, aligner);
    return aligner.changed();
}

} // namespace

// Out-of-class definitions of the in-class constants, needed when one is bound to a reference; the
// initializer stays in the class.
const int SceneBeautifier::PROCESS_SHAPE_AXIS_ADJUSTING;
const int SceneBeautifier::PROCESS_CONNECTOR_AXIS_ADJUSTING;
const int SceneBeautifier::PROCESS_ADJUSTING;
const int SceneBeautifier::PROCESS_STANDARTIZE;
const int SceneBeautifier::PROCESS_CIRCUMSCRIBING;
const int SceneBeautifier::PROCESS_LINKING;
const int SceneBeautifier::PROCESS_ALL;

SceneBeautifier::SceneBeautifier() = default;

SceneBeautifier::SceneBeautifier(const SceneBeautifierSettings& settings) : m_settings(settings) {}

SceneBeautifier::~SceneBeautifier() = default;

bool SceneBeautifier::process(Scene& scene, int flags) const
{
    // The linker chooses anchors before anything moves and moves the ends after
    // everything else has.
    std::unique_ptr<SceneShapeLinker> linker;
    if (has(flags, PROCESS_LINKING)) {
        linker.reset(new SceneShapeLinker(m_settings.linkerSettings));
        linker->recordLinks(scene);
    }
    if (has(flags, PROCESS_STANDARTIZE))
        processShapeStandardize(scene);
    if (has(flags, PROCESS_SHAPE_AXIS_ADJUSTING))
        processShapeAdjustingToAxis(scene);
    if (has(flags, PROCESS_CIRCUMSCRIBING))
        processShapeCircumscribing(scene);
    if (has(flags, PROCESS_ADJUSTING))
        processShapeAligning(scene);
    if (linker)
        linker->moveLinkedEnds(scene);
    // linker is null unless the linking bit was set, which sends connector straightening to the
    // plain aligner instead.
    if (has(flags, PROCESS_CONNECTOR_AXIS_ADJUSTING))
        processConnectorAdjustingToAxis(scene, linker.get());
    // The stages' own results are dropped.
    return true;
}

bool SceneBeautifier::processShapeAdjustingToAxis(Scene& scene) const
{
    SceneShapeAdjuster adjuster(m_settings.alignSettings.shapeAngle, m_settings.alignSettings.polylineAngle);
    visitAll(scene, adjuster);
    return true;
}

void SceneBeautifier::processConnectorAdjustingToAxis(Scene& scene, SceneShapeLinker* linker) const
{
    // With a linker, the linker straightens the connectors itself and the plain connector aligner
    // does not run at all.
    if (linker) {
        linker->straightenConnectors(scene, m_settings.alignSettings.polylineAngle);
        return;
    }
    SceneConnectorAligner aligner(m_settings.alignSettings.polylineAngle);
    visitAll(scene, aligner);
}

bool SceneBeautifier::processShapeStandardize(Scene& scene) const
{
    ShapeStandardize standardize;
    visitAll(scene, standardize);
    return true;
}

bool SceneBeautifier::processShapeCircumscribing(Scene& scene) const
{
    // A fresh circumscriber per call, so nothing carries over between calls.
    return SceneShapeCircumscriber(m_settings.circumscriberSettings).process(scene);
}

bool SceneBeautifier::processShapeLinking(Scene& scene) const
{
    // A local linker, separate from the one process builds; anchors are recorded and ends moved
    // with nothing moving in between.
    SceneShapeLinker linker(m_settings.linkerSettings);
    linker.recordLinks(scene);
    return linker.moveLinkedEnds(scene);
}

bool SceneBeautifier::processShapeAligning(Scene& scene) const
{
    bool firstRoundMoved = false;
    for (int round = 0; round < MAX_ALIGNING_ROUNDS; ++round) {
        // Two separate calls so the edge pass runs even when the centre pass moved something;
        // combining them with || would skip it.
        const bool centresMoved = alignCentres(scene);
        const bool edgesMoved = alignEdges(scene);
        // Only round 0 is reported: if it moves something and round 1 moves nothing, the loop
        // breaks after round 1 and the result is true; if round 0 moves nothing, it breaks at once
        // and returns false.
        if (round == 0)
            firstRoundMoved = centresMoved || edgesMoved;
        if (!centresMoved && !edgesMoved)
            break;
    }
    return firstRoundMoved;
}

bool SceneBeautifier::alignCentres(Scene& scene) const
{
    // Centre and edge aligning differ only in the collector and aligner types; both cluster with
    // the same snapDelta.
    return alignPass<CenterCoordinateCollector, CenterShapeAligner>(scene, m_settings.alignSettings.snapDelta);
}

bool SceneBeautifier::alignEdges(Scene& scene) const
{
    return alignPass<BoundsCoordinateCollector, BoundsShapeAligner>(scene, m_settings.alignSettings.snapDelta);
}

} // namespace Beautifier
} // namespace Vek
