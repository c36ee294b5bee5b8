package com.vek.inkshape;

import java.util.ArrayList;
import java.util.List;

/** Drawn figures for the scene tests, and a visitor that reads a scene back. */
final class SceneInk {
    private SceneInk() {}

    static PointFVector circle(float cx, float cy, float r) {
        PointFVector v = new PointFVector();
        for (int i = 0; i <= 64; ++i) {
            double a = 2 * Math.PI * i / 64;
            v.add(new PointF(cx + r * (float) Math.cos(a), cy + r * (float) Math.sin(a)));
        }
        return v;
    }

    /** Straight runs through the points, 20 steps each; closed back to the first when asked. */
    static PointFVector through(boolean closed, float... xy) {
        PointFVector v = new PointFVector();
        int n = xy.length / 2;
        int sides = closed ? n : n - 1;
        for (int i = 0; i < sides; ++i) {
            int j = (i + 1) % n;
            for (int k = 0; k < 20; ++k) {
                float t = k / 20f;
                v.add(new PointF(xy[2 * i] + (xy[2 * j] - xy[2 * i]) * t, xy[2 * i + 1] + (xy[2 * j + 1] - xy[2 * i + 1]) * t));
            }
        }
        int last = closed ? 0 : n - 1;
        v.add(new PointF(xy[2 * last], xy[2 * last + 1]));
        return v;
    }

    static PointFVector rectangle(float left, float top, float right, float bottom) {
        return through(true, left, top, right, top, right, bottom, left, bottom);
    }

    static SceneStrokeVector strokes(PointFVector... drawn) {
        SceneStrokeVector v = new SceneStrokeVector();
        for (PointFVector p : drawn)
            v.add(new SceneStroke(p));
        return v;
    }

    static VectorPointFVectors pointVectors(PointFVector... drawn) {
        VectorPointFVectors v = new VectorPointFVectors();
        for (PointFVector p : drawn)
            v.add(p);
        return v;
    }

    /** A page: a rectangle and a circle with a straight stroke between them. */
    static PointFVector[] page() {
        return new PointFVector[] {rectangle(100, 100, 300, 200), circle(600, 150, 60), through(false, 310, 150, 530, 150)};
    }

    static PointFVector copy(PointFVector from) {
        PointFVector v = new PointFVector();
        for (int i = 0; i < from.size(); ++i)
            v.add(from.get(i));
        return v;
    }

    /** Reads every object of a scene through the visitor, as a host must (Java has no downcast). */
    static class Reader extends SceneObjectVisitor {
        final List<String> kinds = new ArrayList<>();
        final List<ShapeInfo> shapes = new ArrayList<>();
        final List<PointFVector> points = new ArrayList<>();
        final List<ConnectorInfo> connectors = new ArrayList<>();
        final List<SceneStrokeStyle> styles = new ArrayList<>();

        @Override
        public void visit(SceneObjectShape object) {
            kinds.add("shape");
            shapes.add(new ShapeInfo(object.getShapeInfo()));
            styles.add(object.getStrokeStyle());
        }

        @Override
        public void visit(SceneObjectPolyline object) {
            kinds.add("polyline");
            points.add(copy(object.getPoints()));
            styles.add(object.getStrokeStyle());
        }

        @Override
        public void visit(SceneObjectPolygon object) {
            kinds.add("polygon");
            points.add(copy(object.getPoints()));
            styles.add(object.getStrokeStyle());
        }

        @Override
        public void visit(SceneObjectConnector object) {
            kinds.add("connector");
            connectors.add(new ConnectorInfo(object.getConnectorInfo()));
            styles.add(object.getStrokeStyle());
        }

        static Reader read(Scene scene) {
            Reader r = new Reader();
            for (long i = 0; i < scene.getChildCount(); ++i)
                scene.getChildAtIndex(i).accept(r);
            return r;
        }
    }
}
