#ifndef VEK_GEOMETRY_RECOGNITIONCONTEXT_H
#define VEK_GEOMETRY_RECOGNITIONCONTEXT_H

#include <memory>
#include <set>

#include "geometry/ShapeType.h"
#include "geometry/ShapeTypeSets.h"

namespace Vek {
namespace Recognition {

struct RecognitionContextData;

// What one recognition call is asked for: the density of the input and the
// shape types wanted.
class RecognitionContext {
public:
    // Density in points per inch; the default set of enabled types; mode 0.
    explicit RecognitionContext(float ppi);
    // Only the listed types enabled (Unknown always is). Mode 0 is the default; any other
    // value makes the analyzers of several strokes search every window of strokes.
    RecognitionContext(float ppi, const ShapeTypeVector& enabledTypes, int recognitionMode = 0);
    RecognitionContext(float ppi, const std::set<ShapeType>& enabledTypes, int recognitionMode);
    // Shares the disabled set; never inherits extra types.
    RecognitionContext(const RecognitionContext& other);
    RecognitionContext& operator=(const RecognitionContext& other);
    ~RecognitionContext();

    // Density in points per inch as given by the caller, unchecked (may be 0, negative or NaN).
    float getPPI() const;
    // The density with 0, a fuzzy-zero or a non-finite value replaced by DEFAULT_PPI.
    float getEffectivePPI() const;
    // The mode as given; only 0 and "not 0" differ.
    int getRecognitionMode() const;

    // May the type be reported?
    bool isShapeAvailable(ShapeType type) const;
    // Must the type's analyzers run?
    bool shouldRecognize(ShapeType type) const;

    std::set<ShapeType> getEnabledTypes() const;
    void setExtraTypes(const std::set<ShapeType>& types);

private:
    std::unique_ptr<RecognitionContextData> m_data;
};

// The density a context reports as effective: DEFAULT_PPI for 0, a fuzzy-zero or a
// non-finite value; a negative density is reported as it stands.
float effectivePPI(float ppi);

// The density distance thresholds are scaled with: the effective density, and DEFAULT_PPI
// for a negative one too, which would turn every threshold around. The recognition
// stages and the segmentation all scale with this one.
float thresholdPPI(float ppi);

} // namespace Recognition
} // namespace Vek

#endif
