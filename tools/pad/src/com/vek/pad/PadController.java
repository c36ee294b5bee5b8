package com.vek.pad;

import com.vek.inkshape.PointFVector;
import com.vek.inkshape.RecognitionContext;
import com.vek.inkshape.RecognitionResult;
import com.vek.inkshape.RecognitionResultVector;
import com.vek.inkshape.Scene;
import com.vek.inkshape.SceneBeautifier;
import com.vek.inkshape.SceneConverter;
import com.vek.inkshape.SceneObject;
import com.vek.inkshape.SceneObjectConnector;
import com.vek.inkshape.SceneObjectPolygon;
import com.vek.inkshape.SceneObjectPolyline;
import com.vek.inkshape.SceneObjectShape;
import com.vek.inkshape.SceneObjectVisitor;
import com.vek.inkshape.SceneRecognizer;
import com.vek.inkshape.SceneStrokeVector;
import com.vek.inkshape.ShapeInfo;
import com.vek.inkshape.ShapeInfoVector;
import com.vek.inkshape.ShapePath;
import com.vek.inkshape.ShapePathVector;
import com.vek.inkshape.ShapeRecognizerExternal;
import com.vek.inkshape.ShapeRecognizerV2;
import com.vek.inkshape.ShapeType;
import com.vek.inkshape.SizeTVector;
import com.vek.inkshape.VectorPointFVectors;
import com.vek.inkshape.VectorSceneStrokeVector;
import java.io.IOException;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;

/**
 * What the pad shows and does, without a display: the page of strokes, the mode, and what
 * the libraries made of the page in that mode. The window only forwards pointer events and
 * menu commands here and paints the views. Calls come from one thread (the UI thread).
 *
 * The recognizers live as long as the controller, as an application keeps them; everything
 * a call creates is released before it returns (see NativeScope). After close() every call
 * throws IllegalStateException rather than reach a released native object.
 */
public final class PadController implements AutoCloseable {
    public enum Mode { SHAPES, SCENE, PATHS, SIGNATURE }

    /** How close (page units) a click must come to a figure's ink to pick the figure. */
    private static final float PICK_DISTANCE = 12f;

    private final InkPage page = new InkPage();
    private Mode mode = Mode.SHAPES;
    private int beautifierStages = SceneBeautifier.getPROCESS_ALL();

    private ShapeRecognizerV2 recognizer = new ShapeRecognizerV2();
    private SceneRecognizer sceneRecognizer = new SceneRecognizer();
    private SceneBeautifier beautifier = new SceneBeautifier();
    private ShapeRecognizerExternal pathRecognizer = new ShapeRecognizerExternal();
    private final SignatureSession signature = new SignatureSession();
    private boolean closed;

    private List<Figure> figures = List.of();
    private List<SceneItem> sceneItems = List.of();
    private List<PathItem> paths = List.of();

    public Mode mode() { return mode; }

    public void setMode(Mode value) {
        mode = value;
        refresh();
    }

    /** The beautifier's stage bits (SceneBeautifier.PROCESS_*); 0 shows the scene as recognized. */
    public int beautifierStages() { return beautifierStages; }

    public void setBeautifierStages(int stages) {
        beautifierStages = stages;
        refresh();
    }

    public InkPage page() { return page; }

    public SignatureSession signature() {
        requireOpen();
        return signature;
    }

    /** Figures of the page, in the order the recognizer gave them (shapes mode; empty otherwise). */
    public List<Figure> figures() { return figures; }

    /** The recognized and beautified scene (scene mode; empty otherwise). */
    public List<SceneItem> sceneItems() { return sceneItems; }

    /** The page as vector paths (paths mode; empty otherwise). */
    public List<PathItem> paths() { return paths; }

    /** Adds a stroke at pen-up and recognizes the page again. */
    public void addStroke(List<InkPoint> stroke) {
        requireOpen();
        page.add(stroke);
        refresh();
    }

    /** Removes the last stroke; false when the page was empty. */
    public boolean undo() {
        requireOpen();
        boolean removed = page.undo();
        refresh();
        return removed;
    }

    public void clear() {
        requireOpen();
        page.clear();
        refresh();
    }

    public void open(Path file) throws IOException {
        requireOpen();
        page.replaceWith(InkJson.open(file));
        refresh();
    }

    public void save(Path file) throws IOException {
        InkJson.save(page, file);
    }

    public void exportSvg(Path file) throws IOException {
        SvgExport.save(this, file);
    }

    /** Signature mode: offers the page to the trainer, then clears it for the next sample. */
    public String enrolPage() {
        String answer = signature().enrol(page.strokes());
        clear();
        return answer;
    }

    /** Signature mode: verifies the page against the model, then clears it. */
    public boolean verifyPage() {
        boolean authentic = signature().verify(page.strokes());
        clear();
        return authentic;
    }

    /** Index of the figure whose ink passes nearest (x, y), within PICK_DISTANCE; -1 when none. */
    public int figureAt(float x, float y) {
        int best = -1;
        double bestDistance = PICK_DISTANCE * PICK_DISTANCE;
        for (int f = 0; f < figures.size(); ++f) {
            for (int s : figures.get(f).strokes()) {
                for (InkPoint p : page.strokes().get(s)) {
                    double d = (p.x() - x) * (p.x() - x) + (p.y() - y) * (p.y() - y);
                    if (d <= bestDistance) {
                        bestDistance = d;
                        best = f;
                    }
                }
            }
        }
        return best;
    }

    /** Shows the figure's next candidate; false when there is no such figure. */
    public boolean cycleCandidate(int figure) {
        if (figure < 0 || figure >= figures.size())
            return false;
        figures.get(figure).cycle();
        return true;
    }

    /** Recognizes the page again for the current mode. */
    public void refresh() {
        requireOpen();
        figures = mode == Mode.SHAPES ? recognizeFigures() : List.of();
        sceneItems = mode == Mode.SCENE ? recognizeScene() : List.of();
        paths = mode == Mode.PATHS ? recognizePaths() : List.of();
    }

    @Override
    public void close() {
        if (closed)
            return;
        closed = true;
        recognizer.delete();
        sceneRecognizer.delete();
        beautifier.delete();
        pathRecognizer.delete();
        signature.close();
        figures = List.of();
        sceneItems = List.of();
        paths = List.of();
    }

    private void requireOpen() {
        if (closed)
            throw new IllegalStateException("the pad is closed");
    }

    private RecognitionContext context(NativeScope scope) {
        return scope.keep(new RecognitionContext(page.ppi()), RecognitionContext::delete);
    }

    private List<Figure> recognizeFigures() {
        List<Figure> found = new ArrayList<>();
        try (NativeScope scope = new NativeScope()) {
            VectorPointFVectors strokes = ShapeBinding.strokes(page.strokes(), scope);
            RecognitionResultVector results =
                scope.keep(recognizer.recognize(strokes, context(scope)), RecognitionResultVector::delete);
            for (int r = 0; r < results.size(); ++r) {
                RecognitionResult result = scope.keep(results.get(r), RecognitionResult::delete);
                SizeTVector indexes = scope.keep(result.getIndexesOfGestures(), SizeTVector::delete);
                int[] strokeIndexes = new int[(int) indexes.size()];
                for (int i = 0; i < strokeIndexes.length; ++i)
                    strokeIndexes[i] = (int) indexes.get(i);
                ShapeInfoVector infos = scope.keep(result.getShapeInfos(), ShapeInfoVector::delete);
                List<Candidate> candidates = new ArrayList<>();
                for (int c = 0; c < infos.size(); ++c)
                    candidates.add(candidate(scope.keep(infos.get(c), ShapeInfo::delete), scope));
                found.add(new Figure(strokeIndexes, candidates));
            }
        }
        return found;
    }

    /** Points asked of each curve of an ideal shape: smooth at any size on a screen. */
    private static final int OUTLINE_SAMPLES = 100;

    /**
     * The candidate with its ideal shape, as the shape generates it; a shape that generates
     * nothing is drawn through its ideal points (closed when the shape is). Unknown has none.
     */
    private static Candidate candidate(ShapeInfo info, NativeScope scope) {
        List<float[]> outline = new ArrayList<>();
        if (info.getShapeType() != ShapeType.Unknown) {
            VectorPointFVectors generated = scope.keep(info.generatePoints(OUTLINE_SAMPLES), VectorPointFVectors::delete);
            for (int i = 0; i < generated.size(); ++i)
                if (generated.get(i).size() > 0)
                    outline.add(ShapeBinding.polyline(generated.get(i)));
            if (outline.isEmpty()) {
                PointFVector ideal = scope.keep(info.getRecognizedPoints(), PointFVector::delete);
                float[] xy = ShapeBinding.polyline(ideal);
                if (info.isClosedShape() && xy.length > 4) {
                    xy = java.util.Arrays.copyOf(xy, xy.length + 2);
                    xy[xy.length - 2] = xy[0];
                    xy[xy.length - 1] = xy[1];
                }
                if (xy.length > 0)
                    outline.add(xy);
            }
        }
        return new Candidate(info.shapeTypeToString(), info.getRelevance(), outline);
    }

    private List<SceneItem> recognizeScene() {
        List<SceneItem> items = new ArrayList<>();
        try (NativeScope scope = new NativeScope()) {
            Scene scene = scope.keep(new Scene(), Scene::delete);
            sceneRecognizer.recognize(scene, ShapeBinding.sceneStrokes(page.strokes(), scope), context(scope));
            if (beautifierStages != 0)
                beautifier.process(scene, beautifierStages);
            KindReader kinds = scope.keep(new KindReader(), KindReader::delete);
            for (long i = 0; i < scene.getChildCount(); ++i)
                scope.keep(scene.getChildAtIndex(i), SceneObject::delete).accept(kinds);
            VectorSceneStrokeVector all = scope.keep(SceneConverter.convert2Strokes(scene), VectorSceneStrokeVector::delete);
            for (int i = 0; i < all.size() && i < kinds.kinds.size(); ++i) {
                SceneStrokeVector strokes = all.get(i);
                List<float[]> polylines = new ArrayList<>();
                for (int k = 0; k < strokes.size(); ++k)
                    polylines.add(ShapeBinding.polyline(strokes.get(k).getPoints()));
                items.add(new SceneItem(kinds.kinds.get(i), polylines));
            }
        }
        return items;
    }

    /** Names each scene object as the visitor meets it (Java cannot downcast a scene object). */
    private static final class KindReader extends SceneObjectVisitor {
        final List<String> kinds = new ArrayList<>();

        @Override
        public void visit(SceneObjectShape object) {
            ShapeInfo info = object.getShapeInfo();
            kinds.add(info.shapeTypeToString());
            info.delete();
        }

        @Override
        public void visit(SceneObjectPolyline object) { kinds.add("polyline"); }

        @Override
        public void visit(SceneObjectPolygon object) { kinds.add("polygon"); }

        @Override
        public void visit(SceneObjectConnector object) { kinds.add("connector"); }
    }

    private List<PathItem> recognizePaths() {
        List<PathItem> items = new ArrayList<>();
        try (NativeScope scope = new NativeScope()) {
            pathRecognizer.setPPI(page.ppi());
            ShapePathVector found =
                scope.keep(pathRecognizer.recognize(ShapeBinding.strokes(page.strokes(), scope)), ShapePathVector::delete);
            for (int i = 0; i < found.size(); ++i) {
                ShapePath path = scope.keep(found.get(i), ShapePath::delete);
                items.add(new PathItem(path.getTypeString(), ShapeBinding.path(path)));
            }
        }
        return items;
    }
}
