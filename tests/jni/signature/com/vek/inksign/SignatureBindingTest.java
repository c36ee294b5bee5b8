package com.vek.inksign;

import static org.junit.Assert.assertEquals;
import static org.junit.Assert.assertFalse;
import static org.junit.Assert.assertNotEquals;
import static org.junit.Assert.assertTrue;
import static org.junit.Assert.fail;

import java.util.Random;
import org.junit.Test;

public class SignatureBindingTest {
    /** A looping two-stroke signature, timed in milliseconds, with pressure 0..1. */
    static Signature makeSignature(long seed, boolean tilt) {
        Random r = new Random(seed);
        Signature s = new Signature();
        double t = 1000;
        // Writers vary smoothly from sample to sample, not point by point.
        double scale = 1 + 0.02 * r.nextGaussian();
        double shift = 2 * r.nextGaussian();
        for (int k = 0; k < 2; ++k) {
            Stroke stroke = new Stroke();
            for (int i = 0; i < 120; ++i) {
                double a = i * 0.1;
                float x = (float) (k * 150 + scale * (40 * Math.cos(a) + 30 * a) + shift);
                float y = (float) (100 + scale * 30 * Math.sin(2 * a));
                TouchPoint p = new TouchPoint(x, y, t, (float) (0.4 + 0.3 * Math.sin(a)));
                if (tilt) {
                    p.setTilt(0.5f + 0.1f * (float) Math.sin(a));
                    p.setOrientation(1.0f + 0.05f * (float) Math.cos(a));
                }
                stroke.add(p);
                t += 10;
            }
            s.add(stroke);
            t += 200;
        }
        return s;
    }

    @Test
    public void constantsNeedNoObject() {
        assertEquals(20, RecognitionEngineJNI.Trainer_MAX_SIGNATURES_AMOUNT_get());
        assertEquals(3, Trainer.getMIN_SIGNATURES_AMOUNT());
        assertEquals(5, Trainer.getMIN_NUMBER_OF_POINTS_IN_SIGNATURE());
    }

    @Test
    public void touchPointsAndHistory() {
        TouchPoint p = new TouchPoint(new PointF(1, 2), 5.0, 0.5f);
        assertEquals(5.0, p.getTimestamp(), 0);
        assertEquals(0f, p.getTilt(), 0f);
        p.addHistoricalPoint(new PointF(0, 0), 1.0);
        assertEquals(1, p.getHistorySize());
        assertEquals(1.0, p.getHistoricalTimestamp(0), 0);
        PointF inside = p.getPoint();
        inside.setX(9);
        assertEquals(9f, p.getX(), 0f);
        try {
            p.getHistoricalX(1);
            fail("past the history");
        } catch (IndexOutOfBoundsException e) {
            // the range error reaches Java
        }
        try {
            p.setHistoricalPoint(3, new PointF());
            fail("past the history");
        } catch (IndexOutOfBoundsException e) {
            // likewise
        }
        assertTrue(p.compare(new TouchPoint(new PointF(9, 2), 5.0, 0.5f)));
        try {
            p.compare(null);
            fail();
        } catch (NullPointerException e) {
            assertEquals("Vek::TouchPoint const & reference is null", e.getMessage());
        }
        try {
            new TouchPoint(null);
            fail();
        } catch (NullPointerException e) {
            assertEquals("Vek::PointF const & reference is null", e.getMessage());
        }
        try {
            new PointF().compare(null);
            fail();
        } catch (NullPointerException e) {
            assertEquals("Vek::Point< Vek::Float > const & reference is null", e.getMessage());
        }
    }

    @Test
    public void vectorsAndNullArguments() {
        try {
            new UInt32Vector().get(0);
            fail();
        } catch (IndexOutOfBoundsException e) {
            assertEquals("vector index out of range", e.getMessage());
        }
        try {
            new Stroke().add(null);
            fail();
        } catch (NullPointerException e) {
            assertEquals("std::vector< Vek::TouchPoint >::value_type const & reference is null", e.getMessage());
        }
        try {
            RecognitionEngineJNI.UserModel_readModel(0, null);
            fail();
        } catch (NullPointerException e) {
            assertEquals("Vek::Signature::UserModelReader & reference is null", e.getMessage());
        }
        try {
            new Trainer().addSignature(null);
            fail();
        } catch (NullPointerException e) {
            assertEquals("Vek::Signature::Signature const & reference is null", e.getMessage());
        }
        try {
            new UserModelStringReader(null);
            fail();
        } catch (NullPointerException e) {
            assertEquals("null string", e.getMessage());
        }
        SignatureEngine engine = new SignatureEngine();
        try {
            engine.verify(null, makeSignature(1, false));
            fail();
        } catch (NullPointerException e) {
            assertEquals("null string", e.getMessage());
        }
        FloatVector f = new FloatVector(3);
        assertEquals(0f, f.get(2), 0f);
    }

    @Test
    public void enrolWriteReadAndVerify() {
        Trainer trainer = new Trainer();
        for (int i = 0; i < 4; ++i)
            assertEquals("sample " + i, 0, trainer.addSignature(makeSignature(i, true)));
        assertEquals(4, trainer.getSignaturesNumber());
        UserModel model = trainer.trainModel();
        assertTrue(model.isValid());
        assertEquals(4, model.getSignaturesNumber());

        UserModelStringWriter writer = new UserModelStringWriter();
        assertTrue(model.writeModel(writer));
        String text = writer.getString();
        assertFalse(text.isEmpty());

        UserModel back = UserModel.readModel(new UserModelStringReader(text));
        assertTrue(back.isValid());
        UserModelStringWriter again = new UserModelStringWriter();
        assertTrue(back.writeModel(again));
        assertEquals(text, again.getString());

        Verifier verifier = new Verifier(back);
        verifier.setStrictnessLevel(1);
        assertEquals(1, verifier.getStrictnessLevel());
        verifier.isAuthentic(makeSignature(42, true));  // decided by the classifier tables
        UserModel m1 = verifier.getModel();
        UserModel m2 = verifier.getModel();
        m1.delete();
        assertTrue(m2.isValid());
        assertTrue(m2.getSignaturesNumber() >= 4);  // an accepted probe may have been added

        assertFalse(UserModel.readModel(new UserModelStringReader("not a model")).isValid());
        assertFalse(new UserModel().isValid());
    }

    @Test
    public void engineRegistersAndExchangesText() {
        SignatureEngine engine = new SignatureEngine();
        assertEquals("", engine.getModel());
        engine.initRegister();
        for (int i = 0; i < 3; ++i)
            assertTrue(engine.signatureRegister(makeSignature(10 + i, false)));
        assertEquals(3, engine.getRegisteredCount());
        String model = engine.getModel();
        assertNotEquals("", model);
        engine.verify(model, makeSignature(20, false));  // decided by the classifier tables
        assertFalse(engine.verify("garbage", makeSignature(20, false)));
        engine.clearModel();
        assertEquals(0, engine.getRegisteredCount());
    }
}
