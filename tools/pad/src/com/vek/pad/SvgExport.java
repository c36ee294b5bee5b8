package com.vek.pad;

import java.awt.geom.PathIterator;
import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.List;
import java.util.Locale;

/** The page as the pad shows it, as an SVG document: faded ink under what was recognized. */
final class SvgExport {
    private SvgExport() {}

    /** Room around the drawing, in page units. */
    private static final float MARGIN = 20f;

    static void save(PadController pad, Path file) throws IOException {
        Files.writeString(file, write(pad), StandardCharsets.UTF_8);
    }

    static String write(PadController pad) {
        Bounds bounds = new Bounds();
        StringBuilder body = new StringBuilder();
        String ink = style(PadStyle.FADED_INK.getRGB(), PadStyle.INK_WIDTH);
        for (List<InkPoint> stroke : pad.page().strokes())
            polyline(body, InkPoint.polyline(stroke), ink, bounds);
        String recognized = style(PadStyle.RECOGNIZED.getRGB(), PadStyle.RECOGNIZED_WIDTH);
        for (Figure figure : pad.figures()) {
            Candidate shown = figure.shown();
            if (shown == null)
                continue;
            for (float[] xy : shown.outline())
                polyline(body, xy, recognized, bounds);
            if (!shown.outline().isEmpty() && shown.outline().get(0).length >= 2)
                label(body, shown.outline().get(0)[0], shown.outline().get(0)[1], shown.type());
        }
        for (SceneItem item : pad.sceneItems())
            for (float[] xy : item.strokes())
                polyline(body, xy, recognized, bounds);
        for (PathItem item : pad.paths())
            path(body, item, recognized, bounds);

        if (bounds.empty())
            bounds.add(0, 0);
        float x = bounds.minX - MARGIN, y = bounds.minY - MARGIN;
        float w = bounds.maxX - bounds.minX + 2 * MARGIN, h = bounds.maxY - bounds.minY + 2 * MARGIN;
        return "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"" + n(x) + " " + n(y) + " " + n(w) + " " + n(h)
            + "\" width=\"" + n(w) + "\" height=\"" + n(h) + "\">\n<rect x=\"" + n(x) + "\" y=\"" + n(y) + "\" width=\""
            + n(w) + "\" height=\"" + n(h) + "\" fill=\"white\"/>\n" + body + "</svg>\n";
    }

    private static String style(int rgb, float width) {
        return "fill=\"none\" stroke=\"" + String.format("#%06x", rgb & 0xFFFFFF) + "\" stroke-width=\"" + n(width)
            + "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"";
    }

    private static void polyline(StringBuilder out, float[] xy, String style, Bounds bounds) {
        StringBuilder points = new StringBuilder();
        for (int i = 0; i + 1 < xy.length; i += 2) {
            if (!Float.isFinite(xy[i]) || !Float.isFinite(xy[i + 1]))
                continue;  // a broken point has no place on the page
            points.append(points.length() == 0 ? "" : " ").append(n(xy[i])).append(',').append(n(xy[i + 1]));
            bounds.add(xy[i], xy[i + 1]);
        }
        if (points.length() > 0)
            out.append("<polyline points=\"").append(points).append("\" ").append(style).append("/>\n");
    }

    private static void path(StringBuilder out, PathItem item, String style, Bounds bounds) {
        StringBuilder d = new StringBuilder();
        float[] c = new float[6];
        // Arcs come flattened to curves by Java 2D already; the iterator gives every kind.
        for (PathIterator it = item.path().getPathIterator(null); !it.isDone(); it.next()) {
            int kind = it.currentSegment(c);
            int points = switch (kind) {
                case PathIterator.SEG_MOVETO -> { d.append(" M"); yield 1; }
                case PathIterator.SEG_LINETO -> { d.append(" L"); yield 1; }
                case PathIterator.SEG_QUADTO -> { d.append(" Q"); yield 2; }
                case PathIterator.SEG_CUBICTO -> { d.append(" C"); yield 3; }
                default -> { d.append(" Z"); yield 0; }
            };
            for (int i = 0; i < points; ++i) {
                d.append(' ').append(n(c[2 * i])).append(',').append(n(c[2 * i + 1]));
                bounds.add(c[2 * i], c[2 * i + 1]);
            }
        }
        if (d.length() > 0)
            out.append("<path d=\"").append(d.substring(1)).append("\" ").append(style).append(">")
                .append("<title>").append(escape(item.type())).append("</title></path>\n");
    }

    private static void label(StringBuilder out, float x, float y, String text) {
        if (Float.isFinite(x) && Float.isFinite(y))
            out.append("<text x=\"").append(n(x)).append("\" y=\"").append(n(y - 6)).append("\" font-size=\"12\" fill=\"")
                .append(PadStyle.hex(PadStyle.LABEL)).append("\">").append(escape(text)).append("</text>\n");
    }

    private static String escape(String s) {
        return s.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;").replace("\"", "&quot;");
    }

    private static String n(float v) { return String.format(Locale.ROOT, "%.2f", v); }

    private static final class Bounds {
        float minX = Float.MAX_VALUE, minY = Float.MAX_VALUE, maxX = -Float.MAX_VALUE, maxY = -Float.MAX_VALUE;

        void add(float x, float y) {
            if (!Float.isFinite(x) || !Float.isFinite(y))
                return;
            minX = Math.min(minX, x);
            minY = Math.min(minY, y);
            maxX = Math.max(maxX, x);
            maxY = Math.max(maxY, y);
        }

        boolean empty() { return minX > maxX; }
    }
}
