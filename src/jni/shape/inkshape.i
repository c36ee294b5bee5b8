/* Java binding of the shape library. The declarations below are the part of
 * the public classes that Java sees; the wrappers call the real headers. */
%module(directors="1") RecognitionEngine

%include "../common/ink_common.i"
%include <enums.swg>

%{
#include "geometry/ConnectorInfo.h"
#include "geometry/Line.h"
#include "geometry/Point.h"
#include "geometry/RecognitionContext.h"
#include "geometry/RecognitionResult.h"
#include "geometry/Rect.h"
#include "geometry/ShapeInfo.h"
#include "geometry/ShapeType.h"
#include "recognition/analysis/ShapeRecognizerV2.h"
#include "smoothing/PolylineSmoother.h"
#include "beautifier/ConnectorRecognizer.h"
#include "beautifier/Scene.h"
#include "beautifier/SceneBeautifier.h"
#include "beautifier/SceneBeautifierSettings.h"
#include "beautifier/SceneConverter.h"
#include "beautifier/SceneObject.h"
#include "beautifier/SceneObjectVisitor.h"
#include "beautifier/SceneRecognizer.h"
#include "beautifier/SceneStroke.h"
#include "beautifier/SceneStrokeStyle.h"
#include "shapepath/PathSegment.h"
#include "shapepath/ShapePath.h"
#include "shapepath/ShapeRecognizerExternal.h"
%}

%pragma(java) jniclasscode=%{
  static {
    System.loadLibrary("inkshape");
  }
%}

/* Out of range through Java is the vector range error, not a silent no-op. */
%exception Vek::Recognition::ConnectorInfo::removeBendPoint {
  if (arg2 >= arg1->getBendPoints().size()) {
    SWIG_JavaThrowException(jenv, SWIG_JavaIndexOutOfBoundsException, "vector index out of range");
    return $null;
  }
  $action
}

%include "geometry_types.i"
%include "recognition_types.i"
%include "smoothing_types.i"

/* A Java exception thrown by an upcall stays pending and reaches the Java
 * caller as it is: no C++ exception is thrown through library code. */
%feature("director:except") %{
  if (jenv->ExceptionCheck()) {
    if (swigjobj)
      jenv->DeleteLocalRef(swigjobj);
    return $null;
  }
%}

%include "scene_types.i"
%include "shapepath_types.i"
