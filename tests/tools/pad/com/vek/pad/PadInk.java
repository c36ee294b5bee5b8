package com.vek.pad;

import java.util.ArrayList;
import java.util.List;
import java.util.Random;

/** Strokes as a hand would draw them on the pad, for the pad's tests. */
final class PadInk {
    private PadInk() {}

    /** Straight runs through the corners, a point every `step` units, 8 ms apart. */
    static List<InkPoint> through(boolean closed, float step, float... xy) {
        List<InkPoint> stroke = new ArrayList<>();
        int n = xy.length / 2;
        int sides = closed ? n : n - 1;
        double t = 0;
        for (int i = 0; i < sides; ++i) {
            int j = (i + 1) % n;
            float dx = xy[2 * j] - xy[2 * i], dy = xy[2 * j + 1] - xy[2 * i + 1];
            int steps = Math.max(1, (int) Math.ceil(Math.hypot(dx, dy) / step));
            for (int k = 0; k < steps; ++k) {
                stroke.add(new InkPoint(xy[2 * i] + dx * k / steps, xy[2 * i + 1] + dy * k / steps, t, 0.5f));
                t += 8;
            }
        }
        int last = closed ? 0 : n - 1;
        stroke.add(new InkPoint(xy[2 * last], xy[2 * last + 1], t, 0.5f));
        return stroke;
    }

    static List<InkPoint> rectangle(float left, float top, float right, float bottom) {
        return through(true, 4, left, top, right, top, right, bottom, left, bottom);
    }

    static List<InkPoint> circle(float cx, float cy, float r) {
        List<InkPoint> stroke = new ArrayList<>();
        for (int i = 0; i <= 72; ++i) {
            double a = 2 * Math.PI * i / 72;
            stroke.add(new InkPoint(cx + r * (float) Math.cos(a), cy + r * (float) Math.sin(a), 8.0 * i, 0.5f));
        }
        return stroke;
    }

    /** A right-pointing arrow: the shaft, then the head as a second stroke. */
    static List<List<InkPoint>> arrow(float left, float right, float y) {
        return List.of(through(false, 4, left, y, right, y),
                       through(false, 4, right - 30, y - 22, right, y, right - 30, y + 22));
    }

    /**
     * One writer's signature: two looping strokes in milliseconds with pressure; `seed` varies
     * size and position a little from sample to sample, as a writer does.
     */
    static List<List<InkPoint>> signature(long seed) {
        Random r = new Random(seed);
        double scale = 1 + 0.02 * r.nextGaussian(), shift = 2 * r.nextGaussian(), t = 1000;
        List<List<InkPoint>> strokes = new ArrayList<>();
        for (int k = 0; k < 2; ++k) {
            List<InkPoint> stroke = new ArrayList<>();
            for (int i = 0; i < 120; ++i) {
                double a = i * 0.1;
                float x = (float) (k * 150 + scale * (40 * Math.cos(a) + 30 * a) + shift);
                float y = (float) (100 + scale * 30 * Math.sin(2 * a));
                stroke.add(new InkPoint(x, y, t, (float) (0.4 + 0.3 * Math.sin(a))));
                t += 10;
            }
            strokes.add(stroke);
            t += 200;
        }
        return strokes;
    }

    /** Someone else's: a zigzag of a different rhythm. */
    static List<List<InkPoint>> otherSignature() {
        List<InkPoint> stroke = new ArrayList<>();
        double t = 0;
        for (int i = 0; i < 200; ++i) {
            stroke.add(new InkPoint(2.5f * i, 100 + ((i / 10) % 2 == 0 ? 1 : -1) * 4f * (i % 10), t, 0.8f));
            t += 4;
        }
        return List.of(stroke);
    }

    /** Whether the polylines pass within `distance` of (x, y). */
    static boolean passesNear(List<float[]> polylines, float x, float y, float distance) {
        for (float[] xy : polylines) {
            for (int i = 0; i + 1 < xy.length; i += 2) {
                int j = Math.min(i + 2, xy.length - 2);
                if (java.awt.geom.Line2D.ptSegDist(xy[i], xy[i + 1], xy[j], xy[j + 1], x, y) <= distance)
                    return true;
            }
        }
        return false;
    }
}
