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
    explicit RecognitionContext(float ppi);
    RecognitionContext(float ppi, const ShapeTypeVector& enabledTypes, int recognitionMode = 0);
    RecognitionContext(float ppi, const std::set<ShapeType>& enabledTypes, int recognitionMode);
    // Shares the disabled set; never inherits extra types.
    RecognitionContext(const RecognitionContext& other);
    RecognitionContext& operator=(const RecognitionContext& other);
    ~RecognitionContext();

    float getPPI() const;
    // The density with 0 (or a fuzzy-zero value) replaced by 160.
    float getEffectivePPI() const;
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

// The density consumers use: 160 for 0 or a fuzzy-zero (or non-finite) value.
float effectivePPI(float ppi);

} // namespace Recognition
} // namespace Vek

#endif
