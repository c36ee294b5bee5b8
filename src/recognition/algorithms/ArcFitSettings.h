#ifndef VEK_RECOGNITION_ALGORITHMS_ARCFITSETTINGS_H
#define VEK_RECOGNITION_ALGORITHMS_ARCFITSETTINGS_H

namespace Vek {
namespace RecognitionAlgorithms {

// Limits of acceptArc, in this order.
struct ArcFitSettings {
    float minBulge;           // farthest interior point off the chord, fraction of the chord
    float minSweep;           // angle the chord subtends at the centre
    float maxRadialSpread;    // mean relative radial deviation
    float maxResidual;        // residual per point and unit of path length
    float competitorFactor;   // a corner or short polyline this many times better beats the arc
    float convexTolerance;    // simplification tolerance of the convexity test, fraction of the chord
    float polylineTolerance;  // simplification tolerance of the polyline competitor
    int maxPolylineVertices;  // polylines with more vertices are no competitor
    bool skipPolylineTest;    // set by the caller

    static ArcFitSettings standard();
    static ArcFitSettings wide();
};

} // namespace RecognitionAlgorithms
} // namespace Vek

#endif
