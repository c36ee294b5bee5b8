/*
 * Turns strokes into shape paths by running passes over the strokes not yet used. The first pass
 * looks for closed shapes among the base types minus the beautifier's exclusions, the second for
 * connectors, and the third for every base type again. Each accepted result adds one scene object
 * and marks its strokes as consumed in a shared PassState, which also records each object's
 * strokes by the caller's indexes. The scene is then beautified, and each child is converted into
 * a path. Each path is stored with its strokes in m_strokeIndexes, where
 * getIndexesOfStrokesForShapePath looks them up.
 */
#include "shapepath/ShapePathSceneBeautifiedRecognizer.h"

#include <vector>

#include "beautifier/ConnectorRecognizer.h"
#include "beautifier/Scene.h"
#include "beautifier/SceneBeautifier.h"
#include "beautifier/ScenePasses.h"
#include "geometry/RecognitionContext.h"
#include "recognition/analysis/ShapeRecognizerV2.h"
#include "shapepath/ShapePathConverter.h"

namespace Vek {
namespace Recognition {

using Beautifier::Scene;
using Beautifier::SceneBeautifier;

namespace {

// The shape passes ask the analyzers to search every window of strokes.
const int PASS_RECOGNITION_MODE = 1;

// The scene being built, the strokes the passes have used, and each object's strokes in
// the caller's indexes (one entry per scene object, in scene order).
struct PassState {
    // A reference to the caller's strokes, valid only during the recognize call that builds this
    // state.
    const VectorPointFVectors& strokes;
    // One flag per caller stroke; once a flag is set, that stroke is hidden from later passes.
    std::vector<bool> consumed;
    Scene scene;
    std::vector<SizeTVector> objectStrokes;

    explicit PassState(const VectorPointFVectors& s) : strokes(s), consumed(s.size(), false) {}

    // The strokes no pass has used yet, and the caller's index of each.
    VectorPointFVectors unconsumed(SizeTVector& callerIndexes) const
    {
        VectorPointFVectors left;
        for (size_t i = 0; i < strokes.size(); ++i) {
            if (!consumed[i]) {
                left.push_back(strokes[i]);
                callerIndexes.push_back(i);
            }
        }
        return left;
    }

    // Records the object just added as made of the pass's strokes `local`.
    void take(const SizeTVector& local, const SizeTVector& callerIndexes)
    {
        SizeTVector caller;
        for (size_t i : local) {
            // Indexes the recognizer reports beyond the pass's input are ignored. An entry is
            // still pushed, even when empty, so objectStrokes keeps one row per added object.
            if (i < callerIndexes.size()) {
                caller.push_back(callerIndexes[i]);
                consumed[callerIndexes[i]] = true;
            }
        }
        objectStrokes.push_back(caller);
    }
};

// Takes the set by value so that the shared static set stays untouched.
std::set<ShapeType> without(std::set<ShapeType> types, const std::set<ShapeType>& excluded)
{
    for (ShapeType t : excluded)
        types.erase(t);
    return types;
}

// Open and free figures the closed-shape pass leaves to the later passes.
bool isOpenFigure(ShapeType type)
{
    static const std::set<ShapeType> open = {Unknown, Line, Arc, Angle, Arrow, DoubleArrow, Radical, Sigma,
                                             LeftSquareBracket, Elliptic_Arc, Polygon, Polyline};
    return open.count(type) != 0;
}

void runShapePass(PassState& state, float ppi, const std::set<ShapeType>& types, bool closedOnly)
{
    SizeTVector callerIndexes;
    // Each pass sees only the leftover strokes, renumbered from 0. callerIndexes maps those local
    // numbers back to the caller's indexes.
    const VectorPointFVectors left = state.unconsumed(callerIndexes);
    if (left.empty())
        return;
    const RecognitionResultVector results =
        ShapeRecognizerV2().recognize(left, RecognitionContext(ppi, types, PASS_RECOGNITION_MODE));
    for (const RecognitionResult& r : results) {
        if (r.getShapeInfos().empty())
            continue;
        // Only the first candidate of each result is used. A result with no candidate leaves its
        // strokes free for later passes.
        const ShapeInfo& best = r.getShapeInfos().front();
        // In the closed pass, an open figure is dropped and its strokes stay unconsumed, so the
        // connector pass or the last pass can claim them.
        if (closedOnly && isOpenFigure(best.getShapeType()))
            continue;
        state.scene.addShapeObject(best);
        state.take(r.getIndexesOfGestures(), callerIndexes);
    }
}

void runConnectorPass(PassState& state, float ppi)
{
    SizeTVector callerIndexes;
    const VectorPointFVectors left = state.unconsumed(callerIndexes);
    if (left.empty())
        return;
    for (const ConnectorRecognitionResult& r : ConnectorRecognizer().recognize(left, ppi)) {
        // A result with no connector type adds nothing and keeps its strokes free.
        if (r.getConnectorInfo().getConnectorType() == ConnectorInfo::CONNECTOR_NONE)
            continue;
        state.scene.addConnectorObject(r.getConnectorInfo());
        state.take(r.getIndexesOfGestures(), callerIndexes);
    }
}

} // namespace

// The process flags are combined with bitwise OR and applied in a single process call.
const int ShapePathSceneBeautifiedRecognizer::BEAUTIFY_FLAGS =
    SceneBeautifier::PROCESS_SHAPE_AXIS_ADJUSTING | SceneBeautifier::PROCESS_ADJUSTING |
    SceneBeautifier::PROCESS_STANDARTIZE | SceneBeautifier::PROCESS_CIRCUMSCRIBING;

const std::set<ShapeType>& ShapePathSceneBeautifiedRecognizer::baseShapeTypes()
{
    static const std::set<ShapeType> types = {
        Circle, Ellipse, Rect, Star5, Cross, LShape, Chevron, Elongated_Hexagon, Parallelogram, Line, Arrow,
        DoubleArrow, LeftArrow, LeftRightArrow, Moon, Diamond, Square, Isosceles_Trapezium, RightAngled_Trapezium,
        Pentagon_Equilateral, Triangle_Equilateral, Triangle_Isosceles, Triangle_RightAngled,
        Triangle_RightAngled_Isosceles, Triangle, Pentagram, Heart, RectCallout, Donut, OvalCallout,
        RectCallout_Fusion, OvalCallout_Fusion, LeftArrow_Fusion, LeftRightArrow_Fusion, NotchArrow, Star4, Hexagon,
        Pentagon, Star6, Cube, Cylinder, Cylinder_Fusion, Quadrilateral, SnipCornerRectangle,
        FlowchartPredefinedProcess, FlowchartTerminator, FlowchartStoredData, FlowchartDelay, FlowchartDocument,
        Wave};
    return types;
}

ShapePathVector ShapePathSceneBeautifiedRecognizer::recognize(const VectorPointFVectors& strokes)
{
    PassState state(strokes);
    const float ppi = getPPI();
    runShapePass(state, ppi, without(baseShapeTypes(), Beautifier::closedShapePassExclusions()), true);
    runConnectorPass(state, ppi);
    runShapePass(state, ppi, baseShapeTypes(), false);
    SceneBeautifier().process(state.scene, BEAUTIFY_FLAGS);

    // Paths the caller no longer holds leave the map before this call's come in.
    m_strokeIndexes.dropExpired();
    ShapePathVector paths;
    // Pairing child i with objectStrokes[i] relies on the scene keeping one child per recorded
    // object, in the order the objects were added.
    for (size_t i = 0; i < state.scene.getChildCount(); ++i) {
        paths.push_back(convertToShapePath(*state.scene.getChildAtIndex(i)));
        m_strokeIndexes.add(paths.back(), state.objectStrokes[i]);
    }
    return paths;
}

SizeTVector ShapePathSceneBeautifiedRecognizer::getIndexesOfStrokesForShapePath(const ShapePath& path) const
{
    // A path without commands never maps to strokes, so the lookup is skipped for it.
    if (path.getPathSegments().empty())
        return SizeTVector();
    return m_strokeIndexes.find(path);
}

} // namespace Recognition
} // namespace Vek
