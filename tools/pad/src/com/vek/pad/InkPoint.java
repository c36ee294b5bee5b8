package com.vek.pad;

/** One pen sample: position in page units, time in milliseconds, pressure in [0, 1]. */
public record InkPoint(float x, float y, double t, float pressure) {}
