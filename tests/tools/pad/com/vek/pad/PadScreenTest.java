package com.vek.pad;

import static org.junit.Assert.assertEquals;
import static org.junit.Assert.assertTrue;

import java.awt.Color;
import java.awt.image.BufferedImage;
import java.io.BufferedReader;
import java.io.File;
import java.io.IOException;
import java.io.InputStreamReader;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;
import java.util.concurrent.TimeUnit;
import javax.imageio.ImageIO;
import org.junit.Test;

/**
 * The pad on a screen: a virtual display (Xvfb) started here, the pad in a JVM of its own
 * on it, a robot drawing with the mouse, and the screenshot checked pixel by pixel. The
 * screenshot stays in the build folder (pad.artefacts) to look at.
 */
public class PadScreenTest {
    /** A pixel counts as the recognized colour this close, per channel (anti-aliased edges vary). */
    private static final int COLOUR_TOLERANCE = 40;
    /** How far (pixels) from the drawn line the ideal shape may run. */
    private static final int SEARCH_RADIUS = 4;

    private static Path artefacts() {
        return Path.of(System.getProperty("pad.artefacts", System.getProperty("java.io.tmpdir")));
    }

    /** Starts Xvfb on a display it chooses; returns the process and its display number. */
    private static Process startDisplay(int[] display) throws IOException {
        Process xvfb = new ProcessBuilder("Xvfb", "-displayfd", "1", "-screen", "0", "1280x900x24", "-nolisten", "tcp")
                           .redirectError(ProcessBuilder.Redirect.DISCARD)
                           .start();
        BufferedReader out = new BufferedReader(new InputStreamReader(xvfb.getInputStream(), StandardCharsets.US_ASCII));
        String line = out.readLine();
        if (line == null) {
            xvfb.destroy();
            throw new IOException("Xvfb did not start (is the xvfb package installed? scripts/setup.sh installs it)");
        }
        display[0] = Integer.parseInt(line.trim());
        return xvfb;
    }

    @Test
    public void theRobotsFiguresAreDrawnAsIdealShapesWhereTheyWereDrawn() throws Exception {
        Path shot = artefacts().resolve("pad-screen.png"), types = artefacts().resolve("pad-screen-types.txt");
        Files.deleteIfExists(shot);
        Files.deleteIfExists(types);
        int[] display = new int[1];
        Process xvfb = startDisplay(display);
        try {
            String java = Path.of(System.getProperty("java.home"), "bin", "java").toString();
            // No -Xcheck:jni here: the JDK's own font code trips it on every window.
            ProcessBuilder scenario = new ProcessBuilder(java,
                "-Djava.library.path=" + System.getProperty("java.library.path"),
                "-cp", System.getProperty("java.class.path"), PadRobotScenario.class.getName(), shot.toString(),
                types.toString(), artefacts().resolve("pad-window.png").toString()).inheritIO();
            scenario.environment().put("DISPLAY", ":" + display[0]);
            Process pad = scenario.start();
            assertTrue("the pad finished", pad.waitFor(120, TimeUnit.SECONDS));
            assertEquals("the pad's exit status", 0, pad.exitValue());
        } finally {
            xvfb.destroy();
            xvfb.waitFor(10, TimeUnit.SECONDS);
        }

        List<String> shown = Files.readAllLines(types);
        assertEquals(shown.toString(), 3, shown.size());
        assertTrue(shown.toString(), shown.contains("0 Rect"));
        assertTrue(shown.toString(), shown.contains("1 Circle") || shown.contains("1 Ellipse"));
        assertTrue(shown.toString(), shown.contains("2 Arrow"));

        BufferedImage image = ImageIO.read(new File(shot.toString()));
        List<String> missing = new ArrayList<>();
        List<List<InkPoint>> strokes = PadRobotScenario.strokes();
        for (int s = 0; s < strokes.size(); ++s) {
            List<InkPoint> stroke = strokes.get(s);
            for (int i = 0; i < stroke.size(); i += 5) {
                InkPoint p = stroke.get(i);
                if (!recognizedNear(image, Math.round(p.x()), Math.round(p.y())))
                    missing.add("stroke " + s + " at " + p.x() + "," + p.y());
            }
        }
        assertTrue("no ideal shape drawn at " + missing, missing.isEmpty());
        for (int[] blank : new int[][] {{700, 450}, {200, 300}, {50, 50}, {500, 170}})
            assertTrue("nothing drawn at " + blank[0] + "," + blank[1], !recognizedNear(image, blank[0], blank[1]));
    }

    private static boolean recognizedNear(BufferedImage image, int x, int y) {
        Color want = PadStyle.RECOGNIZED;
        for (int dy = -SEARCH_RADIUS; dy <= SEARCH_RADIUS; ++dy) {
            for (int dx = -SEARCH_RADIUS; dx <= SEARCH_RADIUS; ++dx) {
                int px = x + dx, py = y + dy;
                if (px < 0 || py < 0 || px >= image.getWidth() || py >= image.getHeight())
                    continue;
                Color c = new Color(image.getRGB(px, py));
                if (Math.abs(c.getRed() - want.getRed()) <= COLOUR_TOLERANCE
                    && Math.abs(c.getGreen() - want.getGreen()) <= COLOUR_TOLERANCE
                    && Math.abs(c.getBlue() - want.getBlue()) <= COLOUR_TOLERANCE)
                    return true;
            }
        }
        return false;
    }
}
