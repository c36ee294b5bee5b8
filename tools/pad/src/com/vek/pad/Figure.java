package com.vek.pad;

import java.util.List;

/**
 * A recognized figure: the strokes it was drawn with (indexes into the page), its candidates
 * best first, and the one shown. Clicking the figure moves to the next candidate.
 */
public final class Figure {
    private final int[] strokes;
    private final List<Candidate> candidates;
    private int shown;

    Figure(int[] strokes, List<Candidate> candidates) {
        this.strokes = strokes.clone();
        this.candidates = List.copyOf(candidates);
    }

    public int[] strokes() { return strokes.clone(); }

    public List<Candidate> candidates() { return candidates; }

    /** Index of the candidate shown, in [0, candidates().size()); 0 when there are none. */
    public int shownIndex() { return shown; }

    /** The candidate shown; null when the recognizer gave none. */
    public Candidate shown() { return candidates.isEmpty() ? null : candidates.get(shown); }

    /** Shows the next candidate, back to the best after the last. */
    void cycle() {
        if (!candidates.isEmpty())
            shown = (shown + 1) % candidates.size();
    }
}
