package com.vek.inkshape;

import static org.junit.Assert.assertEquals;
import static org.junit.Assert.assertFalse;
import static org.junit.Assert.assertTrue;

import java.util.Arrays;
import org.junit.Test;

public class SceneRecognizerBindingTest {
    private final RecognitionContext context = new RecognitionContext(160);

    private SceneInk.Reader recognize(SceneRecognizer.SceneRecognitionMode mode, boolean expectAdded) {
        SceneRecognizer recognizer = new SceneRecognizer();
        Scene scene = new Scene();
        boolean added = mode == null ? recognizer.recognize(scene, SceneInk.strokes(SceneInk.page()), context)
                                     : recognizer.recognize(scene, SceneInk.strokes(SceneInk.page()), context, mode);
        assertEquals("mode " + mode, expectAdded, added);
        SceneInk.Reader r = SceneInk.Reader.read(scene);
        scene.delete();
        recognizer.delete();
        return r;
    }

    @Test
    public void eachModeRunsItsPasses() {
        assertEquals(0, SceneRecognizer.SceneRecognitionMode.SceneRecognitionMode_None.swigValue());
        assertEquals(3, SceneRecognizer.SceneRecognitionMode.SceneRecognitionMode_ShapesAndConnectors.swigValue());

        assertEquals(0, recognize(SceneRecognizer.SceneRecognitionMode.SceneRecognitionMode_None, false).kinds.size());

        // The shape pass alone: the straight stroke comes back as a connector object too.
        SceneInk.Reader shapes = recognize(SceneRecognizer.SceneRecognitionMode.SceneRecognitionMode_Shapes, true);
        assertEquals(3, shapes.kinds.size());
        assertEquals(ShapeType.Rect, shapes.shapes.get(0).getShapeType());
        assertEquals(ShapeType.Circle, shapes.shapes.get(1).getShapeType());

        SceneInk.Reader connectors = recognize(SceneRecognizer.SceneRecognitionMode.SceneRecognitionMode_Connectors, true);
        assertTrue(connectors.kinds.size() > 0);
        for (String kind : connectors.kinds)
            assertEquals("connector", kind);

        SceneInk.Reader both = recognize(SceneRecognizer.SceneRecognitionMode.SceneRecognitionMode_ShapesAndConnectors, true);
        assertEquals(Arrays.asList("shape", "shape", "connector"), both.kinds);
        assertEquals(ShapeType.Circle, both.shapes.get(1).getShapeType());
        // The default mode is shapes and connectors.
        assertEquals(both.kinds, recognize(null, true).kinds);
    }

    @Test
    public void aModeOutsideTheEnumerationRunsNoPass() {
        SceneRecognizer recognizer = new SceneRecognizer();
        Scene scene = new Scene();
        SceneStrokeVector strokes = SceneInk.strokes(SceneInk.page());
        // Java's enumeration cannot hold such a value: the entry point can be called with one.
        for (int mode : new int[] {-1, 4, 255, Integer.MIN_VALUE, Integer.MAX_VALUE}) {
            assertFalse("mode " + mode, RecognitionEngineJNI.SceneRecognizer_recognize__SWIG_0(
                SceneRecognizer.getCPtr(recognizer), recognizer, Scene.getCPtr(scene), scene,
                SceneStrokeVector.getCPtr(strokes), strokes, RecognitionContext.getCPtr(context), context, mode));
            assertEquals(0, scene.getChildCount());
        }
        scene.delete();
    }

    @Test
    public void emptyAndBrokenInkAddsNothing() {
        SceneRecognizer recognizer = new SceneRecognizer();
        Scene scene = new Scene();
        assertFalse(recognizer.recognize(scene, new SceneStrokeVector(), context));
        PointFVector nan = SceneInk.circle(0, 0, 50);
        for (int i = 0; i < nan.size(); i += 3)
            nan.set(i, new PointF(Float.NaN, Float.NaN));
        PointFVector huge = SceneInk.rectangle(-3e38f, -3e38f, 3e38f, 3e38f);
        SceneStrokeVector strokes = SceneInk.strokes(new PointFVector(), nan, huge);
        strokes.add(new SceneStroke());
        recognizer.recognize(scene, strokes, context);
        assertEquals(scene.getChildCount(), SceneInk.Reader.read(scene).kinds.size());
        // No context resolution to speak of.
        recognizer.recognize(scene, SceneInk.strokes(SceneInk.page()), new RecognitionContext(0));
        recognizer.recognize(scene, SceneInk.strokes(SceneInk.page()), new RecognitionContext(Float.NaN));
        scene.delete();
    }

    @Test
    public void connectorRecognizerFindsTheStrokeBetweenShapes() {
        ConnectorRecognizer recognizer = new ConnectorRecognizer();
        PointFVector[] page = SceneInk.page();
        ConnectorRecognitionResultVector found = recognizer.recognize(SceneInk.pointVectors(page), 160);
        int line = -1;
        for (int i = 0; i < found.size(); ++i) {
            assertEquals(1, found.get(i).getIndexesOfGestures().size());
            if (found.get(i).getIndexesOfGestures().get(0) == 2)
                line = i;
        }
        assertTrue("the straight stroke is no connector", line >= 0);
        ConnectorInfo info = found.get(line).getConnectorInfo();
        float beginX = info.getBeginPoint().getX(), endX = info.getEndPoint().getX();
        assertEquals(310f, Math.min(beginX, endX), 5f);
        assertEquals(530f, Math.max(beginX, endX), 5f);

        assertEquals(0, recognizer.recognize(new VectorPointFVectors(), 160).size());
        // A stroke that is no connector comes back as a type 0 entry of its own.
        ConnectorRecognitionResultVector none = recognizer.recognize(SceneInk.pointVectors(new PointFVector()), 160);
        assertEquals(1, none.size());
        assertEquals(0, none.get(0).getConnectorInfo().getConnectorType());
        assertEquals(0, none.get(0).getIndexesOfGestures().get(0));
        recognizer.recognize(SceneInk.pointVectors(page), 0);
        recognizer.recognize(SceneInk.pointVectors(page), Float.NaN);
        recognizer.delete();
    }
}
