#!/usr/bin/env bash
# A shared library exports only its JNI entry points, under its version node.
# With a fourth argument naming a binding whose surface is written out below,
# the entry points must be exactly those: nothing missing, nothing extra.
set -euo pipefail
lib="$1" prefix="$2" node="$3" binding="${4:-}"

# Java method names of the shape library's entry points, written out by the
# naming rules: new_X (or new_X__SWIG_n for several constructors), delete_X,
# X_method, X_field_get/_set, X_CONSTANT_get.
class() {  # class constructor-count operation...
  local c="$1" n="$2"
  shift 2
  if [ "$n" -eq 1 ]; then
    echo "new_$c"
  else
    for ((i = 0; i < n; ++i)); do echo "new_${c}__SWIG_$i"; done
  fi
  echo "delete_$c"
  for op in "$@"; do echo "${c}_$op"; done
}
fields() {  # class field... : the getter and setter of each
  local c="$1"
  shift
  for f in "$@"; do echo "${c}_${f}_get"; echo "${c}_${f}_set"; done
}
vector() {
  class "$1" 2 size capacity reserve isEmpty clear add get set
}
expected_inkshape() {
  for v in PointFVector VectorPointFVectors LinesFVector SizeTVector ShapeTypeVector ShapeInfoVector \
           VectorShapeInfoVectors TypeVector StringVector RecognitionResultVector ConnectorInfoVector \
           ConnectorRecognitionResultVector SceneStrokeVector VectorSceneStrokeVector PathSegmentVector \
           ShapePathVector; do
    vector "$v"
  done
  class PointF 2 compare getFarthestPointIndex getX getY infinitePoint isPointClose isValid setX setY
  class LineF 2 compare containsPoint cos directLineFromPoint extendLine__SWIG_0 extendLine__SWIG_1 getA getB \
    getBoundingBox getC getCrossPoint getDistanceFromSegment getDistanceToSegment getEndPoint \
    getFarthestPointIndex getHalfPlaneIndex getLength getMiddlePoint getModuleAB getOverlappedLineSegment \
    getParallelLine getPerpendicularLine getPointProjection getPointRelfection getPointsRelfection \
    getRevertLine getSignedDistanceToPoint getSquareDistanceToSegment getSquareLength getStartPoint \
    hasIntersection isLineContinueLine isPointLocalToLine isPointLocalToSegment isPointOnEnd isValid revert \
    squareDistanceToLine
  class RectF 3 areOverlap compare containsPoint extendBounds getHeight getLeftTop getRightBottom getWidth \
    isValid makeRect__SWIG_0 makeRect__SWIG_1 mergeBounds
  class FloatPair 3
  fields FloatPair first second
  class ShapeInfo 7 DefaultRelevance_get adjustToAxis__SWIG_0 adjustToAxis__SWIG_1 angle clone compare \
    generatePoints getBounds getRecognizedPoints getRecognizedPointsByRef getRelevance getShapeType getTrace \
    isClosedShape isComplexShape isValid nameByType setAngle setRecognizedPoints setRelevance setTrace \
    shapeTypeToString
  class RecognitionContext 4 getPPI getRecognitionMode isShapeAvailable shouldRecognize
  class RecognitionResult 3 getIndexesOfGestures getShapeInfos__SWIG_0
  class ConnectorInfo 5 getBeginPoint getBeginPointType getBendPoints getConnectorType getEndPoint \
    getEndPointType removeBendPoint setBeginPoint setBeginPointType setBendPoints setEndPoint setEndPointType
  class ConnectorRecognitionResult 3 getConnectorInfo__SWIG_0 getIndexesOfGestures__SWIG_0
  class ShapeRecognizerV2 1 recognize
  class Scene 1 addConnectorObject__SWIG_0 addConnectorObject__SWIG_1 addPolygonObject__SWIG_0 \
    addPolygonObject__SWIG_1 addPolylineObject__SWIG_0 addPolylineObject__SWIG_1 addShapeObject__SWIG_0 \
    addShapeObject__SWIG_1 getChildAtIndex getChildCount
  # No constructor: Java only receives the objects a scene owns.
  echo delete_SceneObject
  echo SceneObject_accept
  echo SceneObject_getStrokeStyle
  for pair in Shape:getShapeInfo Polyline:getPoints Polygon:getPoints Connector:getConnectorInfo; do
    c="SceneObject${pair%%:*}"
    echo "delete_$c"
    echo "${c}_SWIGUpcast"
    echo "${c}_${pair#*:}"
  done
  class SceneObjectVisitor 1 visit__SWIG_0 visit__SWIG_1 visit__SWIG_2 visit__SWIG_3 director_connect \
    change_ownership
  class SceneStroke 3
  fields SceneStroke points style
  class SceneStrokeStyle 2 getColor getPen getWidth setColor setPen setWidth
  class SceneRecognizer 1 SceneRecognitionMode_None_get SceneRecognitionMode_Shapes_get \
    SceneRecognitionMode_Connectors_get SceneRecognitionMode_ShapesAndConnectors_get recognize__SWIG_0 \
    recognize__SWIG_1
  class ConnectorRecognizer 1 recognize
  class SceneBeautifier 2 PROCESS_ADJUSTING_get PROCESS_ALL_get PROCESS_CIRCUMSCRIBING_get \
    PROCESS_CONNECTOR_AXIS_ADJUSTING_get PROCESS_LINKING_get PROCESS_SHAPE_AXIS_ADJUSTING_get \
    PROCESS_STANDARTIZE_get processShapeAdjustingToAxis processShapeAligning processShapeCircumscribing \
    processShapeLinking processShapeStandardize process__SWIG_0 process__SWIG_1
  class SceneBeautifierSettings 1
  fields SceneBeautifierSettings alignSettings circumscriberSettings connectorSettings linkerSettings
  class SceneLinkerSettings 1
  fields SceneLinkerSettings maxConnectionDistance_VertexPoint maxConnectionDistance_MiddlePoint \
    maxConnectionDistance_LinePoint
  class SceneConnectorSettings 1
  fields SceneConnectorSettings arrowSize
  class SceneAlignSettings 1
  fields SceneAlignSettings snapDelta polygonAngle polylineAngle shapeAngle
  class SceneCircumscriberSettings 1
  fields SceneCircumscriberSettings maxCentroidsDistance maxRelativeCenterDistance maxAxesAngle \
    maxLengthsDiffEllipseAndShape minRadiusRatio maxRadiusRatio
  class SceneConverter 1 convert2Strokes__SWIG_0 convert2Strokes__SWIG_1
  class ShapePath 4 compare getAngleOfShape getBeginPointType getBounds getEndPointType getPathSegments getType \
    getTypeString swap
  class PathSegment 2 TYPE_MOVETO_get TYPE_LINETO_get TYPE_QUADTO_get TYPE_CUBICTO_get TYPE_ARCTO_get \
    TYPE_CLOSE_get compare
  fields PathSegment type x y x1 y1 x2 y2
  class ShapeRecognizerExternal 1 getIndexesOfStrokesForShapePath getPPI recognize setPPI
  class PolylineSmoother 1 linearize smoothPolyline
  echo swig_module_init
}

# The signature library's entry points, by the same rules.
expected_inksign() {
  for v in PointFVector VectorPointFVectors FloatVector UInt32Vector Stroke Signature; do
    vector "$v"
  done
  class PointF 2 compare getFarthestPointIndex getX getY infinitePoint isPointClose isValid setX setY
  local overloads=(addBatch__SWIG_{0..4} addHistoricalPoint__SWIG_{0..4})
  local readers=() setters=()
  for f in Orientation Point Pressure Tilt Timestamp X Y; do
    readers+=("get$f" "getHistorical$f")
  done
  for f in Orientation Point Pressure Tilt Timestamp; do setters+=("set$f"); done
  class TouchPoint 7 "${overloads[@]}" "${readers[@]}" "${setters[@]}" compare getHistorySize setHistoricalPoint
  class Trainer 2 addSignature getSignaturesNumber getSimplicityLevel getValidateNextSignature isSimplicityChecking \
    setSimplicityChecking setSimplicityLevel setValidateNextSignature trainModel
  for c in MAX_NUMBER_OF_POINTS_IN_SIGNATURE MAX_SIGNATURES_AMOUNT MIN_NUMBER_OF_POINTS_IN_SIGNATURE \
           MIN_SIGNATURES_AMOUNT; do
    echo "Trainer_${c}_get"
  done
  class Verifier 1 getModel getStrictnessLevel isAddExtraSignatures isAddExtraSignaturesToFullModel isAuthentic \
    isModelChanged setAddExtraSignatures setAddExtraSignaturesToFullModel setStrictnessLevel
  class UserModel 2 getSignaturesNumber isValid readModel writeModel
  class SignatureEngine 1 clearModel getModel getRegisteredCount initRegister signatureRegister verify
  # The reader and writer interfaces have no constructor; Java makes the string forms.
  echo delete_UserModelReader
  echo UserModelReader_read__SWIG_0
  echo UserModelReader_read__SWIG_1
  echo delete_UserModelWriter
  echo UserModelWriter_write__SWIG_0
  echo UserModelWriter_write__SWIG_1
  class UserModelStringReader 1 SWIGUpcast
  class UserModelStringWriter 1 SWIGUpcast getString
}

# readelf's whole output first: grep -q would close the pipe early.
versions=$(readelf -V "$lib")
grep -q "Name: $node" <<<"$versions" || { echo "$lib: no version node $node"; exit 1; }
symbols=$(nm -D --defined-only "$lib" | awk '{print $3}')
extra=$(grep -v "^${prefix}" <<<"$symbols" | grep -vx "$node" || true)
if [ -n "$extra" ]; then
  echo "$lib exports more than its entry points:"
  echo "$extra" | head -20
  exit 1
fi
unversioned=$(grep "^${prefix}" <<<"$symbols" | grep -v "@@${node}$" || true)
if [ -n "$unversioned" ]; then
  echo "$lib: entry points outside $node:"
  echo "$unversioned" | head -20
  exit 1
fi
count=$(grep -c "^${prefix}" <<<"$symbols" || true)
[ "$count" -gt 0 ] || { echo "$lib exports no entry point"; exit 1; }

if [ -n "$binding" ]; then
  # JNI form of a Java method name: every underscore written as _1.
  want=$("expected_$binding" | sed -e 's/_/_1/g' -e "s/^/${prefix}/" | sort)
  have=$(grep "^${prefix}" <<<"$symbols" | sed -e "s/@@${node}$//" | sort)
  dups=$(uniq -d <<<"$want")
  [ -z "$dups" ] || { echo "written out twice: $dups"; exit 1; }
  missing=$(comm -23 <(echo "$want") <(echo "$have"))
  surplus=$(comm -13 <(echo "$want") <(echo "$have"))
  if [ -n "$missing" ] || [ -n "$surplus" ]; then
    [ -z "$missing" ] || { echo "missing entry points:"; echo "$missing"; }
    [ -z "$surplus" ] || { echo "entry points not in the binding's surface:"; echo "$surplus"; }
    exit 1
  fi
  echo "$lib: exactly the $count entry points of $binding under $node"
  exit 0
fi
echo "$lib: $count entry points under $node, nothing else"
