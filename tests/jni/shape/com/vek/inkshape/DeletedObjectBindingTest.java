package com.vek.inkshape;

import static org.junit.Assert.assertEquals;
import static org.junit.Assert.fail;

import com.vek.jnitest.DeletedProxies;
import org.junit.Test;

/** A proxy used after delete() raises NullPointerException instead of ending the process. */
public class DeletedObjectBindingTest {
    @Test
    public void everyMethodOfEveryDeletedProxyRaisesNullPointerException() throws Exception {
        DeletedProxies.assertEveryMethodRaises(RecognitionEngineJNI.class,
            ShapeInfo.class, PointFVector.class, PointF.class, RecognitionContext.class,
            ShapeRecognizerV2.class, PolylineSmoother.class, ConnectorInfo.class,
            RecognitionResult.class, RectF.class, LineF.class, FloatPair.class,
            ShapeInfoVector.class, Scene.class, SceneObject.class, SceneObjectShape.class,
            SceneObjectPolyline.class, SceneObjectPolygon.class, SceneObjectConnector.class,
            SceneObjectVisitor.class, SceneStroke.class, SceneStrokeStyle.class, SceneRecognizer.class,
            ConnectorRecognizer.class, SceneBeautifier.class, SceneBeautifierSettings.class,
            SceneLinkerSettings.class, SceneConnectorSettings.class, SceneAlignSettings.class,
            SceneCircumscriberSettings.class, SceneConverter.class, ShapePath.class, PathSegment.class,
            ShapeRecognizerExternal.class, SceneStrokeVector.class, VectorSceneStrokeVector.class,
            PathSegmentVector.class, ShapePathVector.class);
    }

    @Test
    public void theCallerSeesWhichObjectWasDeleted() {
        ShapeRecognizerV2 r = new ShapeRecognizerV2();
        r.delete();
        try {
            r.recognize(new VectorPointFVectors(), new RecognitionContext(160));
            fail("a deleted recognizer ran");
        } catch (NullPointerException e) {
            assertEquals("Vek::Recognition::ShapeRecognizerV2 object is null (deleted)", e.getMessage());
        }
    }
}
