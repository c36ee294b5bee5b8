package com.vek.pad;

import static org.junit.Assert.assertEquals;
import static org.junit.Assert.assertTrue;
import static org.junit.Assert.fail;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.List;
import org.junit.Test;

public class InkJsonTest {
    @Test
    public void saveThenOpenGivesTheSameStrokes() throws IOException {
        InkPage page = new InkPage();
        page.setPpi(132.5f);
        page.add(PadInk.rectangle(10.25f, 20, 110.1f, 80.3f));
        page.add(PadInk.circle(-40, 1e6f, 12.345f));
        page.add(List.of(new InkPoint(1.0e-7f, Float.MAX_VALUE, 1.7e12, 0.123456789f)));
        Path file = Files.createTempFile("pad", ".json");
        try {
            InkJson.save(page, file);
            InkPage back = InkJson.open(file);
            assertEquals(page.ppi(), back.ppi(), 0f);
            assertEquals(page.strokes(), back.strokes());  // records: every coordinate, exactly
        } finally {
            Files.delete(file);
        }
    }

    @Test
    public void readsWhatTheCommandLineToolsWrite() throws IOException {
        InkPage page = InkJson.read("{\"id\": \"a\\\"b\", \"label\": \"Rect\", \"ppi\": 96, \"strokes\": "
                                        + "[[[1, 2], [3, 4, 5]], [], [[6, 7, 8, 0.5, 0.1, 0.2]]], \"extra\": [true, null, {}]}",
                                    "inline");
        assertEquals(96f, page.ppi(), 0f);
        assertEquals(2, page.size());  // an empty stroke draws nothing
        assertEquals(new InkPoint(1, 2, 0, 0), page.strokes().get(0).get(0));
        assertEquals(new InkPoint(6, 7, 8, 0.5f), page.strokes().get(1).get(0));
        assertEquals(InkPage.DEFAULT_PPI, InkJson.read("{\"strokes\": []}", "inline").ppi(), 0f);
    }

    @Test
    public void malformedFilesAreRefusedWithTheReason() {
        String deep = "[".repeat(100_000);
        String[][] cases = {
            {"", "unexpected end"},
            {"[]", "expected an object"},
            {"{\"strokes\": 3}", "\"strokes\" is missing"},
            {"{}", "\"strokes\" is missing"},
            {"{\"strokes\": [[[1]]]}", "stroke 0, point 0"},
            {"{\"strokes\": [[[1, \"2\"]]]}", "column 1 is not a finite number"},
            {"{\"strokes\": [[[1, 1e999]]]}", "column 1 is not a finite number"},
            {"{\"strokes\": [[[1, 1e39]]]}", "out of range"},
            {"{\"strokes\": [[1, 2]]}", "stroke 0, point 0"},
            {"{\"ppi\": -3, \"strokes\": []}", "ppi"},
            {"{\"ppi\": 0, \"strokes\": []}", "ppi"},
            {"{\"strokes\": []} x", "text after the document"},
            {"{\"strokes\": [[[1, 2]]}", "expected ',' or ']'"},
            {"{\"strokes: []}", "unterminated string"},
            {"{\"strokes\": [[[1, -]]]}", "bad number"},
            {"{\"strokes\": [" + deep, "nested too deeply"},
        };
        for (String[] c : cases) {
            try {
                InkJson.read(c[0], "page.json");
                fail("accepted: " + c[0]);
            } catch (IOException e) {
                assertTrue(c[0] + " gave: " + e.getMessage(), e.getMessage().startsWith("page.json"));
                assertTrue(c[0] + " gave: " + e.getMessage(), e.getMessage().contains(c[1]));
            }
        }
    }
}
