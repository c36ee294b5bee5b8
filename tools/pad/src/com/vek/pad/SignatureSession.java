package com.vek.pad;

import com.vek.inksign.Signature;
import com.vek.inksign.Stroke;
import com.vek.inksign.TouchPoint;
import com.vek.inksign.Trainer;
import com.vek.inksign.UserModel;
import com.vek.inksign.UserModelStringReader;
import com.vek.inksign.UserModelStringWriter;
import com.vek.inksign.Verifier;
import java.util.ArrayList;
import java.util.Collections;
import java.util.List;

/**
 * Signature mode: enrols one writer from 3 to 20 samples, trains a model kept as its text
 * (what a host stores), and verifies new signatures against it at a chosen strictness.
 */
public final class SignatureSession implements AutoCloseable {
    /** The trainer's answers to addSignature, by code. */
    private static final String[] ANSWERS = {"accepted", "time goes back", "too few points", "empty stroke",
                                             "model full", "inconsistent signature", "too simple"};

    private Trainer trainer = new Trainer();
    private final List<String> answers = new ArrayList<>();
    private String modelText = "";
    private int strictness = 1;
    private boolean closed;

    /** The trainer's answer to a code; "answer N" for a code this pad does not know. */
    public static String answer(int code) {
        return code >= 0 && code < ANSWERS.length ? ANSWERS[code] : "answer " + code;
    }

    /** Offers a sample to the trainer; returns its answer (see answer()). */
    public String enrol(List<List<InkPoint>> strokes) {
        requireOpen();
        Signature signature = signature(strokes);
        try {
            String said = answer(trainer.addSignature(signature));
            answers.add(said);
            return said;
        } finally {
            signature.delete();
        }
    }

    /** The trainer's answers so far, one per sample offered. */
    public List<String> answers() { return Collections.unmodifiableList(answers); }

    /** Samples the trainer kept. */
    public int acceptedSamples() {
        requireOpen();
        return (int) trainer.getSignaturesNumber();
    }

    /** Trains a model from the kept samples; false (and no model) with fewer than three. */
    public boolean train() {
        requireOpen();
        UserModel model = trainer.trainModel();
        try {
            if (!model.isValid())
                return false;
            modelText = write(model);
            return !modelText.isEmpty();
        } finally {
            model.delete();
        }
    }

    /** The model's text; empty before training. */
    public String modelText() { return modelText; }

    /** Takes a stored model; IllegalArgumentException when the text is no model. */
    public void loadModel(String text) {
        requireOpen();
        UserModel model = read(text);
        try {
            if (!model.isValid())
                throw new IllegalArgumentException("not a signature model");
            modelText = text;
        } finally {
            model.delete();
        }
    }

    /** 0 (lenient), 1 or 2 (strict). */
    public int strictness() { return strictness; }

    public void setStrictness(int level) {
        if (level < 0 || level > 2)
            throw new IllegalArgumentException("strictness is 0, 1 or 2");
        strictness = level;
    }

    /**
     * Whether the signature is the writer's. An accepted signature may join the model (the
     * verifier adapts), so the model text is updated when it changed.
     */
    public boolean verify(List<List<InkPoint>> strokes) {
        requireOpen();
        if (modelText.isEmpty())
            throw new IllegalStateException("no model: enrol and train first");
        UserModel model = read(modelText);
        Verifier verifier = new Verifier(model);
        Signature signature = signature(strokes);
        try {
            verifier.setStrictnessLevel(strictness);
            boolean authentic = verifier.isAuthentic(signature);
            if (verifier.isModelChanged()) {
                UserModel changed = verifier.getModel();
                modelText = write(changed);
                changed.delete();
            }
            return authentic;
        } finally {
            signature.delete();
            verifier.delete();
            model.delete();
        }
    }

    /** Forgets the samples and the model, to enrol someone else. */
    public void restart() {
        requireOpen();
        trainer.delete();
        trainer = new Trainer();
        answers.clear();
        modelText = "";
    }

    @Override
    public void close() {
        if (!closed) {
            closed = true;
            trainer.delete();
        }
    }

    private void requireOpen() {
        if (closed)
            throw new IllegalStateException("the pad is closed");
    }

    private static Signature signature(List<List<InkPoint>> strokes) {
        Signature signature = new Signature();
        for (List<InkPoint> drawn : strokes) {
            Stroke stroke = new Stroke();
            for (InkPoint p : drawn) {
                TouchPoint point = new TouchPoint(p.x(), p.y(), p.t(), p.pressure());
                stroke.add(point);
                point.delete();
            }
            signature.add(stroke);
            stroke.delete();
        }
        return signature;
    }

    private static String write(UserModel model) {
        UserModelStringWriter writer = new UserModelStringWriter();
        try {
            return model.writeModel(writer) ? writer.getString() : "";
        } finally {
            writer.delete();
        }
    }

    private static UserModel read(String text) {
        UserModelStringReader reader = new UserModelStringReader(text);
        try {
            return UserModel.readModel(reader);
        } finally {
            reader.delete();
        }
    }
}
