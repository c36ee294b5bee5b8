package com.vek.inkshape;

import static org.junit.Assert.assertEquals;
import static org.junit.Assert.assertFalse;
import static org.junit.Assert.assertTrue;

import java.util.HashSet;
import java.util.Set;
import org.junit.Test;

public class ShapePathBindingTest {
    @Test
    public void externalRecognizerReturnsPathsAndTheirStrokes() {
        ShapeRecognizerExternal recognizer = new ShapeRecognizerExternal();
        recognizer.setPPI(160);
        assertEquals(160f, recognizer.getPPI(), 0f);
        VectorPointFVectors strokes = SceneInk.pointVectors(SceneInk.page());
        ShapePathVector paths = recognizer.recognize(strokes);
        assertTrue(paths.size() > 0);
        Set<Long> seen = new HashSet<>();
        for (int i = 0; i < paths.size(); ++i) {
            ShapePath path = paths.get(i);
            assertFalse(path.getTypeString().isEmpty());
            PathSegmentVector segments = path.getPathSegments();
            assertTrue(segments.size() > 0);
            int type = segments.get(0).getType();
            assertTrue(type >= PathSegment.getTYPE_MOVETO() && type <= PathSegment.getTYPE_CLOSE());
            SizeTVector indexes = recognizer.getIndexesOfStrokesForShapePath(path);
            assertTrue("path " + path.getTypeString(), indexes.size() > 0);
            for (int k = 0; k < indexes.size(); ++k) {
                assertTrue(indexes.get(k) < strokes.size());
                seen.add(indexes.get(k));
            }
        }
        assertEquals(3, seen.size());
        // A path it did not return belongs to no stroke.
        assertEquals(0, recognizer.getIndexesOfStrokesForShapePath(new ShapePath()).size());
        recognizer.delete();
    }

    @Test
    public void emptyAndBrokenInkGivesNoPaths() {
        ShapeRecognizerExternal recognizer = new ShapeRecognizerExternal();
        assertEquals(0, recognizer.recognize(new VectorPointFVectors()).size());
        PointFVector nan = new PointFVector();
        for (int i = 0; i < 10; ++i)
            nan.add(new PointF(Float.NaN, i));
        assertEquals(0, recognizer.recognize(SceneInk.pointVectors(nan, new PointFVector())).size());
        recognizer.setPPI(Float.NaN);
        recognizer.recognize(SceneInk.pointVectors(SceneInk.page()));
        recognizer.setPPI(-1);
        recognizer.recognize(SceneInk.pointVectors(SceneInk.page()));
        recognizer.delete();
    }

    @Test
    public void pathsAndSegmentsAreValues() {
        int[] types = {PathSegment.getTYPE_MOVETO(), PathSegment.getTYPE_LINETO(), PathSegment.getTYPE_QUADTO(),
                       PathSegment.getTYPE_CUBICTO(), PathSegment.getTYPE_ARCTO(), PathSegment.getTYPE_CLOSE()};
        for (int i = 0; i < types.length; ++i)
            assertEquals(i + 1, types[i]);
        PathSegment s = new PathSegment(PathSegment.getTYPE_CUBICTO(), 1, 2, 3, 4, 5, 6);
        float[] fields = {s.getX(), s.getY(), s.getX1(), s.getY1(), s.getX2(), s.getY2()};
        for (int i = 0; i < fields.length; ++i)
            assertEquals(i + 1f, fields[i], 0f);
        PathSegment d = new PathSegment();
        assertEquals(PathSegment.getTYPE_MOVETO(), d.getType());
        assertFalse(d.compare(s));
        d.setType(PathSegment.getTYPE_CUBICTO());
        d.setX(1); d.setY(2); d.setX1(3); d.setY1(4); d.setX2(5); d.setY2(6);
        assertTrue(d.compare(s));

        PathSegmentVector segments = new PathSegmentVector();
        segments.add(new PathSegment(PathSegment.getTYPE_MOVETO(), 0, 0, 0, 0, 0, 0));
        segments.add(new PathSegment(PathSegment.getTYPE_LINETO(), 100, 50, 0, 0, 0, 0));
        ShapePath a = new ShapePath(1, segments, 30f);
        ShapePath b = new ShapePath(2, segments, 1, 2);
        ShapePath copy = new ShapePath(a);
        assertTrue(copy.compare(a));
        assertEquals(30f, a.getAngleOfShape(), 1e-4f);
        assertEquals(1, b.getBeginPointType());
        assertEquals(2, b.getEndPointType());
        assertEquals(100f, a.getBounds().getWidth(), 1e-4f);
        assertEquals(2, a.getPathSegments().size());
        a.swap(b);
        assertEquals(2, a.getType());
        assertEquals(1, b.getType());
        assertFalse(copy.compare(a));

        ShapePathVector v = new ShapePathVector(2);
        v.set(1, copy);
        assertTrue(v.get(1).compare(copy));
        assertEquals(0, new ShapePath().getPathSegments().size());
    }
}
