#ifndef VEK_RECOGNITION_ANALYSIS_SSHAPE_IVERTEXESADJUSTER_H
#define VEK_RECOGNITION_ANALYSIS_SSHAPE_IVERTEXESADJUSTER_H

#include "geometry/Point.h"
#include "recognition/analysis/sshape/SShapeContext.h"

namespace Vek {
namespace Recognition {
namespace SmartLines {

// Turns the drawn corners of a figure into the ideal corners of one shape.
class IVertexesAdjuster {
public:
    virtual ~IVertexesAdjuster() = default;
    virtual PointFVector adjustVertexes(const SShape::SShapeContext& context) const = 0;
};

} // namespace SmartLines
} // namespace Recognition
} // namespace Vek

#endif
