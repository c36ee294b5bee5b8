package com.vek.pad;

import static org.junit.Assert.assertTrue;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.List;
import org.junit.Test;

/**
 * A long session: the pad releases what each call made, so native memory stays flat. The
 * test JVM runs with a fixed, pre-touched heap, so its resident size moves only with native
 * memory (and a little code the JIT compiles).
 */
public class PadMemoryTest {
    private static final int STROKES = 10_000;
    /** A page is cleared after this many strokes, as a person starts a new page. */
    private static final int PAGE = 5;
    /** Strokes before measuring: the JIT's code and the allocator's arenas settle by then. */
    private static final int WARM_UP = 3000;
    /**
     * Leaving the call's objects to the garbage collector grows the resident size by about
     * 48 MB over the run; releasing them, by 2 MB or less once warmed up.
     */
    private static final long ALLOWED_GROWTH_KB = 16 * 1024;

    private static long residentKb() throws IOException {
        System.gc();
        for (String line : Files.readAllLines(Path.of("/proc/self/status")))
            if (line.startsWith("VmRSS:"))
                return Long.parseLong(line.replaceAll("[^0-9]", ""));
        throw new IOException("no VmRSS in /proc/self/status");
    }

    private static List<InkPoint> stroke(int i) {
        float x = 100 + 37 * (i % 7), y = 100 + 23 * (i % 11);
        return switch (i % 4) {
            case 0 -> PadInk.rectangle(x, y, x + 120, y + 70);
            case 1 -> PadInk.circle(x + 300, y, 40 + i % 9);
            case 2 -> PadInk.through(false, 4, x, y + 200, x + 150, y + 205);
            default -> PadInk.through(true, 4, x, y, x + 60, y + 90, x - 60, y + 90);
        };
    }

    private static void run(PadController pad, int from, int to) {
        for (int i = from; i < to; ++i) {
            // Every stroke rebuilds the scene; now and then the other views too.
            pad.addStroke(stroke(i));
            if (i % 50 == 0) {
                pad.setMode(PadController.Mode.SHAPES);
                pad.setMode(PadController.Mode.PATHS);
                pad.setMode(PadController.Mode.SCENE);
            }
            if (i % PAGE == PAGE - 1)
                pad.clear();
        }
    }

    @Test
    public void tenThousandStrokesLeaveNativeMemoryFlat() throws IOException {
        PadController pad = new PadController();
        try {
            pad.setMode(PadController.Mode.SCENE);
            run(pad, 0, WARM_UP);
            long before = residentKb();
            run(pad, 0, STROKES);
            long after = residentKb();
            assertTrue("resident size grew from " + before + " kB to " + after + " kB",
                       after - before < ALLOWED_GROWTH_KB);
        } finally {
            pad.close();
        }
    }
}
