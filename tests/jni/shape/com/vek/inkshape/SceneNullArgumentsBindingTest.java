package com.vek.inkshape;

import static org.junit.Assert.assertEquals;

import java.util.ArrayList;
import java.util.List;
import org.junit.Test;

/** Every reference argument of the scene, beautifier and shape-path entry points refuses a null. */
public class SceneNullArgumentsBindingTest {
    private interface Call { void run(); }

    private static final class Case {
        final String what, message;
        final Call call;
        Case(String what, String message, Call call) { this.what = what; this.message = message; this.call = call; }
    }

    private static final String SCENE = "Vek::Beautifier::Scene & reference is null";

    @Test
    public void nullArgumentsRaiseNullPointerExceptionWithTheTypeOfTheArgument() {
        Scene scene = new Scene();
        SceneObject object = scene.addShapeObject(new ShapeInfo(ShapeType.Circle, new RectF(0, 0, 9, 9)));
        SceneRecognizer recognizer = new SceneRecognizer();
        SceneStrokeVector strokes = new SceneStrokeVector();
        RecognitionContext context = new RecognitionContext(160);
        SceneBeautifier beautifier = new SceneBeautifier();
        ShapePath path = new ShapePath();
        ShapeRecognizerExternal external = new ShapeRecognizerExternal();
        SceneBeautifierSettings settings = new SceneBeautifierSettings();
        SceneStroke stroke = new SceneStroke();

        Case[] cases = {
            new Case("addShapeObject", "Vek::Recognition::ShapeInfo const & reference is null", () -> scene.addShapeObject(null)),
            new Case("addShapeObject with style", "Vek::Recognition::ShapeInfo const & reference is null",
                     () -> scene.addShapeObject(null, new SceneStrokeStyle())),
            new Case("addPolylineObject", "Vek::PointFVector const & reference is null", () -> scene.addPolylineObject(null)),
            new Case("addPolygonObject", "Vek::PointFVector const & reference is null", () -> scene.addPolygonObject(null, null)),
            new Case("addConnectorObject", "Vek::Recognition::ConnectorInfo const & reference is null",
                     () -> scene.addConnectorObject(null)),
            new Case("accept", "Vek::Beautifier::SceneObjectVisitor & reference is null", () -> object.accept(null)),
            new Case("SceneStroke(points)", "Vek::PointFVector const & reference is null", () -> new SceneStroke(null)),
            new Case("SceneStroke(points, style)", "Vek::Beautifier::SceneStrokeStyle const & reference is null",
                     () -> new SceneStroke(new PointFVector(), null)),
            new Case("SceneStrokeStyle(other)", "Vek::Beautifier::SceneStrokeStyle const & reference is null",
                     () -> new SceneStrokeStyle(null)),
            new Case("SceneStroke.setPoints", "Attempt to dereference null Vek::PointFVector", () -> stroke.setPoints(null)),
            new Case("SceneStroke.setStyle", "Attempt to dereference null Vek::Beautifier::SceneStrokeStyle",
                     () -> stroke.setStyle(null)),
            new Case("recognize scene", SCENE, () -> recognizer.recognize(null, strokes, context)),
            new Case("recognize strokes", "Vek::Beautifier::SceneStrokeVector const & reference is null",
                     () -> recognizer.recognize(scene, null, context)),
            new Case("recognize context", "Vek::Recognition::RecognitionContext const & reference is null",
                     () -> recognizer.recognize(scene, strokes, null, SceneRecognizer.SceneRecognitionMode.SceneRecognitionMode_Shapes)),
            new Case("SceneBeautifier(settings)", "Vek::Beautifier::SceneBeautifierSettings const & reference is null",
                     () -> new SceneBeautifier(null)),
            new Case("process", SCENE, () -> beautifier.process(null)),
            new Case("process with mask", SCENE, () -> beautifier.process(null, 1)),
            new Case("processShapeAdjustingToAxis", SCENE, () -> beautifier.processShapeAdjustingToAxis(null)),
            new Case("processShapeAligning", SCENE, () -> beautifier.processShapeAligning(null)),
            new Case("processShapeStandardize", SCENE, () -> beautifier.processShapeStandardize(null)),
            new Case("processShapeCircumscribing", SCENE, () -> beautifier.processShapeCircumscribing(null)),
            new Case("processShapeLinking", SCENE, () -> beautifier.processShapeLinking(null)),
            new Case("setAlignSettings", "Attempt to dereference null Vek::Beautifier::SceneAlignSettings",
                     () -> settings.setAlignSettings(null)),
            new Case("setCircumscriberSettings", "Attempt to dereference null Vek::Beautifier::SceneCircumscriberSettings",
                     () -> settings.setCircumscriberSettings(null)),
            new Case("setConnectorSettings", "Attempt to dereference null Vek::Beautifier::SceneConnectorSettings",
                     () -> settings.setConnectorSettings(null)),
            new Case("setLinkerSettings", "Attempt to dereference null Vek::Beautifier::SceneLinkerSettings",
                     () -> settings.setLinkerSettings(null)),
            new Case("convert2Strokes", "Vek::Beautifier::Scene const & reference is null",
                     () -> SceneConverter.convert2Strokes(null)),
            new Case("convert2Strokes at", "Vek::Beautifier::Scene const & reference is null",
                     () -> SceneConverter.convert2Strokes(null, 0)),
            new Case("ConnectorRecognizer.recognize", "Vek::VectorPointFVectors const & reference is null",
                     () -> new ConnectorRecognizer().recognize(null, 160)),
            new Case("ShapeRecognizerExternal.recognize", "Vek::VectorPointFVectors const & reference is null",
                     () -> external.recognize(null)),
            new Case("getIndexesOfStrokesForShapePath", "Vek::Recognition::ShapePath const & reference is null",
                     () -> external.getIndexesOfStrokesForShapePath(null)),
            new Case("ShapePath(type, segments, angle)", "Vek::Recognition::PathSegmentVector const & reference is null",
                     () -> new ShapePath(1, null, 0f)),
            new Case("ShapePath(type, segments, ends)", "Vek::Recognition::PathSegmentVector const & reference is null",
                     () -> new ShapePath(1, null, 0, 0)),
            new Case("ShapePath(other)", "Vek::Recognition::ShapePath const & reference is null", () -> new ShapePath(null)),
            new Case("ShapePath.compare", "Vek::Recognition::ShapePath const & reference is null", () -> path.compare(null)),
            new Case("ShapePath.swap", "Vek::Recognition::ShapePath & reference is null", () -> path.swap(null)),
            new Case("PathSegment.compare", "Vek::Recognition::PathSegment const & reference is null",
                     () -> new PathSegment().compare(null)),
            new Case("SceneStrokeVector.add",
                     "std::vector< Vek::Beautifier::SceneStroke >::value_type const & reference is null",
                     () -> strokes.add(null)),
            new Case("VectorSceneStrokeVector.set",
                     "std::vector< std::vector< Vek::Beautifier::SceneStroke > >::value_type const & reference is null",
                     () -> new VectorSceneStrokeVector(1).set(0, null)),
            new Case("PathSegmentVector.add",
                     "std::vector< Vek::Recognition::PathSegment >::value_type const & reference is null",
                     () -> new PathSegmentVector().add(null)),
            new Case("ShapePathVector.add",
                     "std::vector< Vek::Recognition::ShapePath >::value_type const & reference is null",
                     () -> new ShapePathVector().add(null)),
        };
        List<String> wrong = new ArrayList<>();
        for (Case c : cases) {
            try {
                c.call.run();
                wrong.add(c.what + ": no exception");
            } catch (NullPointerException e) {
                if (!c.message.equals(e.getMessage()))
                    wrong.add(c.what + ": \"" + e.getMessage() + "\"");
            }
        }
        assertEquals("[]", wrong.toString());
        // Nothing was added or changed by the refused calls.
        assertEquals(1, scene.getChildCount());
        assertEquals(0, strokes.size());
        scene.delete();
    }

    @Test
    public void hugeCountsAndNegativeIndexesOfTheNewVectors() {
        List<String> wrong = new ArrayList<>();
        Call[] huge = {
            () -> new SceneStrokeVector().reserve(Long.MAX_VALUE),
            () -> new VectorSceneStrokeVector().reserve(-1),
            () -> new PathSegmentVector(Long.MAX_VALUE),
            () -> new ShapePathVector().reserve(1L << 62),
        };
        for (int i = 0; i < huge.length; ++i) {
            try {
                huge[i].run();
                wrong.add("huge count " + i + ": no exception");
            } catch (IllegalArgumentException | OutOfMemoryError e) {
                // Refused before anything was allocated.
            }
        }
        Call[] outside = {
            () -> new SceneStrokeVector(2).get(-1),
            () -> new VectorSceneStrokeVector().get(0),
            () -> new PathSegmentVector(1).set(1, new PathSegment()),
            () -> new ShapePathVector(3).get(Integer.MIN_VALUE),
        };
        for (int i = 0; i < outside.length; ++i) {
            try {
                outside[i].run();
                wrong.add("index " + i + ": no exception");
            } catch (IndexOutOfBoundsException e) {
                if (!"vector index out of range".equals(e.getMessage()))
                    wrong.add("index " + i + ": \"" + e.getMessage() + "\"");
            }
        }
        assertEquals("[]", wrong.toString());
    }
}
