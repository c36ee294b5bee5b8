package com.vek.pad;

import java.awt.BasicStroke;
import java.awt.Color;
import java.awt.Dimension;
import java.awt.Font;
import java.awt.Graphics;
import java.awt.Graphics2D;
import java.awt.RenderingHints;
import java.awt.event.MouseAdapter;
import java.awt.event.MouseEvent;
import java.awt.geom.Path2D;
import java.util.ArrayList;
import java.util.List;
import java.util.Locale;
import java.util.function.Consumer;
import javax.swing.JComponent;

/**
 * The drawing surface: turns pointer events into strokes for the controller and paints the
 * page with what was recognized over the faded ink. Page units are screen pixels.
 */
final class PadCanvas extends JComponent {
    private static final long serialVersionUID = 1L;

    /** A press and release closer than this (pixels) is a click, not a stroke. */
    private static final float CLICK_DISTANCE = 3f;
    /** Desktop pointers report no pressure; the signature library still wants a value. */
    private static final float POINTER_PRESSURE = 0.5f;

    private final PadController pad;
    private final Consumer<String> status;
    private final List<InkPoint> wet = new ArrayList<>();

    PadCanvas(PadController pad, Consumer<String> status) {
        this.pad = pad;
        this.status = status;
        setPreferredSize(new Dimension(900, 600));
        setOpaque(true);
        MouseAdapter pen = new MouseAdapter() {
            @Override
            public void mousePressed(MouseEvent e) {
                wet.clear();
                wet.add(point(e));
                repaint();
            }

            @Override
            public void mouseDragged(MouseEvent e) {
                if (!wet.isEmpty()) {
                    wet.add(point(e));
                    repaint();
                }
            }

            @Override
            public void mouseReleased(MouseEvent e) {
                if (wet.isEmpty())
                    return;
                wet.add(point(e));
                penUp();
            }
        };
        addMouseListener(pen);
        addMouseMotionListener(pen);
    }

    /** Points of the stroke being drawn; 0 between strokes. */
    int wetPoints() { return wet.size(); }

    private static InkPoint point(MouseEvent e) {
        return new InkPoint(e.getX(), e.getY(), e.getWhen(), POINTER_PRESSURE);
    }

    private void penUp() {
        List<InkPoint> stroke = new ArrayList<>(wet);
        wet.clear();
        if (isClick(stroke) && pad.mode() == PadController.Mode.SHAPES) {
            int figure = pad.figureAt(stroke.get(0).x(), stroke.get(0).y());
            if (pad.cycleCandidate(figure)) {
                Candidate shown = pad.figures().get(figure).shown();
                status.accept(shown == null ? "no candidates" : describe(shown, pad.figures().get(figure)));
                repaint();
                return;
            }
        }
        pad.addStroke(stroke);
        status.accept(summary());
        repaint();
    }

    private static boolean isClick(List<InkPoint> stroke) {
        InkPoint first = stroke.get(0);
        for (InkPoint p : stroke)
            if (Math.hypot(p.x() - first.x(), p.y() - first.y()) > CLICK_DISTANCE)
                return false;
        return true;
    }

    private String summary() {
        return switch (pad.mode()) {
            case SHAPES -> pad.figures().size() + " figures; click a figure for its other candidates";
            case SCENE -> pad.sceneItems().size() + " scene objects";
            case PATHS -> pad.paths().size() + " paths";
            case SIGNATURE -> pad.page().size() + " strokes; enrol or verify from the Signature menu";
        };
    }

    static String describe(Candidate c, Figure f) {
        return String.format(Locale.ROOT, "%s %.2f (%d/%d)", c.type(), c.relevance(), f.shownIndex() + 1,
                             f.candidates().size());
    }

    @Override
    protected void paintComponent(Graphics graphics) {
        Graphics2D g = (Graphics2D) graphics.create();
        try {
            g.setColor(Color.WHITE);
            g.fillRect(0, 0, getWidth(), getHeight());
            g.setRenderingHint(RenderingHints.KEY_ANTIALIASING, RenderingHints.VALUE_ANTIALIAS_ON);
            g.setStroke(new BasicStroke(PadStyle.INK_WIDTH, BasicStroke.CAP_ROUND, BasicStroke.JOIN_ROUND));
            // Signatures are shown as written: nothing is recognized over them.
            g.setColor(pad.mode() == PadController.Mode.SIGNATURE ? PadStyle.WET_INK : PadStyle.FADED_INK);
            for (List<InkPoint> stroke : pad.page().strokes())
                drawInk(g, stroke);
            paintRecognized(g);
            g.setColor(PadStyle.WET_INK);
            drawInk(g, wet);
        } finally {
            g.dispose();
        }
    }

    private void paintRecognized(Graphics2D g) {
        g.setStroke(new BasicStroke(PadStyle.RECOGNIZED_WIDTH, BasicStroke.CAP_ROUND, BasicStroke.JOIN_ROUND));
        g.setFont(getFont() != null ? getFont().deriveFont(Font.PLAIN, 12f) : new Font(Font.SANS_SERIF, Font.PLAIN, 12));
        for (Figure figure : pad.figures()) {
            Candidate shown = figure.shown();
            if (shown == null)
                continue;
            g.setColor(PadStyle.RECOGNIZED);
            for (float[] xy : shown.outline())
                drawPolyline(g, xy);
            float[] at = labelPlace(figure);
            if (at != null) {
                g.setColor(PadStyle.LABEL);
                g.drawString(describe(shown, figure), at[0], at[1]);
            }
        }
        g.setColor(PadStyle.RECOGNIZED);
        for (SceneItem item : pad.sceneItems())
            for (float[] xy : item.strokes())
                drawPolyline(g, xy);
        for (PathItem item : pad.paths())
            g.draw(item.path());
    }

    /** Just above the top left of the figure's ink. */
    private float[] labelPlace(Figure figure) {
        float minX = Float.MAX_VALUE, minY = Float.MAX_VALUE;
        for (int s : figure.strokes()) {
            for (InkPoint p : pad.page().strokes().get(s)) {
                minX = Math.min(minX, p.x());
                minY = Math.min(minY, p.y());
            }
        }
        return minX == Float.MAX_VALUE ? null : new float[] {minX, minY - 8};
    }

    private static void drawInk(Graphics2D g, List<InkPoint> stroke) {
        drawPolyline(g, InkPoint.polyline(stroke));
    }

    private static void drawPolyline(Graphics2D g, float[] xy) {
        Path2D.Float path = new Path2D.Float();
        boolean started = false;
        for (int i = 0; i + 1 < xy.length; i += 2) {
            if (!Float.isFinite(xy[i]) || !Float.isFinite(xy[i + 1]))
                continue;
            if (started) {
                path.lineTo(xy[i], xy[i + 1]);
            } else {
                path.moveTo(xy[i], xy[i + 1]);
                path.lineTo(xy[i], xy[i + 1]);  // a single point still shows as a dot
                started = true;
            }
        }
        g.draw(path);
    }
}
