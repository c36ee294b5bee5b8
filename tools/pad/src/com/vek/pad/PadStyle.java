package com.vek.pad;

import java.awt.Color;

/** Colours the pad and its SVG export share. */
final class PadStyle {
    private PadStyle() {}

    /** The drawn ink, faded so that what the libraries made of it stands out. */
    static final Color FADED_INK = new Color(0xB4B4B4);
    /** Ink while it is being drawn. */
    static final Color WET_INK = new Color(0x202020);
    /** Everything the libraries recognized: ideal shapes, scene objects, paths. */
    static final Color RECOGNIZED = new Color(0x1C5FD8);
    static final Color LABEL = new Color(0x8A2BB8);

    static final float INK_WIDTH = 2f;
    static final float RECOGNIZED_WIDTH = 3f;

    static String hex(Color c) { return String.format("#%06x", c.getRGB() & 0xFFFFFF); }
}
