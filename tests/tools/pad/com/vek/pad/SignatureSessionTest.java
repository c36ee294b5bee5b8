package com.vek.pad;

import static org.junit.Assert.assertEquals;
import static org.junit.Assert.assertFalse;
import static org.junit.Assert.assertTrue;
import static org.junit.Assert.fail;

import java.util.List;
import org.junit.After;
import org.junit.Test;

public class SignatureSessionTest {
    private final PadController pad = new PadController();

    @After
    public void release() {
        pad.close();
    }

    private String enrol(List<List<InkPoint>> strokes) {
        pad.setMode(PadController.Mode.SIGNATURE);
        for (List<InkPoint> s : strokes)
            pad.addStroke(s);
        return pad.enrolPage();
    }

    @Test
    public void aWriterEnrolsTrainsAndIsRecognized() {
        SignatureSession session = pad.signature();
        assertFalse("no model from two samples", trainAfter(2));
        assertEquals(List.of("accepted", "accepted"), session.answers());
        assertTrue(trainAfter(3));
        assertEquals(0, pad.page().size());  // each sample clears the page
        String model = session.modelText();
        assertFalse(model.isEmpty());

        for (List<List<InkPoint>> probe : List.of(PadInk.signature(100), PadInk.signature(101))) {
            for (List<InkPoint> s : probe)
                pad.addStroke(s);
            assertTrue("the writer's own hand", pad.verifyPage());
        }
        for (List<InkPoint> s : PadInk.otherSignature())
            pad.addStroke(s);
        assertFalse("someone else's", pad.verifyPage());

        // The stored text is the model: a fresh session that reads it answers alike.
        session.setStrictness(2);
        SignatureSession other = new SignatureSession();
        try {
            other.loadModel(session.modelText());
            other.setStrictness(2);
            assertEquals(session.verify(PadInk.signature(102)), other.verify(PadInk.signature(102)));
            assertFalse(other.verify(PadInk.otherSignature()));
        } finally {
            other.close();
        }
    }

    private boolean trainAfter(int samples) {
        for (int i = pad.signature().answers().size(); i < samples; ++i)
            assertEquals("accepted", enrol(PadInk.signature(i)));
        return pad.signature().train();
    }

    @Test
    public void theTrainersRefusalsAreShownAndNothingIsEnrolledFromThem() {
        List<InkPoint> backwards = List.of(new InkPoint(0, 0, 100, 0.5f), new InkPoint(1, 1, 50, 0.5f),
                                           new InkPoint(2, 2, 0, 0.5f), new InkPoint(3, 3, 10, 0.5f),
                                           new InkPoint(4, 4, 20, 0.5f), new InkPoint(5, 5, 30, 0.5f));
        assertEquals("time goes back", enrol(List.of(backwards)));
        assertEquals("too few points", enrol(List.of(List.of(new InkPoint(0, 0, 0, 0.5f)))));
        assertEquals(0, pad.signature().acceptedSamples());
        assertEquals("answer 42", SignatureSession.answer(42));
        assertFalse(pad.signature().train());
        try {
            pad.verifyPage();
            fail("verified without a model");
        } catch (IllegalStateException e) {
            assertEquals("no model: enrol and train first", e.getMessage());
        }
    }

    @Test
    public void modelsAndStrictnessAreChecked() {
        SignatureSession session = pad.signature();
        for (String text : new String[] {"", "not a model", "\u0000\u0001", "1 2 3".repeat(1000)}) {
            try {
                session.loadModel(text);
                fail("took " + text.length() + " characters of no model");
            } catch (IllegalArgumentException e) {
                assertEquals("not a signature model", e.getMessage());
            }
        }
        for (int level : new int[] {-1, 3}) {
            try {
                session.setStrictness(level);
                fail("strictness " + level);
            } catch (IllegalArgumentException e) {
                assertEquals("strictness is 0, 1 or 2", e.getMessage());
            }
        }
        assertTrue(trainAfter(3));
        session.restart();
        assertTrue(session.modelText().isEmpty());
        assertEquals(0, session.acceptedSamples());
    }
}
