package com.vek.pad;

import java.nio.file.Path;
import javax.swing.SwingUtilities;

/** Starts the pad; an ink file named on the command line is opened on it. */
public final class Main {
    private Main() {}

    public static void main(String[] args) {
        SwingUtilities.invokeLater(() -> {
            PadController pad = new PadController();
            PadWindow window = new PadWindow(pad);
            if (args.length > 0) {
                try {
                    pad.open(Path.of(args[0]));
                } catch (Exception e) {
                    System.err.println("pad: " + e.getMessage());
                }
            }
            window.setLocationRelativeTo(null);
            window.setVisible(true);
        });
    }
}
