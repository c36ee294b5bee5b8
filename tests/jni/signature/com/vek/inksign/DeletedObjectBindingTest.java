package com.vek.inksign;

import static org.junit.Assert.assertEquals;
import static org.junit.Assert.fail;

import com.vek.jnitest.DeletedProxies;
import org.junit.Test;

/** A proxy used after delete() raises NullPointerException instead of ending the process. */
public class DeletedObjectBindingTest {
    @Test
    public void everyMethodOfEveryDeletedProxyRaisesNullPointerException() throws Exception {
        DeletedProxies.assertEveryMethodRaises(RecognitionEngineJNI.class,
            UserModel.class, Trainer.class, Verifier.class, SignatureEngine.class,
            TouchPoint.class, Stroke.class, Signature.class, UserModelStringWriter.class,
            UserModelStringReader.class, PointF.class, PointFVector.class, FloatVector.class);
    }

    @Test
    public void theCallerSeesWhichObjectWasDeleted() {
        Trainer t = new Trainer();
        t.delete();
        try {
            t.getSignaturesNumber();
            fail("a deleted Trainer answered");
        } catch (NullPointerException e) {
            assertEquals("Vek::Signature::Trainer object is null (deleted)", e.getMessage());
        }
    }
}
