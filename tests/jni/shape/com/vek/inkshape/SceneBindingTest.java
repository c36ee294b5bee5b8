package com.vek.inkshape;

import static org.junit.Assert.assertEquals;
import static org.junit.Assert.assertTrue;
import static org.junit.Assert.fail;

import java.util.Arrays;
import org.junit.Test;

public class SceneBindingTest {
    private static SceneStrokeStyle style(int width, int color, int pen) {
        SceneStrokeStyle s = new SceneStrokeStyle();
        s.setWidth(width);
        s.setColor(color);
        s.setPen(pen);
        return s;
    }

    @Test
    public void everyAddFormComesBackThroughTheVisitor() {
        Scene scene = new Scene();
        ShapeInfo circle = new ShapeInfo(ShapeType.Circle, new RectF(0, 0, 100, 100));
        PointFVector line = SceneInk.through(false, 0, 0, 50, 0, 50, 40);
        PointFVector triangle = SceneInk.through(false, 0, 0, 60, 0, 30, 50);
        ConnectorInfo connector = new ConnectorInfo(new PointF(0, 0), new PointF(200, 10));
        SceneStrokeStyle red = style(3, 0xff0000, 2);

        // Each form with and without a style, in the order of the overloads.
        scene.addShapeObject(circle, red);
        scene.addShapeObject(circle);
        scene.addPolylineObject(line, red);
        scene.addPolylineObject(line);
        scene.addPolygonObject(triangle, red);
        scene.addPolygonObject(triangle);
        scene.addConnectorObject(connector, red);
        scene.addConnectorObject(connector);
        // A null style is no style.
        scene.addShapeObject(circle, null);
        assertEquals(9, scene.getChildCount());

        SceneInk.Reader r = SceneInk.Reader.read(scene);
        assertEquals(Arrays.asList("shape", "shape", "polyline", "polyline", "polygon", "polygon", "connector",
                                   "connector", "shape"), r.kinds);
        SceneStrokeStyle plain = new SceneStrokeStyle();
        for (int i = 0; i < r.styles.size(); ++i) {
            SceneStrokeStyle expected = i % 2 == 0 && i < 8 ? red : plain;
            assertEquals("object " + i, expected.getWidth(), r.styles.get(i).getWidth());
            assertEquals("object " + i, expected.getColor(), r.styles.get(i).getColor());
            assertEquals("object " + i, expected.getPen(), r.styles.get(i).getPen());
        }
        for (ShapeInfo s : r.shapes)
            assertTrue(s.compare(circle));
        assertEquals(line.size(), r.points.get(0).size());
        assertEquals(triangle.size(), r.points.get(2).size());
        assertTrue(r.points.get(3).get(5).compare(triangle.get(5)));
        assertTrue(r.connectors.get(0).getEndPoint().compare(new PointF(200, 10)));
        scene.delete();
    }

    @Test
    public void argumentsAreCopiedNotShared() {
        Scene scene = new Scene();
        PointFVector line = SceneInk.through(false, 0, 0, 50, 0);
        SceneStrokeStyle s = style(2, 7, 1);
        scene.addPolylineObject(line, s);
        line.clear();
        s.setWidth(9);
        SceneInk.Reader r = SceneInk.Reader.read(scene);
        assertEquals(21, r.points.get(0).size());
        assertEquals(2, r.styles.get(0).getWidth());
        scene.delete();
    }

    @Test
    public void childHandlesStayValidWhileTheSceneLives() {
        Scene scene = new Scene();
        SceneObject first = scene.addShapeObject(new ShapeInfo(ShapeType.Rect, new RectF(0, 0, 40, 30)));
        // Many more objects: the scene's own storage grows under the handle.
        for (int i = 0; i < 200; ++i)
            scene.addPolylineObject(SceneInk.through(false, i, 0, i + 10, 10));
        SceneInk.Reader r = new SceneInk.Reader();
        first.accept(r);
        scene.getChildAtIndex(0).accept(r);
        assertEquals(Arrays.asList("shape", "shape"), r.kinds);
        assertEquals(ShapeType.Rect, r.shapes.get(0).getShapeType());
        assertEquals(40f, r.shapes.get(1).getBounds().getWidth(), 1e-3f);
        scene.delete();
    }

    @Test
    public void indexesOutsideTheSceneRaiseIndexOutOfBounds() {
        Scene scene = new Scene();
        long[] bad = {0, 1, -1, Long.MAX_VALUE};
        for (long i : bad) {
            try {
                scene.getChildAtIndex(i);
                fail("index " + i + " of an empty scene");
            } catch (IndexOutOfBoundsException e) {
                // The scene stays usable.
            }
        }
        scene.addPolygonObject(SceneInk.rectangle(0, 0, 10, 10));
        try {
            scene.getChildAtIndex(1);
            fail("index 1 of one object");
        } catch (IndexOutOfBoundsException e) {
            assertEquals(1, scene.getChildCount());
        }
        scene.delete();
    }

    @Test
    public void degenerateObjectsAreKeptOrRefusedWithoutHarm() {
        Scene scene = new Scene();
        PointFVector nan = new PointFVector();
        nan.add(new PointF(Float.NaN, 0));
        nan.add(new PointF(Float.POSITIVE_INFINITY, 1));
        scene.addPolylineObject(new PointFVector());
        scene.addPolygonObject(nan);
        scene.addShapeObject(new ShapeInfo());
        scene.addConnectorObject(new ConnectorInfo());
        SceneInk.Reader r = SceneInk.Reader.read(scene);
        assertEquals(scene.getChildCount(), r.kinds.size());
        scene.delete();
    }

    @Test
    public void strokesAndStylesAreValues() {
        SceneStrokeStyle s = style(4, 0x123456, 3);
        SceneStrokeStyle copy = new SceneStrokeStyle(s);
        s.setColor(1);
        assertEquals(0x123456, copy.getColor());
        assertEquals(4, copy.getWidth());
        assertEquals(3, copy.getPen());

        PointFVector p = SceneInk.through(false, 0, 0, 10, 0);
        SceneStroke a = new SceneStroke();
        SceneStroke b = new SceneStroke(p);
        SceneStroke c = new SceneStroke(p, copy);
        assertEquals(0, a.getPoints().size());
        assertEquals(p.size(), b.getPoints().size());
        assertEquals(0x123456, c.getStyle().getColor());
        // Field setters copy; field getters see the stroke's own members.
        a.setPoints(p);
        a.setStyle(copy);
        a.getStyle().setWidth(11);
        p.clear();
        assertEquals(21, a.getPoints().size());
        assertEquals(11, a.getStyle().getWidth());
        assertEquals(4, copy.getWidth());

        SceneStrokeVector v = new SceneStrokeVector(3);
        assertEquals(3, v.size());
        v.set(1, c);
        assertEquals(0x123456, v.get(1).getStyle().getColor());
        VectorSceneStrokeVector vv = new VectorSceneStrokeVector();
        vv.add(v);
        assertEquals(3, vv.get(0).size());
        try {
            vv.get(1);
            fail();
        } catch (IndexOutOfBoundsException e) {
            assertEquals("vector index out of range", e.getMessage());
        }
    }
}
