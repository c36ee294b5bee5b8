package com.vek.pad;

import static org.junit.Assert.assertEquals;
import static org.junit.Assert.assertFalse;
import static org.junit.Assert.assertNotNull;
import static org.junit.Assert.assertTrue;
import static org.junit.Assert.fail;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;
import org.junit.After;
import org.junit.Test;

public class PadControllerTest {
    private final PadController pad = new PadController();

    @After
    public void release() {
        pad.close();
    }

    /** A rectangle, a circle and a two-stroke arrow, drawn one stroke at a time. */
    private void drawPage() {
        pad.addStroke(PadInk.rectangle(100, 100, 300, 220));
        pad.addStroke(PadInk.circle(500, 170, 70));
        for (List<InkPoint> stroke : PadInk.arrow(120, 400, 400))
            pad.addStroke(stroke);
    }

    private Figure figureOf(int stroke) {
        for (Figure f : pad.figures())
            for (int s : f.strokes())
                if (s == stroke)
                    return f;
        throw new AssertionError("no figure holds stroke " + stroke);
    }

    @Test
    public void eachPenUpRecognizesThePageAndShowsTheIdealShapesWhereTheyWereDrawn() {
        pad.addStroke(PadInk.rectangle(100, 100, 300, 220));
        assertEquals(1, pad.figures().size());
        assertEquals("Rect", pad.figures().get(0).shown().type());
        drawPage();  // the same again beside it: the page is recognized as a whole
        pad.undo();
        pad.undo();
        pad.undo();
        pad.undo();
        drawPage();
        pad.undo();
        assertEquals(4, pad.page().size());
        pad.clear();
        assertEquals(0, pad.figures().size());

        drawPage();
        assertEquals(3, pad.figures().size());
        Candidate rect = figureOf(0).shown(), circle = figureOf(1).shown(), arrow = figureOf(2).shown();
        assertEquals("Rect", rect.type());
        assertTrue(circle.type(), circle.type().equals("Circle") || circle.type().equals("Ellipse"));
        assertEquals("Arrow", arrow.type());
        assertEquals(2, figureOf(3).strokes().length);
        for (float[] p : new float[][] {{100, 100}, {300, 220}, {200, 100}, {100, 160}})
            assertTrue("rectangle at " + p[0] + "," + p[1], PadInk.passesNear(rect.outline(), p[0], p[1], 4));
        for (int a = 0; a < 360; a += 45) {
            double r = Math.toRadians(a);
            float x = 500 + 70 * (float) Math.cos(r), y = 170 + 70 * (float) Math.sin(r);
            assertTrue("circle at " + a + "°", PadInk.passesNear(circle.outline(), x, y, 4));
        }
        assertTrue(PadInk.passesNear(arrow.outline(), 120, 400, 4));
        assertTrue(PadInk.passesNear(arrow.outline(), 400, 400, 4));
        assertFalse(PadInk.passesNear(arrow.outline(), 500, 170, 40));
    }

    @Test
    public void clicksPickAFigureAndCycleThroughItsCandidates() {
        drawPage();
        assertEquals(figureOf(1), pad.figures().get(pad.figureAt(570, 170)));
        assertEquals(-1, pad.figureAt(800, 800));
        assertFalse(pad.cycleCandidate(-1));
        assertFalse(pad.cycleCandidate(pad.figures().size()));

        int rect = pad.figureAt(302, 160);
        Figure figure = pad.figures().get(rect);
        assertEquals(figureOf(0), figure);
        int n = figure.candidates().size();
        assertTrue("the rectangle has other candidates", n > 1);
        List<String> seen = new ArrayList<>();
        for (int i = 0; i < n; ++i) {
            assertEquals(i, figure.shownIndex());
            seen.add(figure.shown().type());
            assertTrue(pad.cycleCandidate(rect));
        }
        assertEquals("back to the best after the last", 0, figure.shownIndex());
        for (int i = 1; i < n; ++i)
            assertTrue(figure.candidates().get(i - 1).relevance() >= figure.candidates().get(i).relevance());
        assertEquals(n, seen.size());
    }

    @Test
    public void theSceneIsRecognizedThenBeautifiedByTheChosenStages() {
        pad.setMode(PadController.Mode.SCENE);
        pad.addStroke(PadInk.rectangle(100, 100, 250, 180));
        pad.addStroke(PadInk.rectangle(400, 108, 550, 190));
        pad.addStroke(PadInk.through(false, 4, 255, 140, 395, 146));
        assertTrue(pad.figures().isEmpty());
        List<SceneItem> items = pad.sceneItems();
        assertEquals(3, items.size());
        assertEquals("Rect", items.get(0).kind());
        assertEquals("Rect", items.get(1).kind());
        assertEquals("connector", items.get(2).kind());
        assertEquals("beautified: the boxes share a top", top(items.get(0)), top(items.get(1)), 0.01f);

        pad.setBeautifierStages(0);
        assertEquals("as recognized", 8, top(pad.sceneItems().get(1)) - top(pad.sceneItems().get(0)), 2f);
        pad.setBeautifierStages(-1);  // stages the beautifier does not know are ignored
        assertEquals(3, pad.sceneItems().size());
    }

    private static float top(SceneItem item) {
        float top = Float.MAX_VALUE;
        for (float[] xy : item.strokes())
            for (int i = 1; i < xy.length; i += 2)
                top = Math.min(top, xy[i]);
        return top;
    }

    @Test
    public void thePathsViewGivesOnePathPerFigure() {
        pad.setMode(PadController.Mode.PATHS);
        drawPage();
        assertEquals(3, pad.paths().size());
        for (PathItem p : pad.paths()) {
            assertFalse(p.type().isEmpty());
            assertTrue(p.type(), p.path().getBounds2D().getWidth() + p.path().getBounds2D().getHeight() > 100);
        }
        assertTrue(pad.paths().get(0).path().getBounds2D().contains(200, 160));
    }

    @Test
    public void brokenInkNeverStopsThePad() {
        List<List<InkPoint>> strokes = List.of(
            List.of(new InkPoint(Float.NaN, Float.NaN, 0, 0)),
            List.of(new InkPoint(5, 5, 0, 0)),
            List.of(new InkPoint(Float.POSITIVE_INFINITY, 1, 0, 0), new InkPoint(1, 1, 1, 0)),
            List.of(new InkPoint(-3e38f, 3e38f, 0, 0), new InkPoint(3e38f, -3e38f, 1, 0)),
            new ArrayList<>());
        for (PadController.Mode mode : PadController.Mode.values()) {
            pad.setMode(mode);
            for (List<InkPoint> s : strokes)
                pad.addStroke(s);
            pad.clear();
        }
        assertFalse(pad.undo());
    }

    @Test
    public void savedAndExportedPagesComeBack() throws IOException {
        drawPage();
        Path ink = Files.createTempFile("pad", ".json"), svg = Files.createTempFile("pad", ".svg");
        try {
            pad.save(ink);
            pad.exportSvg(svg);
            List<List<InkPoint>> drawn = pad.page().strokes();
            PadController other = new PadController();
            try {
                other.open(ink);
                assertEquals(drawn, other.page().strokes());
                assertEquals(pad.figures().size(), other.figures().size());
            } finally {
                other.close();
            }
            String text = Files.readString(svg);
            assertTrue(text.startsWith("<svg"));
            assertTrue(text.contains(PadStyle.hex(PadStyle.RECOGNIZED)));
            assertTrue(text.contains(">Rect</text>"));
            assertEquals(4 + 3, text.split("<polyline").length - 1 - extraOutlines());
        } finally {
            Files.delete(ink);
            Files.delete(svg);
        }
    }

    /** Ideal shapes drawn as more than one polyline (an arrow's head, say). */
    private int extraOutlines() {
        int extra = 0;
        for (Figure f : pad.figures())
            extra += Math.max(0, f.shown().outline().size() - 1);
        return extra;
    }

    @Test
    public void aClosedPadRefusesEveryCallInsteadOfReachingReleasedObjects() {
        drawPage();
        pad.close();
        pad.close();  // twice is harmless
        Runnable[] calls = {
            () -> pad.addStroke(PadInk.circle(0, 0, 10)), pad::undo, pad::clear, pad::refresh,
            () -> pad.setMode(PadController.Mode.SCENE), () -> pad.setBeautifierStages(0), pad::signature,
        };
        for (Runnable call : calls) {
            try {
                call.run();
                fail("a closed pad answered");
            } catch (IllegalStateException e) {
                assertEquals("the pad is closed", e.getMessage());
            }
        }
        assertNotNull(pad.page());
    }
}
