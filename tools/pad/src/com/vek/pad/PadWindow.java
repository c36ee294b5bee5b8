package com.vek.pad;

import com.vek.inkshape.SceneBeautifier;
import java.awt.BorderLayout;
import java.awt.event.InputEvent;
import java.awt.event.KeyEvent;
import java.awt.event.WindowAdapter;
import java.awt.event.WindowEvent;
import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import javax.swing.AbstractButton;
import javax.swing.ButtonGroup;
import javax.swing.JCheckBoxMenuItem;
import javax.swing.JFileChooser;
import javax.swing.JFrame;
import javax.swing.JLabel;
import javax.swing.JMenu;
import javax.swing.JMenuBar;
import javax.swing.JMenuItem;
import javax.swing.JOptionPane;
import javax.swing.JRadioButtonMenuItem;
import javax.swing.KeyStroke;
import javax.swing.WindowConstants;

/** The pad's window: the drawing surface, the menus, and a status line. */
public final class PadWindow extends JFrame {
    private static final long serialVersionUID = 1L;

    private final PadController pad;
    private final PadCanvas canvas;
    private final JLabel status = new JLabel(" ");

    public PadWindow(PadController pad) {
        super("Ink pad");
        this.pad = pad;
        this.canvas = new PadCanvas(pad, this::say);
        canvas.setName("canvas");
        status.setName("status");
        setDefaultCloseOperation(WindowConstants.DISPOSE_ON_CLOSE);
        addWindowListener(new WindowAdapter() {
            @Override
            public void windowClosed(WindowEvent e) {
                pad.close();
            }
        });
        getContentPane().add(canvas, BorderLayout.CENTER);
        getContentPane().add(status, BorderLayout.SOUTH);
        setJMenuBar(menus());
        pack();
        say("Shapes: draw; each figure is recognized when the pen lifts");
    }

    /** The drawing surface (for the robot test, which draws on it). */
    public PadCanvas canvas() { return canvas; }

    /** The status line's text. */
    public String statusText() { return status.getText(); }

    private void say(String text) { status.setText(text); }

    private JMenuBar menus() {
        JMenuBar bar = new JMenuBar();
        bar.add(fileMenu());
        bar.add(editMenu());
        bar.add(modeMenu());
        bar.add(sceneMenu());
        bar.add(signatureMenu());
        return bar;
    }

    private JMenu fileMenu() {
        JMenu menu = new JMenu("File");
        menu.add(item("Open ink…", KeyEvent.VK_O, e -> chooseFile(false, "json").ifPresent(this::openInk)));
        menu.add(item("Save ink…", KeyEvent.VK_S, e -> chooseFile(true, "json").ifPresent(this::saveInk)));
        menu.add(item("Export SVG…", 0, e -> chooseFile(true, "svg").ifPresent(this::exportSvg)));
        menu.addSeparator();
        menu.add(item("Quit", KeyEvent.VK_Q, e -> dispose()));
        return menu;
    }

    private JMenu editMenu() {
        JMenu menu = new JMenu("Edit");
        menu.add(item("Undo stroke", KeyEvent.VK_Z, e -> {
            say(pad.undo() ? "last stroke removed" : "nothing to undo");
            canvas.repaint();
        }));
        menu.add(item("Clear", KeyEvent.VK_L, e -> {
            pad.clear();
            say("page cleared");
            canvas.repaint();
        }));
        return menu;
    }

    private JMenu modeMenu() {
        JMenu menu = new JMenu("Mode");
        ButtonGroup group = new ButtonGroup();
        String[] names = {"Shapes", "Scene", "Paths", "Signature"};
        PadController.Mode[] modes = PadController.Mode.values();
        for (int i = 0; i < modes.length; ++i) {
            PadController.Mode mode = modes[i];
            JRadioButtonMenuItem item = new JRadioButtonMenuItem(names[i], mode == pad.mode());
            item.setAccelerator(KeyStroke.getKeyStroke(KeyEvent.VK_1 + i, InputEvent.CTRL_DOWN_MASK));
            item.addActionListener(e -> {
                pad.setMode(mode);
                say(names[mode.ordinal()] + " mode");
                canvas.repaint();
            });
            group.add(item);
            menu.add(item);
        }
        return menu;
    }

    private JMenu sceneMenu() {
        JMenu menu = new JMenu("Scene");
        String[] names = {"Shape axis adjusting", "Connector axis adjusting", "Aligning", "Standardizing",
                          "Circumscribing", "Linking"};
        int[] bits = {SceneBeautifier.getPROCESS_SHAPE_AXIS_ADJUSTING(), SceneBeautifier.getPROCESS_CONNECTOR_AXIS_ADJUSTING(),
                      SceneBeautifier.getPROCESS_ADJUSTING(), SceneBeautifier.getPROCESS_STANDARTIZE(),
                      SceneBeautifier.getPROCESS_CIRCUMSCRIBING(), SceneBeautifier.getPROCESS_LINKING()};
        for (int i = 0; i < bits.length; ++i) {
            int bit = bits[i];
            JCheckBoxMenuItem item = new JCheckBoxMenuItem(names[i], (pad.beautifierStages() & bit) != 0);
            item.addActionListener(e -> {
                int stages = ((AbstractButton) e.getSource()).isSelected() ? pad.beautifierStages() | bit
                                                                           : pad.beautifierStages() & ~bit;
                pad.setBeautifierStages(stages);
                canvas.repaint();
            });
            menu.add(item);
        }
        return menu;
    }

    private JMenu signatureMenu() {
        JMenu menu = new JMenu("Signature");
        menu.add(item("Enrol the page as a sample", KeyEvent.VK_E, e -> {
            String answer = pad.enrolPage();
            SignatureSession s = pad.signature();
            say("sample " + s.answers().size() + ": " + answer + " (" + s.acceptedSamples() + " kept)");
            canvas.repaint();
        }));
        menu.add(item("Train", KeyEvent.VK_T, e -> say(pad.signature().train()
                                                            ? "model trained from " + pad.signature().acceptedSamples() + " samples"
                                                            : "need at least three accepted samples")));
        menu.add(item("Verify the page", KeyEvent.VK_V, e -> {
            if (pad.signature().modelText().isEmpty()) {
                say("no model: enrol and train first");
                return;
            }
            boolean authentic = pad.verifyPage();
            say(authentic ? "authentic" : "rejected");
            canvas.repaint();
        }));
        menu.addSeparator();
        menu.add(item("Save model…", 0, e -> chooseFile(true, "txt").ifPresent(this::saveModel)));
        menu.add(item("Open model…", 0, e -> chooseFile(false, "txt").ifPresent(this::openModel)));
        menu.add(item("Start over", 0, e -> {
            pad.signature().restart();
            say("samples and model forgotten");
        }));
        menu.addSeparator();
        ButtonGroup group = new ButtonGroup();
        String[] levels = {"Lenient", "Normal", "Strict"};
        for (int level = 0; level < levels.length; ++level) {
            int chosen = level;
            JRadioButtonMenuItem item = new JRadioButtonMenuItem(levels[level], level == pad.signature().strictness());
            item.addActionListener(e -> pad.signature().setStrictness(chosen));
            group.add(item);
            menu.add(item);
        }
        return menu;
    }

    private static JMenuItem item(String name, int key, java.awt.event.ActionListener action) {
        JMenuItem item = new JMenuItem(name);
        if (key != 0)
            item.setAccelerator(KeyStroke.getKeyStroke(key, InputEvent.CTRL_DOWN_MASK));
        item.addActionListener(action);
        return item;
    }

    private java.util.Optional<Path> chooseFile(boolean save, String extension) {
        JFileChooser chooser = new JFileChooser();
        int answer = save ? chooser.showSaveDialog(this) : chooser.showOpenDialog(this);
        if (answer != JFileChooser.APPROVE_OPTION)
            return java.util.Optional.empty();
        Path file = chooser.getSelectedFile().toPath();
        if (save && !file.getFileName().toString().contains("."))
            file = file.resolveSibling(file.getFileName() + "." + extension);
        return java.util.Optional.of(file);
    }

    /** A file operation that may fail; its message is shown. */
    private interface FileAction {
        void run(Path file) throws IOException;
    }

    /** Runs the action on the file, then says what was done, or why it failed. */
    private void onFile(Path file, FileAction action, String done) {
        try {
            action.run(file);
            say(done + " " + file.getFileName());
            canvas.repaint();
        } catch (IOException | IllegalArgumentException e) {
            fail(e);
        }
    }

    private void openInk(Path file) { onFile(file, pad::open, "opened"); }

    private void saveInk(Path file) { onFile(file, pad::save, "saved"); }

    private void exportSvg(Path file) { onFile(file, pad::exportSvg, "exported"); }

    private void saveModel(Path file) {
        String model = pad.signature().modelText();
        if (model.isEmpty())
            say("no model: enrol and train first");
        else
            onFile(file, f -> Files.writeString(f, model, StandardCharsets.UTF_8), "model saved to");
    }

    private void openModel(Path file) {
        onFile(file, f -> pad.signature().loadModel(Files.readString(f, StandardCharsets.UTF_8)), "model read from");
    }

    private void fail(Exception e) {
        say(e.getMessage());
        JOptionPane.showMessageDialog(this, e.getMessage(), "Ink pad", JOptionPane.ERROR_MESSAGE);
    }
}
