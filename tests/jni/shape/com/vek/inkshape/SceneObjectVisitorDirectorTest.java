package com.vek.inkshape;

import static org.junit.Assert.assertEquals;
import static org.junit.Assert.assertNotNull;
import static org.junit.Assert.assertNotSame;
import static org.junit.Assert.assertNull;
import static org.junit.Assert.assertSame;
import static org.junit.Assert.fail;

import java.lang.ref.WeakReference;
import org.junit.Test;

/** Java implementations of the native visitor: upcalls, references held by the native side, errors. */
public class SceneObjectVisitorDirectorTest {
    private static final String PURE = "Attempted to invoke pure virtual method Vek::Beautifier::SceneObjectVisitor::visit.";
    private static final int GC_ROUNDS = 50;

    /** One object of each kind, in the order of the visit overloads. */
    private static Scene everyKind() {
        Scene scene = new Scene();
        scene.addShapeObject(new ShapeInfo(ShapeType.Circle, new RectF(0, 0, 50, 50)));
        scene.addPolylineObject(SceneInk.through(false, 0, 0, 10, 10));
        scene.addPolygonObject(SceneInk.rectangle(0, 0, 10, 10));
        scene.addConnectorObject(new ConnectorInfo(new PointF(0, 0), new PointF(100, 0)));
        return scene;
    }

    private static class ShapesOnly extends SceneObjectVisitor {
        int shapes;
        long lastHandle;

        @Override
        public void visit(SceneObjectShape object) {
            ++shapes;
            lastHandle = SceneObjectShape.getCPtr(object);
        }
    }

    @Test
    public void aVisitorOverridingOnlyTheShapeOverload() {
        Scene scene = everyKind();
        ShapesOnly v = new ShapesOnly();
        scene.getChildAtIndex(0).accept(v);
        assertEquals(1, v.shapes);
        for (long i = 1; i < 4; ++i) {
            try {
                scene.getChildAtIndex(i).accept(v);
                fail("object " + i + " reached a visit Java does not implement");
            } catch (RuntimeException e) {
                assertSame(RuntimeException.class, e.getClass());
                assertEquals(PURE, e.getMessage());
            }
        }
        // The base class itself implements nothing.
        SceneObjectVisitor bare = new SceneObjectVisitor();
        try {
            scene.getChildAtIndex(0).accept(bare);
            fail();
        } catch (RuntimeException e) {
            assertEquals(PURE, e.getMessage());
        }
        assertEquals(1, v.shapes);
        scene.delete();
    }

    @Test
    public void visitEntryPointsCalledFromJavaDispatchVirtually() {
        Scene scene = everyKind();
        ShapesOnly v = new ShapesOnly();
        scene.getChildAtIndex(0).accept(v);
        long shape = v.lastHandle;
        long visitor = SceneObjectVisitor.getCPtr(v);
        RecognitionEngineJNI.SceneObjectVisitor_visit__SWIG_0(visitor, v, shape, null);
        assertEquals(2, v.shapes);
        assertEquals(shape, v.lastHandle);
        // The proxy's own method for a kind Java does not implement goes native, and fails there.
        SceneInk.Reader handles = new SceneInk.Reader();
        try {
            RecognitionEngineJNI.SceneObjectVisitor_visit__SWIG_1(visitor, v, 0, null);
            fail();
        } catch (NullPointerException e) {
            assertEquals("Vek::Beautifier::SceneObjectPolyline & reference is null", e.getMessage());
        }
        scene.getChildAtIndex(1).accept(new SceneObjectVisitor() {
            @Override
            public void visit(SceneObjectPolyline object) {
                try {
                    v.visit(object);
                    fail();
                } catch (RuntimeException e) {
                    assertEquals(PURE, e.getMessage());
                    handles.kinds.add("polyline");
                }
            }
        });
        assertEquals(1, handles.kinds.size());
        scene.delete();
    }

    private static class VisitFailed extends RuntimeException {
        VisitFailed(String message) { super(message); }
    }

    @Test
    public void theVisitorsOwnExceptionReachesTheCallerOfAccept() {
        Scene scene = everyKind();
        SceneObjectVisitor thrower = new SceneObjectVisitor() {
            @Override
            public void visit(SceneObjectPolygon object) {
                throw new VisitFailed("polygon with " + object.getPoints().size() + " points");
            }
        };
        try {
            scene.getChildAtIndex(2).accept(thrower);
            fail();
        } catch (VisitFailed e) {
            assertEquals("polygon with 81 points", e.getMessage());
        }
        // Nothing is left pending: the scene and the visitor go on working.
        SceneInk.Reader r = SceneInk.Reader.read(scene);
        assertEquals(4, r.kinds.size());
        try {
            scene.getChildAtIndex(2).accept(thrower);
            fail();
        } catch (VisitFailed e) {
            assertNotNull(e.getMessage());
        }
        scene.delete();
    }

    private static class Counting extends SceneObjectVisitor {
        static int calls;

        Counting() {}

        /** A proxy over an existing director, connected as not owning it: the native side holds it weakly. */
        Counting(long director) {
            super(director, false);
            RecognitionEngineJNI.SceneObjectVisitor_director_connect(this, director, false, true);
        }

        @Override
        public void visit(SceneObjectShape object) { ++calls; }

        // No finalizer: the native director is released by the test itself.
        @Override
        protected void finalize() {}
    }

    /** Collects until the reference is cleared, a bounded number of rounds. */
    private static boolean collected(WeakReference<?> ref) throws InterruptedException {
        for (int i = 0; i < GC_ROUNDS && ref.get() != null; ++i) {
            System.gc();
            Thread.sleep(10);
        }
        return ref.get() == null;
    }

    private static WeakReference<Counting> weaklyConnected(long director) {
        return new WeakReference<>(new Counting(director));
    }

    @Test
    public void aWeakDirectorAfterItsJavaObjectIsCollected() throws Exception {
        Scene scene = everyKind();
        long director = RecognitionEngineJNI.new_SceneObjectVisitor();
        WeakReference<Counting> ref = weaklyConnected(director);
        // A plain proxy over the same director, owning nothing.
        SceneObjectVisitor handle = new SceneObjectVisitor(director, false);
        int before = Counting.calls;
        scene.getChildAtIndex(0).accept(handle);
        assertEquals(before + 1, Counting.calls);

        assertEquals("the visitor was never collected", true, collected(ref));
        try {
            scene.getChildAtIndex(0).accept(handle);
            fail();
        } catch (NullPointerException e) {
            assertEquals("null upcall object", e.getMessage());
        }
        // Deleting a director whose Java object is gone disconnects nothing and ends nothing.
        RecognitionEngineJNI.delete_SceneObjectVisitor(director);
        scene.delete();
    }

    private static WeakReference<Counting> released() {
        Counting v = new Counting();
        v.swigReleaseOwnership();
        return new WeakReference<>(v);
    }

    @Test
    public void changeOwnershipBothWays() throws Exception {
        Scene scene = everyKind();
        // Released: the native side holds the Java object strongly, so it outlives every Java reference.
        WeakReference<Counting> ref = released();
        assertEquals("a released visitor was collected", false, collected(ref));
        Counting v = ref.get();
        int before = Counting.calls;
        scene.getChildAtIndex(0).accept(v);
        assertEquals(before + 1, Counting.calls);

        // Taken back: the reference is weak again and the object can go.
        v.swigTakeOwnership();
        long director = SceneObjectVisitor.getCPtr(v);
        v = null;
        assertEquals("a visitor taken back was never collected", true, collected(ref));
        // Its finalizer does nothing: the director is released here.
        RecognitionEngineJNI.delete_SceneObjectVisitor(director);
        scene.delete();
    }

    @Test
    public void anUpcallFromANativeThreadAttachesItForTheCallOnly() {
        Scene scene = everyKind();
        final Thread[] seen = new Thread[1];
        SceneObjectVisitor v = new SceneObjectVisitor() {
            @Override
            public void visit(SceneObjectConnector object) {
                seen[0] = Thread.currentThread();
                assertEquals(100f, object.getConnectorInfo().getEndPoint().getX(), 0f);
            }
        };
        NativeThread.accept(SceneObject.getCPtr(scene.getChildAtIndex(3)), SceneObjectVisitor.getCPtr(v));
        assertNotNull("no upcall", seen[0]);
        assertNotSame(Thread.currentThread(), seen[0]);
        // Detached when the call was done: the JVM's view of that thread has ended.
        assertEquals(false, seen[0].isAlive());
        // Twice: the thread of the second call is attached anew.
        seen[0] = null;
        NativeThread.accept(SceneObject.getCPtr(scene.getChildAtIndex(3)), SceneObjectVisitor.getCPtr(v));
        assertNotNull(seen[0]);
        scene.delete();
    }

    @Test
    public void connectingAnythingButAFreshDirectorDoesNothing() {
        Scene scene = everyKind();
        ShapesOnly v = new ShapesOnly();
        long director = SceneObjectVisitor.getCPtr(v);
        // No object, no Java object, and a director connected already (it keeps its first Java object).
        RecognitionEngineJNI.SceneObjectVisitor_director_connect(v, 0, true, true);
        RecognitionEngineJNI.SceneObjectVisitor_director_connect(null, director, true, true);
        RecognitionEngineJNI.SceneObjectVisitor_director_connect(new ShapesOnly(), director, true, false);
        RecognitionEngineJNI.SceneObjectVisitor_change_ownership(v, 0, true);
        scene.getChildAtIndex(0).accept(v);
        assertEquals(1, v.shapes);
        scene.delete();
    }

    @Test
    public void aDeletedVisitorIsNoLongerAccepted() {
        Scene scene = everyKind();
        ShapesOnly v = new ShapesOnly();
        v.delete();
        try {
            scene.getChildAtIndex(0).accept(v);
            fail();
        } catch (NullPointerException e) {
            assertEquals("Vek::Beautifier::SceneObjectVisitor & reference is null", e.getMessage());
        }
        assertEquals(0, v.shapes);
        scene.delete();
    }
}
