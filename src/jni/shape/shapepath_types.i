/* Shape paths, their segments and the recognizer that returns them. */

namespace Vek {
namespace Recognition {

struct PathSegment {
  static const int TYPE_MOVETO;
  static const int TYPE_LINETO;
  static const int TYPE_QUADTO;
  static const int TYPE_CUBICTO;
  static const int TYPE_ARCTO;
  static const int TYPE_CLOSE;
  int type;
  float x;
  float y;
  float x1;
  float y1;
  float x2;
  float y2;
  PathSegment();
  /* All seven values from Java: one entry, not one per defaulted argument. */
  PathSegment(int t, float px, float py, float px1, float py1, float px2, float py2);
  bool compare(const Vek::Recognition::PathSegment& other) const;
};

typedef std::vector< Vek::Recognition::PathSegment > PathSegmentVector;

class ShapePath {
public:
  ShapePath();
  ShapePath(int type, const Vek::Recognition::PathSegmentVector& segments, float angleDegrees);
  ShapePath(int type, const Vek::Recognition::PathSegmentVector& segments, int beginPointType, int endPointType);
  ShapePath(const Vek::Recognition::ShapePath& other);
  int getType() const;
  std::string getTypeString() const;
  Vek::Recognition::PathSegmentVector getPathSegments() const;
  Vek::RectF getBounds() const;
  float getAngleOfShape() const;
  int getBeginPointType() const;
  int getEndPointType() const;
  bool compare(const Vek::Recognition::ShapePath& other) const;
  void swap(Vek::Recognition::ShapePath& other);
};

typedef std::vector< Vek::Recognition::ShapePath > ShapePathVector;

class ShapeRecognizerExternal {
public:
  ShapeRecognizerExternal();
  ~ShapeRecognizerExternal();
  void setPPI(float ppi);
  float getPPI() const;
  Vek::Recognition::ShapePathVector recognize(const Vek::VectorPointFVectors& strokes);
  Vek::SizeTVector getIndexesOfStrokesForShapePath(const Vek::Recognition::ShapePath& path) const;
};

} // namespace Recognition
} // namespace Vek

%template(PathSegmentVector) std::vector< Vek::Recognition::PathSegment >;
%template(ShapePathVector) std::vector< Vek::Recognition::ShapePath >;
