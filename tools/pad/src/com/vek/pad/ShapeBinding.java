package com.vek.pad;

import com.vek.inkshape.PathSegment;
import com.vek.inkshape.PathSegmentVector;
import com.vek.inkshape.PointF;
import com.vek.inkshape.PointFVector;
import com.vek.inkshape.RectF;
import com.vek.inkshape.ShapePath;
import com.vek.inkshape.SceneStroke;
import com.vek.inkshape.SceneStrokeVector;
import com.vek.inkshape.VectorPointFVectors;
import java.awt.geom.AffineTransform;
import java.awt.geom.Arc2D;
import java.awt.geom.Path2D;
import java.util.List;

/** Copies between the pad's Java data and the shape library's bound containers. */
final class ShapeBinding {
    private ShapeBinding() {}

    static PointFVector points(List<InkPoint> stroke, NativeScope scope) {
        PointFVector v = scope.keep(new PointFVector(), PointFVector::delete);
        v.reserve(stroke.size());
        for (InkPoint p : stroke) {
            PointF point = new PointF(p.x(), p.y());
            v.add(point);
            point.delete();
        }
        return v;
    }

    static VectorPointFVectors strokes(List<List<InkPoint>> strokes, NativeScope scope) {
        VectorPointFVectors v = scope.keep(new VectorPointFVectors(), VectorPointFVectors::delete);
        for (List<InkPoint> stroke : strokes)
            v.add(points(stroke, scope));
        return v;
    }

    static SceneStrokeVector sceneStrokes(List<List<InkPoint>> strokes, NativeScope scope) {
        SceneStrokeVector v = scope.keep(new SceneStrokeVector(), SceneStrokeVector::delete);
        for (List<InkPoint> stroke : strokes) {
            SceneStroke s = new SceneStroke(points(stroke, scope));
            v.add(s);
            s.delete();
        }
        return v;
    }

    /** The points as (x0, y0, x1, y1, ...), copied out of the native vector. */
    static float[] polyline(PointFVector points) {
        int n = (int) points.size();
        float[] xy = new float[2 * n];
        for (int i = 0; i < n; ++i) {
            PointF p = points.get(i);
            xy[2 * i] = p.getX();
            xy[2 * i + 1] = p.getY();
        }
        return xy;
    }

    /**
     * A shape path as a Java 2D path, turned by its angle about its bounds' centre as the
     * library asks. Quadratic segments carry the control point in (x, y) and the end in
     * (x1, y1); cubic ones the controls in (x, y), (x1, y1) and the end in (x2, y2). Arcs give
     * the box they are inscribed in (x, y, width in x1, height in y1) with start and sweep in
     * degrees turning clockwise on screen (x2, y2); Java 2D turns the other way, hence the
     * signs. Segments with a non-finite number are skipped.
     */
    static Path2D.Float path(ShapePath shapePath) {
        PathSegmentVector segments = shapePath.getPathSegments();
        Path2D.Float path = new Path2D.Float();
        boolean started = false;
        for (int i = 0; i < segments.size(); ++i) {
            PathSegment s = segments.get(i);
            if (!finite(s))
                continue;
            int type = s.getType();
            if (type == PathSegment.getTYPE_ARCTO()) {
                path.append(new Arc2D.Float(s.getX(), s.getY(), s.getX1(), s.getY1(), -s.getX2(), -s.getY2(), Arc2D.OPEN),
                            started);
            } else if (type == PathSegment.getTYPE_MOVETO() || !started) {
                path.moveTo(s.getX(), s.getY());  // a path starts somewhere even without a move
            } else if (type == PathSegment.getTYPE_LINETO()) {
                path.lineTo(s.getX(), s.getY());
            } else if (type == PathSegment.getTYPE_QUADTO()) {
                path.quadTo(s.getX(), s.getY(), s.getX1(), s.getY1());
            } else if (type == PathSegment.getTYPE_CUBICTO()) {
                path.curveTo(s.getX(), s.getY(), s.getX1(), s.getY1(), s.getX2(), s.getY2());
            } else if (type == PathSegment.getTYPE_CLOSE()) {
                path.closePath();
            }
            started = true;
        }
        segments.delete();
        float angle = shapePath.getAngleOfShape();
        if (angle != 0 && Float.isFinite(angle)) {
            RectF b = shapePath.getBounds();
            double cx = (b.getLeftTop().getX() + b.getRightBottom().getX()) / 2.0;
            double cy = (b.getLeftTop().getY() + b.getRightBottom().getY()) / 2.0;
            path.transform(AffineTransform.getRotateInstance(Math.toRadians(angle), cx, cy));
        }
        return path;
    }

    private static boolean finite(PathSegment s) {
        float[] v = {s.getX(), s.getY(), s.getX1(), s.getY1(), s.getX2(), s.getY2()};
        for (float f : v)
            if (!Float.isFinite(f))
                return false;
        return true;
    }
}
