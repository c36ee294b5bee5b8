package com.vek.inkshape;

import static org.junit.Assert.assertEquals;
import static org.junit.Assert.assertFalse;
import static org.junit.Assert.assertTrue;
import static org.junit.Assert.fail;

import org.junit.Test;

public class RecognitionRecordsBindingTest {
    private static PointFVector square() {
        PointFVector v = new PointFVector();
        v.add(new PointF(0, 0));
        v.add(new PointF(10, 0));
        v.add(new PointF(10, 10));
        v.add(new PointF(0, 10));
        return v;
    }

    @Test
    public void shapeInfoValuesCopiesAndClones() {
        assertEquals(1f, ShapeInfo.getDefaultRelevance(), 0f);
        assertEquals("Unknown", ShapeInfo.nameByType(ShapeType.Unknown));
        assertEquals("Polyline", ShapeInfo.nameByType(ShapeType.Polyline));
        assertEquals(108, ShapeType.Polyline.swigValue());
        assertFalse(new ShapeInfo().isValid());

        ShapeInfo s = new ShapeInfo(ShapeType.Polyline, square(), 0.5f);
        s.setTrace("trace");
        ShapeInfo copy = new ShapeInfo(s);
        copy.setAngle(copy.angle() + (float) Math.PI, new PointF(5, 5));
        assertEquals(10f, s.getRecognizedPoints().get(0).getX(), 1e-4f);
        ShapeInfo clone = s.clone();
        assertEquals("", clone.getTrace());
        assertEquals("trace", copy.getTrace());
        assertTrue(clone.compare(s));
        assertFalse(s.compare(new ShapeInfo(ShapeType.Polyline, square(), 0.5000001f)));

        PointFVector byRef = s.getRecognizedPointsByRef();
        byRef.set(0, new PointF(-1, -1));
        assertTrue(s.getRecognizedPoints().get(0).compare(new PointF(-1, -1)));

        ShapeInfo line = new ShapeInfo(ShapeType.Line, new RectF(0, 0, 4, 2));
        assertEquals(2, line.getRecognizedPoints().size());
        assertFalse(new ShapeInfo(ShapeType.Unknown, square(), 0.3f, 1f).adjustToAxis());
        assertTrue(new ShapeInfo(ShapeType.Unknown, square(), 0.2f, 1f).adjustToAxis(0.2617994f));
    }

    @Test
    public void shapeInfoWithoutPropertiesAnswersNeutrally() {
        ShapeInfo t = new ShapeInfo(ShapeType.Table, square());
        assertEquals(ShapeType.Table, t.getShapeType());
        assertEquals(0, t.getRecognizedPoints().size());
        assertEquals(0, t.getRecognizedPointsByRef().size());
        t.setRecognizedPoints(square());
        t.setRelevance(0.25f);
        assertEquals(0.25f, t.getRelevance(), 0f);
        t.setAngle(1f, new PointF());
        assertEquals(0f, t.angle(), 0f);
        assertEquals("", t.shapeTypeToString());
        assertEquals(0, t.generatePoints(10).size());
        assertFalse(t.adjustToAxis());
    }

    @Test
    public void shapeInfoVectorHandlesSeeLaterSets() {
        ShapeInfoVector v = new ShapeInfoVector();
        v.add(new ShapeInfo(ShapeType.Polyline, square(), 0.1f));
        ShapeInfo handle = v.get(0);
        v.set(0, new ShapeInfo(ShapeType.Line, square(), 0.9f));
        assertEquals(ShapeType.Line, handle.getShapeType());
        assertEquals(0.9f, handle.getRelevance(), 0f);
        VectorShapeInfoVectors vv = new VectorShapeInfoVectors(2);
        assertEquals(0, vv.get(1).size());
    }

    @Test
    public void contextsAndResults() {
        RecognitionContext c = new RecognitionContext(160);
        assertTrue(c.isShapeAvailable(ShapeType.Circle));
        assertFalse(c.isShapeAvailable(ShapeType.Polygon));
        assertFalse(c.isShapeAvailable(ShapeType.Triangle));
        assertTrue(c.shouldRecognize(ShapeType.Triangle));
        ShapeTypeVector only = new ShapeTypeVector();
        only.add(ShapeType.Line);
        RecognitionContext lines = new RecognitionContext(96, only, 1);
        assertEquals(1, lines.getRecognitionMode());
        assertTrue(lines.shouldRecognize(ShapeType.Line));
        assertFalse(lines.shouldRecognize(ShapeType.Circle));
        assertTrue(lines.shouldRecognize(ShapeType.Unknown));
        RecognitionContext copy = new RecognitionContext(lines);
        assertEquals(96f, copy.getPPI(), 0f);
        assertEquals(0, new RecognitionContext(160, only).getRecognitionMode());

        ShapeInfoVector infos = new ShapeInfoVector();
        infos.add(new ShapeInfo(ShapeType.Line, square()));
        SizeTVector idx = new SizeTVector();
        idx.add(2);
        RecognitionResult r = new RecognitionResult(infos, idx);
        assertEquals(1, r.getShapeInfos().size());
        assertEquals(2, r.getIndexesOfGestures().get(0));
        RecognitionResultVector results = new RecognitionResultVector();
        results.add(r);
        assertEquals(1, results.get(0).getShapeInfos().size());
    }

    @Test
    public void connectors() {
        ConnectorInfo c = new ConnectorInfo(new PointF(0, 0), new PointF(5, 5));
        assertEquals(1, c.getConnectorType());
        PointFVector bends = new PointFVector();
        bends.add(new PointF(1, 1));
        bends.add(new PointF(2, 2));
        bends.add(new PointF(3, 3));
        ConnectorInfo elbow = new ConnectorInfo(2, new PointF(0, 0), new PointF(5, 5), 0, 2, bends);
        elbow.removeBendPoint(0);
        assertEquals(2, elbow.getBendPoints().size());
        assertTrue(elbow.getBendPoints().get(0).compare(new PointF(2, 2)));
        try {
            elbow.removeBendPoint(7);
            fail();
        } catch (IndexOutOfBoundsException e) {
            assertEquals("vector index out of range", e.getMessage());
        }
        assertEquals(2, elbow.getBendPoints().size());
        ConnectorInfo copy = new ConnectorInfo(elbow);
        copy.setEndPointType(1);
        assertEquals(2, elbow.getEndPointType());

        SizeTVector idx = new SizeTVector();
        idx.add(0);
        ConnectorRecognitionResult r = new ConnectorRecognitionResult(elbow, idx);
        r.getConnectorInfo().setBeginPointType(2);
        assertEquals(2, r.getConnectorInfo().getBeginPointType());
        assertEquals(0, elbow.getBeginPointType());
        ConnectorRecognitionResultVector rv = new ConnectorRecognitionResultVector();
        rv.add(r);
        assertEquals(1, rv.get(0).getIndexesOfGestures().size());
        ConnectorInfoVector cv = new ConnectorInfoVector(1);
        assertEquals(0, cv.get(0).getConnectorType());
    }
}
