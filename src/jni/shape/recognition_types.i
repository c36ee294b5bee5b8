/* Shape types, recognized shapes, contexts, results and connector records. */

%ignore Vek::Recognition::shapeTypeNames;
%ignore Vek::Recognition::isShapeTypeValue;
%ignore Vek::Recognition::SHAPE_TYPE_COUNT;
/* Enumerators become Java constants: no entry point per value. */
%javaconst(1);
%include "geometry/ShapeType.h"
%javaconst(0);

%template(ShapeTypeVector) std::vector< Vek::Recognition::ShapeType >;

namespace Vek {
namespace Recognition {

class ShapeInfo {
public:
  static const float DefaultRelevance;
  ShapeInfo();
  ShapeInfo(Vek::Recognition::ShapeType type, const Vek::PointFVector& points, float relevance = DefaultRelevance);
  ShapeInfo(Vek::Recognition::ShapeType type, const Vek::PointFVector& points, float angle, float relevance);
  ShapeInfo(Vek::Recognition::ShapeType type, const Vek::RectF& rect, float relevance = DefaultRelevance);
  ShapeInfo(const Vek::Recognition::ShapeInfo& other);
  virtual ~ShapeInfo();
  bool isValid() const;
  Vek::Recognition::ShapeType getShapeType() const;
  Vek::RectF getBounds() const;
  Vek::PointFVector& getRecognizedPointsByRef();
  Vek::PointFVector getRecognizedPoints() const;
  void setRecognizedPoints(const Vek::PointFVector& points);
  float getRelevance() const;
  void setRelevance(float relevance);
  std::string shapeTypeToString() const;
  bool isComplexShape() const;
  bool isClosedShape() const;
  float angle() const;
  void setAngle(float angle, const Vek::PointF center);
  bool adjustToAxis(float tolerance = 0.2617994f);
  bool compare(const Vek::Recognition::ShapeInfo& other) const;
  void setTrace(const std::string& trace);
  std::string getTrace() const;
  static std::string nameByType(Vek::Recognition::ShapeType type);
  Vek::VectorPointFVectors generatePoints(int count) const;
  Vek::Recognition::ShapeInfo clone() const;
};

typedef std::vector< Vek::Recognition::ShapeInfo > ShapeInfoVector;
typedef std::vector< ShapeInfoVector > VectorShapeInfoVectors;

class RecognitionContext {
public:
  RecognitionContext(float ppi);
  RecognitionContext(float ppi, const Vek::Recognition::ShapeTypeVector& enabledTypes, int recognitionMode = 0);
  RecognitionContext(const Vek::Recognition::RecognitionContext& other);
  ~RecognitionContext();
  float getPPI() const;
  int getRecognitionMode() const;
  bool isShapeAvailable(Vek::Recognition::ShapeType type) const;
  bool shouldRecognize(Vek::Recognition::ShapeType type) const;
};

/* Java sees one accessor where C++ has a const and a non-const one. */
%warnfilter(516) RecognitionResult;
%warnfilter(516) ConnectorRecognitionResult;

class RecognitionResult {
public:
  RecognitionResult();
  RecognitionResult(const Vek::Recognition::ShapeInfoVector& shapeInfos, const Vek::SizeTVector& indexesOfGestures);
  RecognitionResult(const Vek::Recognition::RecognitionResult& other);
  Vek::Recognition::ShapeInfoVector& getShapeInfos();
  const Vek::Recognition::ShapeInfoVector& getShapeInfos() const;
  const Vek::SizeTVector& getIndexesOfGestures() const;
};

class ConnectorInfo {
public:
  ConnectorInfo();
  ConnectorInfo(const Vek::PointF& begin, const Vek::PointF& end);
  ConnectorInfo(const Vek::PointF& begin, const Vek::PointF& end, int beginPointType, int endPointType);
  ConnectorInfo(int connectorType, const Vek::PointF& begin, const Vek::PointF& end, int beginPointType,
                int endPointType, const Vek::PointFVector& bendPoints);
  ConnectorInfo(const Vek::Recognition::ConnectorInfo& other);
  ~ConnectorInfo();
  int getConnectorType() const;
  Vek::PointF getBeginPoint() const;
  void setBeginPoint(const Vek::PointF& p);
  Vek::PointF getEndPoint() const;
  void setEndPoint(const Vek::PointF& p);
  int getBeginPointType() const;
  void setBeginPointType(int type);
  int getEndPointType() const;
  void setEndPointType(int type);
  Vek::PointFVector getBendPoints() const;
  void setBendPoints(const Vek::PointFVector& points);
  void removeBendPoint(size_t index);
};

class ConnectorRecognitionResult {
public:
  ConnectorRecognitionResult();
  ConnectorRecognitionResult(const Vek::Recognition::ConnectorInfo& info, const Vek::SizeTVector& indexesOfGestures);
  ConnectorRecognitionResult(const Vek::Recognition::ConnectorRecognitionResult& other);
  Vek::Recognition::ConnectorInfo& getConnectorInfo();
  const Vek::Recognition::ConnectorInfo& getConnectorInfo() const;
  Vek::SizeTVector& getIndexesOfGestures();
  const Vek::SizeTVector& getIndexesOfGestures() const;
};

typedef std::vector< Vek::Recognition::RecognitionResult > RecognitionResultVector;

class ShapeRecognizerV2 {
public:
  ShapeRecognizerV2();
  ~ShapeRecognizerV2();
  Vek::Recognition::RecognitionResultVector recognize(const Vek::VectorPointFVectors& strokes,
                                                      const Vek::Recognition::RecognitionContext& context);
};

} // namespace Recognition
} // namespace Vek

%template(ShapeInfoVector) std::vector< Vek::Recognition::ShapeInfo >;
%template(VectorShapeInfoVectors) std::vector< std::vector< Vek::Recognition::ShapeInfo > >;
%template(RecognitionResultVector) std::vector< Vek::Recognition::RecognitionResult >;
%template(ConnectorInfoVector) std::vector< Vek::Recognition::ConnectorInfo >;
%template(ConnectorRecognitionResultVector) std::vector< Vek::Recognition::ConnectorRecognitionResult >;
