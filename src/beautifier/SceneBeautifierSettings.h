#ifndef VEK_BEAUTIFIER_SCENEBEAUTIFIERSETTINGS_H
#define VEK_BEAUTIFIER_SCENEBEAUTIFIERSETTINGS_H

namespace Vek {
namespace Beautifier {

// Settings of the beautifier stages. Lengths are in the scene's coordinate units (no
// density scaling), angles in radians. The records are plain values; the beautifier
// keeps its own copy.

// How far a connector or polyline end may be from what it attaches to.
struct SceneLinkerSettings {
    float maxConnectionDistance_VertexPoint = 100.0f;  // to a vertex, > 0
    float maxConnectionDistance_MiddlePoint = 100.0f;  // to a middle point, > 0
    float maxConnectionDistance_LinePoint = 70.0f;     // to a point on an outline, > 0
};

struct SceneConnectorSettings {
    // Kept for the host; no stage reads it (the outline's arrow heads have a fixed size).
    float arrowSize = 25.0f;
};

struct SceneAlignSettings {
    float snapDelta = 50.0f;              // coordinates closer than this are aligned, > 0
    float polygonAngle = 0.2617994f;      // kept for the host; no stage reads it
    float polylineAngle = 0.2617994f;     // axis tolerance of polygons, polylines and connectors
    float shapeAngle = 0.2617994f;        // axis tolerance of shapes
};

struct SceneCircumscriberSettings {
    float maxCentroidsDistance = 100.0f;            // longest centre offset of a fit
    float maxRelativeCenterDistance = 0.22f;        // longest centre offset against the size
    float maxAxesAngle = 0.34906584f;               // 20°: largest angle between aligned axes
    float maxLengthsDiffEllipseAndShape = 175.0f;   // of a shape fitted to an ellipse
    float minRadiusRatio = 0.8f;                    // sizes of a fit compare within
    float maxRadiusRatio = 1.2f;                    //   these two ratios (exclusive)
};

struct SceneBeautifierSettings {
    SceneLinkerSettings linkerSettings;
    SceneConnectorSettings connectorSettings;
    SceneAlignSettings alignSettings;
    SceneCircumscriberSettings circumscriberSettings;
};

} // namespace Beautifier
} // namespace Vek

#endif
