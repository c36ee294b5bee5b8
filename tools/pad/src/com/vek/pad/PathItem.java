package com.vek.pad;

import java.awt.geom.Path2D;

/** One vector path of the paths view: its type name and its outline in page coordinates. */
public record PathItem(String type, Path2D.Float path) {}
