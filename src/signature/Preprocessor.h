#ifndef VEK_SIGNATURE_PREPROCESSOR_H
#define VEK_SIGNATURE_PREPROCESSOR_H

#include <vector>

#include "signature/BasePreprocessor.h"

namespace Vek {
namespace Signature {

// Standardizes positions and pen channels over the whole signature, resamples every
// stroke to a common step keeping its corners, and joins the strokes.
class Preprocessor : public BasePreprocessor {
public:
    Preprocessor();

    TouchPointVectorPtr preprocess(const Signature& signature) const override;

    // Resamples each stroke in place to the average step of all strokes.
    virtual void resample(std::vector<Stroke>& strokes) const;
};

// Angle at b between b->a and b->c in degrees: 180 for a straight continuation, 0 for a
// reversal or when either leg has zero length.
float angleAt(const PointF& a, const PointF& b, const PointF& c);

} // namespace Signature
} // namespace Vek

#endif
