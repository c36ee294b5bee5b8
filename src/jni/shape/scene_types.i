/* Scenes, their objects and visitors, strokes, the scene recognizer, the
 * connector recognizer, the beautifier with its settings and the converter. */

namespace Vek {
namespace Beautifier {

class SceneStrokeStyle {
public:
  SceneStrokeStyle();
  SceneStrokeStyle(const Vek::Beautifier::SceneStrokeStyle& other);
  ~SceneStrokeStyle();
  int getWidth() const;
  void setWidth(int width);
  int getColor() const;
  void setColor(int color);
  int getPen() const;
  void setPen(int pen);
};

struct SceneStroke {
  Vek::PointFVector points;
  Vek::Beautifier::SceneStrokeStyle style;
  SceneStroke();
  SceneStroke(const Vek::PointFVector& points);
  SceneStroke(const Vek::PointFVector& points, const Vek::Beautifier::SceneStrokeStyle& style);
};

typedef std::vector< Vek::Beautifier::SceneStroke > SceneStrokeVector;
typedef std::vector< SceneStrokeVector > VectorSceneStrokeVector;

class SceneObjectVisitor;

/* Abstract: Java only receives objects that a scene owns. */
class SceneObject {
public:
  virtual ~SceneObject();
  virtual void accept(Vek::Beautifier::SceneObjectVisitor& visitor) = 0;
  virtual Vek::Beautifier::SceneStrokeStyle getStrokeStyle() const = 0;
};

class SceneObjectShape : public virtual Vek::Beautifier::SceneObject {
public:
  virtual const Vek::Recognition::ShapeInfo& getShapeInfo() const = 0;
};

class SceneObjectPolyline : public virtual Vek::Beautifier::SceneObject {
public:
  virtual const Vek::PointFVector& getPoints() const = 0;
};

class SceneObjectPolygon : public virtual Vek::Beautifier::SceneObject {
public:
  virtual const Vek::PointFVector& getPoints() const = 0;
};

class SceneObjectConnector : public virtual Vek::Beautifier::SceneObject {
public:
  virtual const Vek::Recognition::ConnectorInfo& getConnectorInfo() const = 0;
};

/* Java implements it: the only way to tell an object's kind, since Java has
 * no downcast. */
%feature("director") SceneObjectVisitor;

class SceneObjectVisitor {
public:
  virtual ~SceneObjectVisitor();
  virtual void visit(Vek::Beautifier::SceneObjectShape& object) = 0;
  virtual void visit(Vek::Beautifier::SceneObjectPolyline& object) = 0;
  virtual void visit(Vek::Beautifier::SceneObjectPolygon& object) = 0;
  virtual void visit(Vek::Beautifier::SceneObjectConnector& object) = 0;
};

class Scene {
public:
  Scene();
  ~Scene();
  size_t getChildCount() const;
  Vek::Beautifier::SceneObject* getChildAtIndex(size_t index) const;
  Vek::Beautifier::SceneObject* addShapeObject(const Vek::Recognition::ShapeInfo& shapeInfo,
                                               const Vek::Beautifier::SceneStrokeStyle* style = nullptr);
  Vek::Beautifier::SceneObject* addPolylineObject(const Vek::PointFVector& points,
                                                  const Vek::Beautifier::SceneStrokeStyle* style = nullptr);
  Vek::Beautifier::SceneObject* addPolygonObject(const Vek::PointFVector& points,
                                                 const Vek::Beautifier::SceneStrokeStyle* style = nullptr);
  Vek::Beautifier::SceneObject* addConnectorObject(const Vek::Recognition::ConnectorInfo& connectorInfo,
                                                   const Vek::Beautifier::SceneStrokeStyle* style = nullptr);
};

/* The constants' entry points carry the enumeration's name. */
%rename(SceneRecognitionMode_None) SceneRecognizer::None;
%rename(SceneRecognitionMode_Shapes) SceneRecognizer::Shapes;
%rename(SceneRecognitionMode_Connectors) SceneRecognizer::Connectors;
%rename(SceneRecognitionMode_ShapesAndConnectors) SceneRecognizer::ShapesAndConnectors;

class SceneRecognizer {
public:
  enum SceneRecognitionMode { None = 0, Shapes = 1, Connectors = 2, ShapesAndConnectors = 3 };
  SceneRecognizer();
  ~SceneRecognizer();
  bool recognize(Vek::Beautifier::Scene& scene, const Vek::Beautifier::SceneStrokeVector& strokes,
                 const Vek::Recognition::RecognitionContext& context,
                 Vek::Beautifier::SceneRecognizer::SceneRecognitionMode mode = ShapesAndConnectors) const;
};

struct SceneLinkerSettings {
  float maxConnectionDistance_VertexPoint;
  float maxConnectionDistance_MiddlePoint;
  float maxConnectionDistance_LinePoint;
};

struct SceneConnectorSettings {
  float arrowSize;
};

struct SceneAlignSettings {
  float snapDelta;
  float polygonAngle;
  float polylineAngle;
  float shapeAngle;
};

struct SceneCircumscriberSettings {
  float maxCentroidsDistance;
  float maxRelativeCenterDistance;
  float maxAxesAngle;
  float maxLengthsDiffEllipseAndShape;
  float minRadiusRatio;
  float maxRadiusRatio;
};

struct SceneBeautifierSettings {
  Vek::Beautifier::SceneLinkerSettings linkerSettings;
  Vek::Beautifier::SceneConnectorSettings connectorSettings;
  Vek::Beautifier::SceneAlignSettings alignSettings;
  Vek::Beautifier::SceneCircumscriberSettings circumscriberSettings;
};

class SceneBeautifier {
public:
  static const int PROCESS_SHAPE_AXIS_ADJUSTING;
  static const int PROCESS_CONNECTOR_AXIS_ADJUSTING;
  static const int PROCESS_ADJUSTING;
  static const int PROCESS_STANDARTIZE;
  static const int PROCESS_CIRCUMSCRIBING;
  static const int PROCESS_LINKING;
  static const int PROCESS_ALL;
  SceneBeautifier();
  SceneBeautifier(const Vek::Beautifier::SceneBeautifierSettings& settings);
  ~SceneBeautifier();
  bool process(Vek::Beautifier::Scene& scene, int flags = PROCESS_ALL) const;
  bool processShapeAdjustingToAxis(Vek::Beautifier::Scene& scene) const;
  bool processShapeAligning(Vek::Beautifier::Scene& scene) const;
  bool processShapeStandardize(Vek::Beautifier::Scene& scene) const;
  bool processShapeCircumscribing(Vek::Beautifier::Scene& scene) const;
  bool processShapeLinking(Vek::Beautifier::Scene& scene) const;
};

class SceneConverter {
public:
  static Vek::Beautifier::SceneStrokeVector convert2Strokes(const Vek::Beautifier::Scene& scene, size_t index);
  static Vek::Beautifier::VectorSceneStrokeVector convert2Strokes(const Vek::Beautifier::Scene& scene);
};

} // namespace Beautifier

namespace Recognition {

typedef std::vector< Vek::Recognition::ConnectorRecognitionResult > ConnectorRecognitionResultVector;

class ConnectorRecognizer {
public:
  Vek::Recognition::ConnectorRecognitionResultVector recognize(const Vek::VectorPointFVectors& strokes,
                                                               float ppi) const;
};

} // namespace Recognition
} // namespace Vek

%template(SceneStrokeVector) std::vector< Vek::Beautifier::SceneStroke >;
%template(VectorSceneStrokeVector) std::vector< std::vector< Vek::Beautifier::SceneStroke > >;
