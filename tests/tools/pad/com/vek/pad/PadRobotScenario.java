package com.vek.pad;

import java.awt.Point;
import java.awt.Rectangle;
import java.awt.Robot;
import java.awt.event.InputEvent;
import java.awt.image.BufferedImage;
import java.io.File;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;
import javax.imageio.ImageIO;
import javax.swing.SwingUtilities;

/**
 * Run in a JVM of its own on a (virtual) display: opens the pad, draws a rectangle, a circle
 * and an arrow with the mouse, then saves a screenshot of the drawing surface and the type
 * each figure was shown as, one a line. Arguments: the screenshot file, the types file, and
 * optionally a file for a screenshot of the whole window.
 */
public final class PadRobotScenario {
    private PadRobotScenario() {}

    /** The strokes drawn, in the drawing surface's coordinates. */
    static List<List<InkPoint>> strokes() {
        List<List<InkPoint>> strokes = new ArrayList<>();
        strokes.add(PadInk.rectangle(100, 100, 300, 220));
        strokes.add(PadInk.circle(500, 170, 70));
        strokes.addAll(PadInk.arrow(120, 400, 400));
        return strokes;
    }

    private static int wetPoints(PadCanvas canvas) throws Exception {
        int[] n = new int[1];
        SwingUtilities.invokeAndWait(() -> n[0] = canvas.wetPoints());
        return n[0];
    }

    /**
     * Waits until the surface holds `count` points of the stroke being drawn. A pen's every
     * sample must arrive: the display and AWT merge pointer motions that come faster than
     * they are handled, and corners would go missing.
     */
    private static void awaitWetPoints(PadCanvas canvas, int count) throws Exception {
        long deadline = System.nanoTime() + 2_000_000_000L;
        while (wetPoints(canvas) < count && System.nanoTime() < deadline)
            Thread.sleep(1);
    }

    public static void main(String[] args) throws Exception {
        PadController pad = new PadController();
        PadWindow[] window = new PadWindow[1];
        SwingUtilities.invokeAndWait(() -> {
            window[0] = new PadWindow(pad);
            window[0].setLocation(0, 0);
            window[0].setVisible(true);
        });
        Robot robot = new Robot();
        robot.setAutoDelay(0);
        robot.waitForIdle();
        Thread.sleep(500);  // the first frame is painted after the window shows
        Point[] origin = new Point[1];
        SwingUtilities.invokeAndWait(() -> origin[0] = window[0].canvas().getLocationOnScreen());
        PadCanvas canvas = window[0].canvas();
        for (List<InkPoint> stroke : strokes()) {
            int x = Math.round(stroke.get(0).x()), y = Math.round(stroke.get(0).y());
            robot.mouseMove(origin[0].x + x, origin[0].y + y);
            robot.mousePress(InputEvent.BUTTON1_DOWN_MASK);
            awaitWetPoints(canvas, 1);
            for (InkPoint p : stroke) {
                int px = Math.round(p.x()), py = Math.round(p.y());
                if (px == x && py == y)
                    continue;  // no motion, no event
                x = px;
                y = py;
                int before = wetPoints(canvas);
                robot.mouseMove(origin[0].x + x, origin[0].y + y);
                awaitWetPoints(canvas, before + 1);
            }
            robot.mouseRelease(InputEvent.BUTTON1_DOWN_MASK);
            robot.waitForIdle();
        }
        robot.mouseMove(origin[0].x + 850, origin[0].y + 580);  // the pointer out of the picture
        Thread.sleep(300);
        robot.waitForIdle();
        Rectangle[] area = new Rectangle[1];
        SwingUtilities.invokeAndWait(() -> area[0] = new Rectangle(origin[0], window[0].canvas().getSize()));
        BufferedImage shot = robot.createScreenCapture(area[0]);
        ImageIO.write(shot, "png", new File(args[0]));
        if (args.length > 2) {
            SwingUtilities.invokeAndWait(() -> area[0] = window[0].getBounds());
            ImageIO.write(robot.createScreenCapture(area[0]), "png", new File(args[2]));
        }
        StringBuilder types = new StringBuilder();
        SwingUtilities.invokeAndWait(() -> {
            for (Figure f : pad.figures())
                types.append(f.strokes()[0]).append(' ').append(f.shown().type()).append('\n');
            window[0].dispose();
        });
        Files.writeString(Path.of(args[1]), types, StandardCharsets.UTF_8);
        pad.save(Path.of(args[1] + ".json"));  // the ink as the pad received it
        System.exit(0);
    }
}
