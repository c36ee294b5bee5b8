package com.vek.inkshape;

import static org.junit.Assert.assertEquals;
import static org.junit.Assert.fail;

import org.junit.Test;

public class PolylineSmootherBindingTest {
    private static final float EPS = 1e-3f;

    // Straight runs through the vertices, `perSide` steps each.
    private static PointFVector polyline(float[][] vertices, int perSide) {
        PointFVector v = new PointFVector();
        v.add(new PointF(vertices[0][0], vertices[0][1]));
        for (int k = 0; k + 1 < vertices.length; ++k) {
            for (int i = 1; i <= perSide; ++i) {
                float t = (float) i / perSide;
                v.add(new PointF(vertices[k][0] + (vertices[k + 1][0] - vertices[k][0]) * t,
                                 vertices[k][1] + (vertices[k + 1][1] - vertices[k][1]) * t));
            }
        }
        return v;
    }

    private static PointFVector halfCircle(float r, int count) {
        PointFVector v = new PointFVector();
        for (int i = 0; i < count; ++i) {
            double a = Math.PI * i / (count - 1);
            v.add(new PointF(r * (float) Math.cos(a), r * (float) Math.sin(a)));
        }
        return v;
    }

    private static void assertPoint(float x, float y, PointF p) {
        assertEquals(x, p.getX(), EPS);
        assertEquals(y, p.getY(), EPS);
    }

    private static final float[][] L_SHAPE = {{0, 0}, {100, 0}, {100, 80}};

    @Test
    public void smoothPolylineReturnsLinesAndCurves() {
        PolylineSmoother smoother = new PolylineSmoother();
        ShapeInfoVector lines = smoother.smoothPolyline(polyline(L_SHAPE, 40));
        assertEquals(2, lines.size());
        for (int k = 0; k < 2; ++k) {
            ShapeInfo piece = lines.get(k);
            assertEquals(ShapeType.Line, piece.getShapeType());
            assertEquals(1.0f, piece.getRelevance(), 0f);
            PointFVector p = piece.getRecognizedPoints();
            assertEquals(2, p.size());
            assertPoint(L_SHAPE[k][0], L_SHAPE[k][1], p.get(0));
            assertPoint(L_SHAPE[k + 1][0], L_SHAPE[k + 1][1], p.get(1));
        }

        ShapeInfoVector curves = smoother.smoothPolyline(halfCircle(100, 91));
        assertEquals(true, curves.size() > 0);
        for (int k = 0; k < curves.size(); ++k) {
            assertEquals(ShapeType.Cubic_Bezier_curve, curves.get(k).getShapeType());
            assertEquals(4, curves.get(k).getRecognizedPoints().size());
        }

        assertEquals(0, smoother.smoothPolyline(new PointFVector()).size());
        PointFVector same = new PointFVector();
        for (int i = 0; i < 5; ++i)
            same.add(new PointF(2, 2));
        assertEquals(0, smoother.smoothPolyline(same).size());
        smoother.delete();
    }

    @Test
    public void linearizeReturnsTheChords() {
        PolylineSmoother smoother = new PolylineSmoother();
        LinesFVector chords = smoother.linearize(polyline(L_SHAPE, 40), 0.57595867f, 10.0f, 0.25f);
        assertEquals(2, chords.size());
        assertPoint(0, 0, chords.get(0).getStartPoint());
        assertPoint(100, 0, chords.get(0).getEndPoint());
        assertPoint(100, 80, chords.get(1).getEndPoint());

        PointFVector one = new PointFVector();
        one.add(new PointF(1, 1));
        assertEquals(0, smoother.linearize(one, 0.5f, 10.0f, 0.25f).size());
        PointFVector nan = polyline(L_SHAPE, 10);
        nan.set(3, new PointF(Float.NaN, 0));
        assertEquals(0, smoother.linearize(nan, 0.5f, 10.0f, 0.25f).size());
        assertEquals(0, smoother.smoothPolyline(nan).size());
        smoother.delete();
    }

    @Test
    public void nullPointsAreRefused() {
        PolylineSmoother smoother = new PolylineSmoother();
        try {
            smoother.smoothPolyline(null);
            fail();
        } catch (NullPointerException e) {
            assertEquals("Vek::PointFVector const & reference is null", e.getMessage());
        }
        try {
            smoother.linearize(null, 0.5f, 10.0f, 0.25f);
            fail();
        } catch (NullPointerException e) {
            assertEquals("Vek::PointFVector const & reference is null", e.getMessage());
        }
        smoother.delete();
    }
}
