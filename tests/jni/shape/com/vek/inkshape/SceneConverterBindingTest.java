package com.vek.inkshape;

import static org.junit.Assert.assertEquals;
import static org.junit.Assert.assertTrue;

import org.junit.Test;

public class SceneConverterBindingTest {
    @Test
    public void bothFormsGiveTheStrokesOfTheObjects() {
        Scene scene = new Scene();
        SceneStrokeStyle blue = new SceneStrokeStyle();
        blue.setColor(0x0000ff);
        scene.addShapeObject(new ShapeInfo(ShapeType.Circle, new RectF(0, 0, 100, 100)), blue);
        scene.addPolylineObject(SceneInk.through(false, 0, 200, 100, 200, 100, 300));
        scene.addConnectorObject(new ConnectorInfo(new PointF(0, 400), new PointF(300, 400)));

        VectorSceneStrokeVector all = SceneConverter.convert2Strokes(scene);
        assertEquals(3, all.size());
        for (int i = 0; i < all.size(); ++i) {
            SceneStrokeVector one = SceneConverter.convert2Strokes(scene, i);
            assertEquals("object " + i, all.get(i).size(), one.size());
            assertTrue("object " + i, one.size() > 0);
            assertEquals(all.get(i).get(0).getPoints().size(), one.get(0).getPoints().size());
        }
        assertEquals(0x0000ff, all.get(0).get(0).getStyle().getColor());
        PointFVector polyline = all.get(1).get(0).getPoints();
        assertTrue(polyline.get(0).compare(new PointF(0, 200)));
        scene.delete();
    }

    @Test
    public void aRecognizedAndBeautifiedPageComesBackAsStrokes() {
        Scene scene = new Scene();
        new SceneRecognizer().recognize(scene, SceneInk.strokes(SceneInk.page()), new RecognitionContext(160));
        new SceneBeautifier().process(scene);
        long count = scene.getChildCount();
        assertEquals(3, count);
        VectorSceneStrokeVector all = SceneConverter.convert2Strokes(scene);
        assertEquals(count, all.size());
        for (int i = 0; i < count; ++i) {
            assertTrue("object " + i, all.get(i).size() > 0);
            for (int k = 0; k < all.get(i).size(); ++k) {
                PointFVector p = all.get(i).get(k).getPoints();
                assertTrue(p.size() > 1);
                for (int j = 0; j < p.size(); ++j)
                    assertTrue(p.get(j).isValid());
            }
        }
        scene.delete();
    }

    @Test
    public void indexesOutsideTheSceneGiveNoStrokes() {
        Scene scene = new Scene();
        assertEquals(0, SceneConverter.convert2Strokes(scene).size());
        assertEquals(0, SceneConverter.convert2Strokes(scene, 0).size());
        scene.addPolygonObject(SceneInk.rectangle(0, 0, 10, 10));
        for (long i : new long[] {1, -1, Long.MIN_VALUE, Long.MAX_VALUE})
            assertEquals("index " + i, 0, SceneConverter.convert2Strokes(scene, i).size());
        scene.delete();
    }
}
