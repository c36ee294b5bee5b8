package com.vek.pad;

import java.util.ArrayDeque;
import java.util.Deque;
import java.util.function.Consumer;

/**
 * Releases the native objects of one call when the call ends, newest first, instead of
 * waiting for the garbage collector: a pad redraws on every stroke, and native memory the
 * collector cannot see would otherwise pile up between collections. Views into a released
 * container must not outlive the scope, so everything the pad keeps is copied to Java first.
 */
final class NativeScope implements AutoCloseable {
    private final Deque<Runnable> releases = new ArrayDeque<>();

    /** Keeps `object` until the scope closes, then calls `release` on it. */
    <T> T keep(T object, Consumer<T> release) {
        releases.push(() -> release.accept(object));
        return object;
    }

    @Override
    public void close() {
        while (!releases.isEmpty())
            releases.pop().run();
    }
}
