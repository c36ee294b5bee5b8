package com.vek.inkshape;

import static org.junit.Assert.assertEquals;
import static org.junit.Assert.assertTrue;

import org.junit.Test;

public class SceneBeautifierBindingTest {
    /** Two rectangles a little out of line, and a wobbly line below them. */
    private static Scene untidy() {
        Scene scene = new Scene();
        scene.addShapeObject(new ShapeInfo(ShapeType.Rect, new RectF(100, 100, 200, 160)));
        scene.addShapeObject(new ShapeInfo(ShapeType.Rect, new RectF(300, 104, 400, 163)));
        scene.addPolylineObject(SceneInk.through(false, 100, 300, 250, 305, 400, 298));
        return scene;
    }

    @Test
    public void constantsAreTheStageBits() {
        int[] bits = {SceneBeautifier.getPROCESS_SHAPE_AXIS_ADJUSTING(), SceneBeautifier.getPROCESS_CONNECTOR_AXIS_ADJUSTING(),
                      SceneBeautifier.getPROCESS_ADJUSTING(), SceneBeautifier.getPROCESS_STANDARTIZE(),
                      SceneBeautifier.getPROCESS_CIRCUMSCRIBING(), SceneBeautifier.getPROCESS_LINKING()};
        for (int i = 0; i < bits.length; ++i)
            assertEquals(1 << i, bits[i]);
        assertEquals(255, SceneBeautifier.getPROCESS_ALL());
    }

    @Test
    public void processWithSeveralMasksKeepsEveryObject() {
        SceneBeautifier beautifier = new SceneBeautifier();
        int[] masks = {0, SceneBeautifier.getPROCESS_ALL(), SceneBeautifier.getPROCESS_ADJUSTING(),
                       SceneBeautifier.getPROCESS_SHAPE_AXIS_ADJUSTING() | SceneBeautifier.getPROCESS_CONNECTOR_AXIS_ADJUSTING(),
                       SceneBeautifier.getPROCESS_LINKING() | SceneBeautifier.getPROCESS_CIRCUMSCRIBING(), -1, 1 << 20};
        for (int mask : masks) {
            Scene scene = untidy();
            beautifier.process(scene, mask);
            SceneInk.Reader r = SceneInk.Reader.read(scene);
            assertEquals("mask " + mask, 3, r.kinds.size());
            scene.delete();
        }
        Scene scene = untidy();
        // The default mask is every stage: the two rectangles end on one line.
        beautifier.process(scene);
        SceneInk.Reader r = SceneInk.Reader.read(scene);
        assertEquals(r.shapes.get(0).getBounds().getLeftTop().getY(), r.shapes.get(1).getBounds().getLeftTop().getY(), 1e-3f);
        Scene empty = new Scene();
        beautifier.process(empty);
        assertEquals(0, empty.getChildCount());
        scene.delete();
    }

    @Test
    public void eachStageRunsAlone() {
        SceneBeautifier beautifier = new SceneBeautifier();
        Scene scene = untidy();
        assertTrue(beautifier.processShapeAligning(scene));
        SceneInk.Reader r = SceneInk.Reader.read(scene);
        assertEquals(r.shapes.get(0).getBounds().getLeftTop().getY(), r.shapes.get(1).getBounds().getLeftTop().getY(), 1e-3f);
        beautifier.processShapeAdjustingToAxis(scene);
        beautifier.processShapeStandardize(scene);
        beautifier.processShapeCircumscribing(scene);
        beautifier.processShapeLinking(scene);
        assertEquals(3, scene.getChildCount());
        Scene empty = new Scene();
        beautifier.processShapeAligning(empty);
        beautifier.processShapeAdjustingToAxis(empty);
        beautifier.processShapeStandardize(empty);
        beautifier.processShapeCircumscribing(empty);
        beautifier.processShapeLinking(empty);
        assertEquals(0, empty.getChildCount());
        scene.delete();
    }

    @Test
    public void brokenObjectsAreBeautifiedAndConvertedWithoutHarm() {
        Scene scene = untidy();
        PointFVector nan = SceneInk.rectangle(0, 0, 50, 50);
        nan.set(3, new PointF(Float.NaN, Float.NaN));
        scene.addPolygonObject(nan);
        scene.addPolylineObject(new PointFVector());
        scene.addShapeObject(new ShapeInfo());
        scene.addShapeObject(new ShapeInfo(ShapeType.Circle, new RectF(-3e38f, -3e38f, 3e38f, 3e38f)));
        scene.addConnectorObject(new ConnectorInfo(new PointF(Float.POSITIVE_INFINITY, 0), new PointF(0, 0)));
        // A settings record of nonsense: negative, zero and NaN distances.
        SceneBeautifierSettings settings = new SceneBeautifierSettings();
        settings.getAlignSettings().setSnapDelta(Float.NaN);
        settings.getLinkerSettings().setMaxConnectionDistance_LinePoint(-1f);
        settings.getCircumscriberSettings().setMinRadiusRatio(0f);
        settings.getConnectorSettings().setArrowSize(Float.POSITIVE_INFINITY);
        for (SceneBeautifier b : new SceneBeautifier[] {new SceneBeautifier(), new SceneBeautifier(settings)})
            b.process(scene);
        assertEquals(8, SceneInk.Reader.read(scene).kinds.size());
        assertEquals(8, SceneConverter.convert2Strokes(scene).size());
        scene.delete();
    }

    @Test
    public void settingsChangedThroughTheRecordsReachTheBeautifier() {
        SceneBeautifierSettings settings = new SceneBeautifierSettings();
        assertEquals(50f, settings.getAlignSettings().getSnapDelta(), 0f);
        assertEquals(25f, settings.getConnectorSettings().getArrowSize(), 0f);
        assertEquals(70f, settings.getLinkerSettings().getMaxConnectionDistance_LinePoint(), 0f);
        assertEquals(1.2f, settings.getCircumscriberSettings().getMaxRadiusRatio(), 0f);

        // Getters hand out the record inside the settings: a change through them stays.
        settings.getAlignSettings().setSnapDelta(1f);
        assertEquals(1f, settings.getAlignSettings().getSnapDelta(), 0f);
        // Setters copy.
        SceneLinkerSettings linker = new SceneLinkerSettings();
        linker.setMaxConnectionDistance_VertexPoint(5f);
        linker.setMaxConnectionDistance_MiddlePoint(6f);
        settings.setLinkerSettings(linker);
        linker.setMaxConnectionDistance_VertexPoint(7f);
        assertEquals(5f, settings.getLinkerSettings().getMaxConnectionDistance_VertexPoint(), 0f);
        assertEquals(6f, settings.getLinkerSettings().getMaxConnectionDistance_MiddlePoint(), 0f);
        SceneConnectorSettings connector = new SceneConnectorSettings();
        connector.setArrowSize(9f);
        settings.setConnectorSettings(connector);
        assertEquals(9f, settings.getConnectorSettings().getArrowSize(), 0f);
        SceneCircumscriberSettings c = new SceneCircumscriberSettings();
        c.setMaxCentroidsDistance(1f);
        c.setMaxRelativeCenterDistance(0.1f);
        c.setMaxAxesAngle(0.2f);
        c.setMaxLengthsDiffEllipseAndShape(3f);
        c.setMinRadiusRatio(0.9f);
        c.setMaxRadiusRatio(1.1f);
        settings.setCircumscriberSettings(c);
        assertEquals(3f, settings.getCircumscriberSettings().getMaxLengthsDiffEllipseAndShape(), 0f);
        SceneAlignSettings align = new SceneAlignSettings();
        align.setPolygonAngle(0.1f);
        align.setPolylineAngle(0.2f);
        align.setShapeAngle(0.3f);
        align.setSnapDelta(1f);
        settings.setAlignSettings(align);
        assertEquals(0.3f, settings.getAlignSettings().getShapeAngle(), 0f);

        // A snap distance of one unit leaves the rectangles 4 units apart where they are.
        SceneBeautifier strict = new SceneBeautifier(settings);
        Scene scene = untidy();
        strict.processShapeAligning(scene);
        SceneInk.Reader r = SceneInk.Reader.read(scene);
        assertEquals(4f, r.shapes.get(1).getBounds().getLeftTop().getY() - r.shapes.get(0).getBounds().getLeftTop().getY(), 1e-3f);
        scene.delete();
    }
}
