package com.vek.inkshape;

import static org.junit.Assert.assertEquals;
import static org.junit.Assert.assertFalse;
import static org.junit.Assert.assertTrue;
import static org.junit.Assert.fail;

import org.junit.Test;

public class GeometryBindingTest {
    private static final float EPS = 1e-5f;

    @Test
    public void pointsLinesAndRectangles() {
        PointF p = new PointF(3, 4);
        assertEquals(3f, p.getX(), 0f);
        p.setY(5);
        assertEquals(5f, p.getY(), 0f);
        assertFalse(PointF.infinitePoint().isValid());
        assertTrue(new PointF().isValid());

        LineF l = new LineF(new PointF(0, 0), new PointF(2, 0));
        assertEquals(2f, l.getB(), 0f);
        assertEquals(6f, l.getSignedDistanceToPoint(new PointF(1, 3)), EPS);
        assertEquals(9f, l.squareDistanceToLine(new PointF(1, 3)), EPS);
        assertFalse(l.extendLine(1.5f, 7).isValid());
        LineF grown = l.extendLine(2f);
        assertEquals(-1f, grown.getStartPoint().getX(), EPS);
        FloatPair d = l.getDistanceFromSegment(new LineF(new PointF(0, 1), new PointF(1, 2)));
        assertEquals(2f, d.getFirst(), EPS);
        assertEquals(1f, d.getSecond(), EPS);
        assertTrue(l.getCrossPoint(new LineF(new PointF(0, 1), new PointF(2, 1))).compare(PointF.infinitePoint()));

        RectF r = new RectF(5, 5, 1, 1);
        assertTrue(r.getLeftTop().compare(new PointF(1, 1)));
        assertFalse(new RectF(0, 0, 0, 0).isValid());
        assertFalse(new RectF(0, 0, 1, 1).areOverlap(new RectF(1, 0, 2, 1)));
        assertTrue(RectF.makeRect(new PointF(4, 0), new PointF(0, 3)).compare(new RectF(0, 0, 4, 3)));

        PointFVector pts = new PointFVector();
        for (int i = 0; i < 8; ++i)
            pts.add(new PointF(i, i == 3 ? 50 : i));
        assertEquals(7, new LineF(new PointF(0, 0), new PointF(1, 0)).getFarthestPointIndex(pts, 5, 1));
    }

    @Test
    public void vectorFamilyRangeErrors() {
        PointFVector v = new PointFVector();
        v.add(new PointF(1, 1));
        v.add(new PointF(2, 2));
        v.add(new PointF(3, 3));
        long h = PointFVector.getCPtr(v);
        for (int bad : new int[] {3, -1}) {
            try {
                RecognitionEngineJNI.PointFVector_get(h, v, bad);
                fail("index " + bad);
            } catch (IndexOutOfBoundsException e) {
                assertEquals("vector index out of range", e.getMessage());
            }
            try {
                v.set(bad, new PointF());
                fail("index " + bad);
            } catch (IndexOutOfBoundsException e) {
                assertEquals("vector index out of range", e.getMessage());
            }
        }
        try {
            RecognitionEngineJNI.PointFVector_add(h, v, 0, null);
            fail("null element");
        } catch (NullPointerException e) {
            assertEquals("std::vector< Vek::Point< float > >::value_type const & reference is null", e.getMessage());
        }
        assertEquals(3, v.size());
        assertTrue(v.get(2).compare(new PointF(3, 3)));
        v.clear();
        assertTrue(v.isEmpty());

        try {
            new PointFVector().get(0);
            fail("empty vector");
        } catch (IndexOutOfBoundsException e) {
            assertEquals("vector index out of range", e.getMessage());
        }
    }

    @Test
    public void vectorSizesAndHugeRequests() {
        SizeTVector s = new SizeTVector(4);
        assertEquals(4, s.size());
        for (int i = 0; i < 4; ++i)
            assertEquals(0, s.get(i));
        s.reserve(100);
        assertTrue(s.capacity() >= 100);
        try {
            s.reserve(-1);  // size_t max
            fail("huge reserve");
        } catch (IllegalArgumentException e) {
            // converted, not crashed
        }
        try {
            new PointFVector(1L << 60);
            fail("huge vector");
        } catch (RuntimeException | OutOfMemoryError e) {
            // converted, not crashed
        }
        StringVector names = new StringVector();
        names.add("circle");
        assertEquals("circle", names.get(0));
        try {
            names.add(null);
            fail("null string");
        } catch (NullPointerException e) {
            assertEquals("null string", e.getMessage());
        }
        TypeVector t = new TypeVector(2);
        t.set(1, 7);
        assertEquals(7, t.get(1));
        ShapeTypeVector st = new ShapeTypeVector();
        st.add(ShapeType.Circle);
        assertEquals(ShapeType.Circle, st.get(0));
    }

    @Test
    public void nullReferencesAreRefusedBeforeTheCall() {
        try {
            new PointF(1, 1).compare(null);
            fail();
        } catch (NullPointerException e) {
            assertEquals("Vek::Point< float > const & reference is null", e.getMessage());
        }
        ShapeInfo s = new ShapeInfo();
        try {
            s.setAngle(1f, null);
            fail();
        } catch (NullPointerException e) {
            assertEquals("Attempt to dereference null Vek::PointF const", e.getMessage());
        }
        try {
            s.setTrace(null);
            fail();
        } catch (NullPointerException e) {
            assertEquals("null string", e.getMessage());
        }
        try {
            new ConnectorInfo(null, new PointF());
            fail();
        } catch (NullPointerException e) {
            assertEquals("Vek::PointF const & reference is null", e.getMessage());
        }
    }
}
