#ifndef VEK_RECOGNITION_ALGORITHMS_LINEFITSETTINGS_H
#define VEK_RECOGNITION_ALGORITHMS_LINEFITSETTINGS_H

namespace Vek {
namespace RecognitionAlgorithms {

// Limits of acceptLine, in this order.
struct LineFitSettings {
    float outlierRatio;          // a deviation this many times the RMS one is a single outlier
    float maxDeviation;          // largest deviation, fraction of the chord
    float maxMeanDeviation;      // largest RMS deviation, fraction of the chord
    float cornerResidualFactor;  // a corner this many times better beats the line
    float minCornerDepth;        // a competing corner's depth, fraction of the chord
    float cornerMaxCos;          // a competing corner is sharper than this cosine
    float arcMinDeficit;         // the points see the chord under at least π minus this
    float arcResidualFactor;     // an arc this many times better beats the line
    float minDirectionCos;       // the fitted segment points the way of the run

    static LineFitSettings standard();
    static LineFitSettings strict();
    static LineFitSettings tolerant();
};

// What acceptLine measured (squared distances to the fitted line).
struct LineFitReport {
    float chordSquared = 0;
    float maxSquaredDeviation = 0;
    float meanSquaredDeviation = 0;
};

} // namespace RecognitionAlgorithms
} // namespace Vek

#endif
