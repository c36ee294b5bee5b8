/* Points, lines, rectangles and their containers. */

namespace Vek {

typedef float Float;

template <typename T> struct Point {
  Point();
  Point(T x, T y);
  T getX() const;
  T getY() const;
  void setX(T v);
  void setY(T v);
  static Vek::Point<T> infinitePoint();
  bool compare(const Vek::Point<T>& other) const;
  bool isValid() const;
  bool isPointClose(const Vek::Point<T>& other, float tolerance) const;
  size_t getFarthestPointIndex(const std::vector< Vek::Point<T> >& points, size_t first, size_t last) const;
};

template <typename T> struct Rect {
  Rect();
  Rect(const Vek::Point<T>& leftTop, const Vek::Point<T>& rightBottom);
  Rect(T left, T top, T right, T bottom);
  static Vek::Rect<T> makeRect(const Vek::Point<T>& p1, const Vek::Point<T>& p2);
  static Vek::Rect<T> makeRect(T x1, T y1, T x2, T y2);
  T getWidth() const;
  T getHeight() const;
  Vek::Point<T> getLeftTop() const;
  Vek::Point<T> getRightBottom() const;
  bool containsPoint(const Vek::Point<T>& p) const;
  bool isValid() const;
  bool areOverlap(const Vek::Rect<T>& other) const;
  Vek::Rect<T> mergeBounds(const Vek::Rect<T>& other) const;
  Vek::Rect<T> extendBounds(float d) const;
  bool compare(const Vek::Rect<T>& other) const;
};

template <typename T> class Line {
public:
  Line();
  Line(const Vek::Point<T>& start, const Vek::Point<T>& end);
  const Vek::Point<T>& getStartPoint() const;
  const Vek::Point<T>& getEndPoint() const;
  Vek::Point<T> getMiddlePoint() const;
  T getA() const;
  T getB() const;
  T getC() const;
  T getModuleAB() const;
  T getSquareLength() const;
  T getLength() const;
  T getSignedDistanceToPoint(const Vek::Point<T>& p) const;
  T squareDistanceToLine(const Vek::Point<T>& p) const;
  void revert();
  Vek::Line<T> getRevertLine() const;
  T cos(const Vek::Line<T>& other) const;
  size_t getFarthestPointIndex(const std::vector< Vek::Point<T> >& points, size_t first, size_t last) const;
  Vek::Point<T> getCrossPoint(const Vek::Line<T>& other) const;
  Vek::Point<T> getPointProjection(const Vek::Point<T>& p) const;
  Vek::Point<T> getPointRelfection(const Vek::Point<T>& p) const;
  std::vector< Vek::Point<T> > getPointsRelfection(const std::vector< Vek::Point<T> >& points) const;
  int getHalfPlaneIndex(const Vek::Point<T>& p) const;
  Vek::Line<T> getPerpendicularLine(const Vek::Point<T>& p) const;
  Vek::Line<T> getParallelLine(const Vek::Point<T>& p) const;
  Vek::Line<T> extendLine(float factor, int mode = 2) const;
  Vek::Line<T> directLineFromPoint(const Vek::Point<T>& p) const;
  bool isValid() const;
  bool isPointOnEnd(const Vek::Point<T>& p, float tolerance) const;
  bool isLineContinueLine(const Vek::Line<T>& other, float tolerance) const;
  bool containsPoint(const Vek::Point<T>& p) const;
  T getSquareDistanceToSegment(const Vek::Point<T>& p) const;
  T getDistanceToSegment(const Vek::Point<T>& p) const;
  bool hasIntersection(const Vek::Line<T>& other) const;
  bool isPointLocalToLine(const Vek::Point<T>& p, float width) const;
  bool isPointLocalToSegment(const Vek::Point<T>& p, float width) const;
  std::pair<T, T> getDistanceFromSegment(const Vek::Line<T>& other) const;
  Vek::Line<T> getOverlappedLineSegment(const Vek::Line<T>& other) const;
  Vek::Rect<T> getBoundingBox() const;
  bool compare(const Vek::Line<T>& other) const;
};

} // namespace Vek

namespace std {
template <class T1, class T2> struct pair {
  pair();
  pair(T1 first, T2 second);
  pair(const std::pair<T1, T2>& other);
  T1 first;
  T2 second;
};
}

%template(PointF) Vek::Point<float>;
%template(RectF) Vek::Rect<float>;
%template(LineF) Vek::Line<float>;
%template(FloatPair) std::pair<float, float>;

namespace Vek {
typedef Vek::Point<float> PointF;
typedef Vek::Line<float> LineF;
typedef Vek::Rect<float> RectF;
typedef std::vector< Vek::Point<float> > PointFVector;
typedef std::vector< PointFVector > VectorPointFVectors;
typedef std::vector< Vek::Line<float> > LinesFVector;
typedef std::vector< size_t > SizeTVector;
typedef std::pair<float, float> FloatPair;
}

%template(PointFVector) std::vector< Vek::Point< float > >;
%template(VectorPointFVectors) std::vector< std::vector< Vek::Point< float > > >;
%template(LinesFVector) std::vector< Vek::Line< float > >;
%template(SizeTVector) std::vector< size_t >;
%template(TypeVector) std::vector< int >;
%template(StringVector) std::vector< std::string >;
