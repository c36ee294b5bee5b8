package com.vek.inkshape;

/** The test-only native helper that calls accept from a new native thread. */
final class NativeThread {
    static {
        System.loadLibrary("inkshape_threadtest");
    }

    private NativeThread() {}

    /** Runs object.accept(visitor) on a new native thread and waits for it. */
    static native void accept(long object, long visitor);
}
