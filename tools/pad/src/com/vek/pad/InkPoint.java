package com.vek.pad;

import java.util.List;

/** One pen sample: position in page units, time in milliseconds, pressure in [0, 1]. */
public record InkPoint(float x, float y, double t, float pressure) {
    /** The stroke's positions as one polyline (x0, y0, x1, y1, ...), as the pad draws them. */
    static float[] polyline(List<InkPoint> stroke) {
        float[] xy = new float[2 * stroke.size()];
        for (int i = 0; i < stroke.size(); ++i) {
            xy[2 * i] = stroke.get(i).x();
            xy[2 * i + 1] = stroke.get(i).y();
        }
        return xy;
    }
}
