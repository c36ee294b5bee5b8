package com.vek.pad;

import java.util.List;

/**
 * One answer the recognizer gave for a figure: its type name, its relevance in [0, 1], and its
 * ideal shape as polylines of page coordinates (x0, y0, x1, y1, ...); no polylines for Unknown.
 */
public record Candidate(String type, float relevance, List<float[]> outline) {}
