package com.vek.inkshape;

import static org.junit.Assert.assertEquals;
import static org.junit.Assert.assertTrue;
import static org.junit.Assert.fail;

import org.junit.Test;

public class RecognizerBindingTest {
    private static PointFVector circle(float cx, float cy, float r) {
        PointFVector v = new PointFVector();
        for (int i = 0; i <= 64; ++i) {
            double a = 2 * Math.PI * i / 64;
            v.add(new PointF(cx + r * (float) Math.cos(a), cy + r * (float) Math.sin(a)));
        }
        return v;
    }

    @Test
    public void recognizesEveryFigureOfTheInput() {
        ShapeRecognizerV2 recognizer = new ShapeRecognizerV2();
        RecognitionContext context = new RecognitionContext(160);
        assertEquals(0, recognizer.recognize(new VectorPointFVectors(), context).size());

        VectorPointFVectors strokes = new VectorPointFVectors();
        strokes.add(circle(100, 100, 50));
        strokes.add(circle(600, 600, 40));
        RecognitionResultVector results = recognizer.recognize(strokes, context);
        assertEquals(2, results.size());
        for (int i = 0; i < results.size(); ++i) {
            RecognitionResult r = results.get(i);
            assertTrue(r.getShapeInfos().size() > 0);
            assertEquals(1, r.getIndexesOfGestures().size());
            assertTrue(r.getShapeInfos().get(0).isValid());
        }
    }

    private static PointFVector outline(float[][] corners) {
        PointFVector v = new PointFVector();
        for (int i = 0; i <= corners.length; ++i) {
            float[] a = corners[i % corners.length];
            float[] b = corners[(i + 1) % corners.length];
            int steps = i == corners.length ? 0 : 20;
            for (int k = 0; k < Math.max(1, steps); ++k) {
                float t = (float) k / 20;
                v.add(new PointF(a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t));
            }
        }
        return v;
    }

    @Test
    public void circlesRectanglesAndTrianglesComeBackAsThemselves() {
        ShapeRecognizerV2 recognizer = new ShapeRecognizerV2();
        RecognitionContext context = new RecognitionContext(160);
        VectorPointFVectors strokes = new VectorPointFVectors();
        strokes.add(circle(100, 100, 50));
        strokes.add(outline(new float[][] {{300, 50}, {500, 50}, {500, 150}, {300, 150}}));
        strokes.add(outline(new float[][] {{600, 300}, {800, 300}, {700, 127}}));
        RecognitionResultVector results = recognizer.recognize(strokes, context);
        assertEquals(3, results.size());
        ShapeType[] expected = {ShapeType.Circle, ShapeType.Rect, ShapeType.Triangle_Equilateral};
        for (int i = 0; i < results.size(); ++i) {
            RecognitionResult r = results.get(i);
            int stroke = (int) r.getIndexesOfGestures().get(0);
            ShapeInfo best = r.getShapeInfos().get(0);
            assertEquals("stroke " + stroke, expected[stroke], best.getShapeType());
            assertTrue(best.getRelevance() > 0.5f);
        }
    }

    @Test
    public void nullArgumentsAreRefused() {
        ShapeRecognizerV2 recognizer = new ShapeRecognizerV2();
        try {
            recognizer.recognize(null, new RecognitionContext(160));
            fail();
        } catch (NullPointerException e) {
            assertEquals("Vek::VectorPointFVectors const & reference is null", e.getMessage());
        }
        try {
            recognizer.recognize(new VectorPointFVectors(), null);
            fail();
        } catch (NullPointerException e) {
            assertEquals("Vek::Recognition::RecognitionContext const & reference is null", e.getMessage());
        }
    }
}
