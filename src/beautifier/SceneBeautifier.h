#ifndef VEK_BEAUTIFIER_SCENEBEAUTIFIER_H
#define VEK_BEAUTIFIER_SCENEBEAUTIFIER_H

#include "beautifier/SceneBeautifierSettings.h"

namespace Vek {
namespace Beautifier {

class Scene;
class SceneShapeLinker;

// Tidies a recognized scene in place: straightens shapes, polygons, polylines and
// connectors to the axes, gives a few shape types their standard proportions, fits
// shapes drawn inside other shapes to them, aligns the centres and edges of shapes that
// nearly line up and attaches connector ends to the shapes they point at. It changes the
// objects' geometry and their parent and children links, never which objects there are.
// Holds only its copy of the settings; each call works on the scene it is given.
class SceneBeautifier {
public:
    // Stages of process, as bits; the values cross the Java boundary unchanged.
    static const int PROCESS_SHAPE_AXIS_ADJUSTING = 1;      // shapes and polygons to the axes
    static const int PROCESS_CONNECTOR_AXIS_ADJUSTING = 2;  // polylines and connectors to the axes
    static const int PROCESS_ADJUSTING = 4;                 // aligning centres and edges
    static const int PROCESS_STANDARTIZE = 8;               // standard proportions
    static const int PROCESS_CIRCUMSCRIBING = 16;           // shapes fitted into shapes
    static const int PROCESS_LINKING = 32;                  // connector ends onto shapes
    static const int PROCESS_ALL = 255;

    // With the default settings.
    SceneBeautifier();
    explicit SceneBeautifier(const SceneBeautifierSettings& settings);
    ~SceneBeautifier();

    // Runs the stages whose bits are set in `flags`, in this order: linking's choice of
    // anchors, standardizing, shape axis adjusting, circumscribing, aligning, linking's
    // moves, connector axis adjusting (holding linked ends when linking runs too).
    // Always true.
    bool process(Scene& scene, int flags = PROCESS_ALL) const;

    // The stages alone.
    // Shape and polygon axis adjusting; true.
    bool processShapeAdjustingToAxis(Scene& scene) const;
    // Aligning: up to three rounds of a centre pass and an edge pass, stopping after a
    // round that moved nothing; false only when the first round moved nothing.
    bool processShapeAligning(Scene& scene) const;
    // Standardizing; true.
    bool processShapeStandardize(Scene& scene) const;
    // Circumscribing; false for an empty scene, else true.
    bool processShapeCircumscribing(Scene& scene) const;
    // Both halves of linking back to back; the second half's result (true).
    bool processShapeLinking(Scene& scene) const;

    const SceneBeautifierSettings& getSettings() const { return m_settings; }

private:
    void processConnectorAdjustingToAxis(Scene& scene, SceneShapeLinker* linker) const;
    bool alignCentres(Scene& scene) const;
    bool alignEdges(Scene& scene) const;

    SceneBeautifierSettings m_settings;
};

} // namespace Beautifier
} // namespace Vek

#endif
