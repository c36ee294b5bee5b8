package com.vek.pad;

import java.util.ArrayList;
import java.util.Collections;
import java.util.List;

/**
 * The strokes drawn on the pad, oldest first, and the density they were drawn at. Plain Java
 * data: nothing here holds a native object, so a page can be kept, copied and saved freely.
 */
public final class InkPage {
    /** Pixels per inch of a desktop screen: what the recognizers scale their thresholds by. */
    public static final float DEFAULT_PPI = 160f;

    private final List<List<InkPoint>> strokes = new ArrayList<>();
    private float ppi = DEFAULT_PPI;

    public float ppi() { return ppi; }

    /** Non-finite or non-positive densities fall back to the default. */
    public void setPpi(float value) { ppi = Float.isFinite(value) && value > 0 ? value : DEFAULT_PPI; }

    /** Read-only view of the strokes. */
    public List<List<InkPoint>> strokes() { return Collections.unmodifiableList(strokes); }

    public int size() { return strokes.size(); }

    /** Adds a copy of the stroke; empty strokes are ignored (a click draws nothing). */
    public void add(List<InkPoint> stroke) {
        if (!stroke.isEmpty())
            strokes.add(List.copyOf(stroke));
    }

    /** Removes the last stroke; false when there was none. */
    public boolean undo() {
        if (strokes.isEmpty())
            return false;
        strokes.remove(strokes.size() - 1);
        return true;
    }

    public void clear() { strokes.clear(); }

    public void replaceWith(InkPage other) {
        strokes.clear();
        strokes.addAll(other.strokes);
        ppi = other.ppi;
    }
}
