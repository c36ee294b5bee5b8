package com.vek.pad;

import java.util.List;

/**
 * One object of a recognized scene as the pad draws it: what it is (a shape type such as
 * "Rect", or "connector", "polyline", "polygon") and its strokes as polylines (x0, y0, x1, y1, ...).
 */
public record SceneItem(String kind, List<float[]> strokes) {}
