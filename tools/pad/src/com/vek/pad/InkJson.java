package com.vek.pad;

import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Locale;
import java.util.Map;

/**
 * The command-line tools' ink format: {"ppi": 160, "strokes": [[[x, y, t, pressure], ...], ...]}.
 * Only x and y are required; other members are skipped. Reading never trusts the file: a
 * malformed, non-finite or deeply nested document is an IOException naming what is wrong.
 */
public final class InkJson {
    private InkJson() {}

    /** Deeper than any ink file; stops a hostile file from exhausting the stack. */
    private static final int MAX_DEPTH = 32;

    public static void save(InkPage page, Path file) throws IOException {
        Files.writeString(file, write(page), StandardCharsets.UTF_8);
    }

    public static InkPage open(Path file) throws IOException {
        return read(Files.readString(file, StandardCharsets.UTF_8), file.toString());
    }

    public static String write(InkPage page) {
        StringBuilder out = new StringBuilder();
        out.append("{\"ppi\":").append(number(page.ppi())).append(",\"strokes\":[");
        List<List<InkPoint>> strokes = page.strokes();
        for (int s = 0; s < strokes.size(); ++s) {
            out.append(s == 0 ? "[" : ",\n[");
            List<InkPoint> stroke = strokes.get(s);
            for (int i = 0; i < stroke.size(); ++i) {
                InkPoint p = stroke.get(i);
                out.append(i == 0 ? "[" : ",[").append(number(p.x())).append(',').append(number(p.y())).append(',')
                    .append(number(p.t())).append(',').append(number(p.pressure())).append(']');
            }
            out.append(']');
        }
        return out.append("]}\n").toString();
    }

    /** Shortest text that reads back as the same value. */
    private static String number(double v) {
        if (v == Math.rint(v) && Math.abs(v) < 1e15)
            return String.format(Locale.ROOT, "%.1f", v);
        return Double.toString(v);
    }

    private static String number(float v) {
        if (v == Math.rint(v) && Math.abs(v) < 1e7f)
            return String.format(Locale.ROOT, "%.1f", v);
        return Float.toString(v);
    }

    public static InkPage read(String text, String source) throws IOException {
        Object root = new Parser(text, source).document();
        if (!(root instanceof Map<?, ?> object))
            throw new IOException(source + ": expected an object {\"strokes\": [...]}");
        InkPage page = new InkPage();
        Object ppi = object.get("ppi");
        if (ppi != null) {
            if (!(ppi instanceof Double d) || !(d > 0) || Float.isInfinite(d.floatValue()))
                throw new IOException(source + ": ppi is not a positive number");
            page.setPpi(d.floatValue());
        }
        if (!(object.get("strokes") instanceof List<?> strokes))
            throw new IOException(source + ": \"strokes\" is missing or not an array");
        for (int s = 0; s < strokes.size(); ++s) {
            if (!(strokes.get(s) instanceof List<?> points))
                throw new IOException(source + ": stroke " + s + " is not an array");
            List<InkPoint> stroke = new ArrayList<>(points.size());
            for (int i = 0; i < points.size(); ++i)
                stroke.add(point(points.get(i), source + ": stroke " + s + ", point " + i));
            page.add(stroke);
        }
        return page;
    }

    private static InkPoint point(Object value, String place) throws IOException {
        if (!(value instanceof List<?> columns) || columns.size() < 2)
            throw new IOException(place + ": expected an array [x, y, ...]");
        double[] v = {0, 0, 0, 0};
        for (int c = 0; c < Math.min(columns.size(), v.length); ++c) {
            if (!(columns.get(c) instanceof Double d) || !Double.isFinite(d))
                throw new IOException(place + ": column " + c + " is not a finite number");
            v[c] = d;
        }
        // Compared as floats: the float's own shortest text reads back a hair above FLT_MAX.
        if (Float.isInfinite((float) v[0]) || Float.isInfinite((float) v[1]) || Float.isInfinite((float) v[3]))
            throw new IOException(place + ": out of range");
        return new InkPoint((float) v[0], (float) v[1], v[2], (float) v[3]);
    }

    /** Just enough JSON: objects, arrays, numbers, strings, true, false, null. */
    private static final class Parser {
        private final String text;
        private final String source;
        private int at;

        Parser(String text, String source) {
            this.text = text;
            this.source = source;
        }

        Object document() throws IOException {
            Object v = value(0);
            skipSpace();
            if (at != text.length())
                throw error("text after the document");
            return v;
        }

        private IOException error(String what) {
            return new IOException(source + ": offset " + at + ": " + what);
        }

        private void skipSpace() {
            while (at < text.length() && Character.isWhitespace(text.charAt(at)))
                ++at;
        }

        private boolean take(char c) {
            skipSpace();
            if (at < text.length() && text.charAt(at) == c) {
                ++at;
                return true;
            }
            return false;
        }

        private Object value(int depth) throws IOException {
            if (depth > MAX_DEPTH)
                throw error("nested too deeply");
            skipSpace();
            if (at >= text.length())
                throw error("unexpected end");
            char c = text.charAt(at);
            if (c == '{')
                return object(depth);
            if (c == '[')
                return array(depth);
            if (c == '"')
                return string();
            for (String word : new String[] {"true", "false", "null"}) {
                if (text.startsWith(word, at)) {
                    at += word.length();
                    return word.equals("null") ? null : Boolean.valueOf(word.equals("true"));
                }
            }
            return number();
        }

        private Map<String, Object> object(int depth) throws IOException {
            ++at;
            Map<String, Object> members = new LinkedHashMap<>();
            if (take('}'))
                return members;
            do {
                skipSpace();
                if (at >= text.length() || text.charAt(at) != '"')
                    throw error("expected a member name");
                String name = string();
                if (!take(':'))
                    throw error("expected ':'");
                members.put(name, value(depth + 1));
            } while (take(','));
            if (!take('}'))
                throw error("expected ',' or '}'");
            return members;
        }

        private List<Object> array(int depth) throws IOException {
            ++at;
            List<Object> items = new ArrayList<>();
            if (take(']'))
                return items;
            do {
                items.add(value(depth + 1));
            } while (take(','));
            if (!take(']'))
                throw error("expected ',' or ']'");
            return items;
        }

        private String string() throws IOException {
            ++at;
            StringBuilder s = new StringBuilder();
            while (at < text.length()) {
                char c = text.charAt(at++);
                if (c == '"')
                    return s.toString();
                if (c == '\\') {
                    if (at >= text.length())
                        break;
                    char e = text.charAt(at++);
                    switch (e) {
                        case 'n' -> s.append('\n');
                        case 't' -> s.append('\t');
                        case 'r' -> s.append('\r');
                        case 'b' -> s.append('\b');
                        case 'f' -> s.append('\f');
                        case 'u' -> {
                            if (at + 4 > text.length())
                                throw error("short \\u escape");
                            try {
                                s.append((char) Integer.parseInt(text.substring(at, at + 4), 16));
                            } catch (NumberFormatException x) {
                                throw error("bad \\u escape");
                            }
                            at += 4;
                        }
                        default -> s.append(e);
                    }
                } else {
                    s.append(c);
                }
            }
            throw error("unterminated string");
        }

        private Double number() throws IOException {
            int start = at;
            while (at < text.length() && "+-0123456789.eE".indexOf(text.charAt(at)) >= 0)
                ++at;
            if (start == at)
                throw error("unexpected '" + text.charAt(at) + "'");
            try {
                return Double.valueOf(text.substring(start, at));
            } catch (NumberFormatException x) {
                at = start;
                throw error("bad number");
            }
        }
    }
}
