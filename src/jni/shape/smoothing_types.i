/* The polyline smoother: stateless, so Java only creates, calls and deletes it. */

namespace Vek {
namespace Recognition {

class PolylineSmoother {
public:
  PolylineSmoother();
  ~PolylineSmoother();
  Vek::Recognition::ShapeInfoVector smoothPolyline(const Vek::PointFVector& points) const;
  Vek::LinesFVector linearize(const Vek::PointFVector& points, float angle, float minLength, float tolerance) const;
};

} // namespace Recognition
} // namespace Vek
