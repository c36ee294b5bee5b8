package com.vek.jnitest;

import java.io.File;
import java.lang.reflect.Constructor;
import java.lang.reflect.InvocationTargetException;
import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.Comparator;
import java.util.List;
import org.junit.Assert;

/**
 * Calls every public instance method of every proxy class of a binding after the
 * proxy's delete(), and collects the calls that did not raise the binding's
 * NullPointerException for a deleted object (a crash would end the JVM instead).
 */
public final class DeletedProxies {
    private static final String DELETED = "object is null (deleted)";

    private final List<Class<?>> classes = new ArrayList<>();
    private final List<String> failures = new ArrayList<>();
    private int calls;

    /** The proxy classes (those with delete()) of the package of the given class. */
    public DeletedProxies(Class<?> anyClassOfBinding) throws Exception {
        String pkg = anyClassOfBinding.getPackage().getName();
        File dir = new File(anyClassOfBinding.getProtectionDomain().getCodeSource().getLocation().toURI());
        File[] files = new File(dir, pkg.replace('.', '/')).listFiles();
        Arrays.sort(files, Comparator.comparing(File::getName));
        for (File f : files) {
            String name = f.getName();
            if (!name.endsWith(".class") || name.contains("$"))
                continue;
            Class<?> c = Class.forName(pkg + "." + name.substring(0, name.length() - 6));
            if (!c.getName().endsWith("Test") && hasDelete(c))
                classes.add(c);
        }
    }

    public List<Class<?>> proxyClasses() { return classes; }

    /**
     * Asserts that every instance method of every proxy class of the binding raises the
     * deleted-object NullPointerException after delete(), the named classes among them.
     */
    public static void assertEveryMethodRaises(Class<?> anyClassOfBinding, Class<?>... named) throws Exception {
        DeletedProxies proxies = new DeletedProxies(anyClassOfBinding);
        Assert.assertEquals("calls on deleted proxies that did not raise", "[]", proxies.check().toString());
        Assert.assertTrue("no proxy was exercised", proxies.calls() > 0);
        for (Class<?> c : named)
            Assert.assertTrue(c.getSimpleName() + " was not exercised", proxies.proxyClasses().contains(c));
    }

    /** Number of method calls made on deleted proxies. */
    public int calls() { return calls; }

    /** Calls on deleted objects that returned or raised anything but the expected exception. */
    public List<String> check() throws Exception {
        for (Class<?> c : classes) {
            for (Method m : c.getMethods()) {
                if (Modifier.isStatic(m.getModifiers()) || m.getDeclaringClass() == Object.class ||
                    m.getName().equals("delete") || m.getName().startsWith("swig"))
                    continue;
                // For a base class, an object of a subclass: the base's own handle is cleared too.
                Object target = make(c, 0);
                if (target == null) {
                    failures.add(c.getSimpleName() + ": no instance could be made");
                    break;
                }
                c.getMethod("delete").invoke(target);
                callDeleted(target, m);
            }
        }
        return failures;
    }

    private void callDeleted(Object target, Method m) throws Exception {
        Object[] args = new Object[m.getParameterCount()];
        Class<?>[] types = m.getParameterTypes();
        for (int i = 0; i < args.length; ++i)
            args[i] = make(types[i], 0);
        ++calls;
        String what = target.getClass().getSimpleName() + "." + m.getName() + Arrays.toString(types);
        try {
            m.invoke(target, args);
            failures.add(what + ": returned normally");
        } catch (InvocationTargetException e) {
            Throwable cause = e.getCause();
            if (!(cause instanceof NullPointerException) || cause.getMessage() == null ||
                !cause.getMessage().contains(DELETED))
                failures.add(what + ": raised " + cause);
        }
    }

    /** A proxy of a class only the library hands out, holding no object (as after delete()). */
    private static Object holdingNothing(Class<?> t) throws Exception {
        try {
            Constructor<?> k = t.getDeclaredConstructor(long.class, boolean.class);
            k.setAccessible(true);
            return k.newInstance(0L, false);
        } catch (NoSuchMethodException e) {
            return null;
        }
    }

    private static boolean hasDelete(Class<?> c) {
        try {
            return c.getMethod("delete").getParameterCount() == 0;
        } catch (NoSuchMethodException e) {
            return false;
        }
    }

    /** A live value of the type: zero, "", the first enumerator, or a new object. */
    private Object make(Class<?> t, int depth) throws Exception {
        if (t == boolean.class) return false;
        if (t == int.class) return 0;
        if (t == long.class) return 0L;
        if (t == float.class) return 0f;
        if (t == double.class) return 0.0;
        if (t == short.class) return (short) 0;
        if (t == String.class) return "";
        if (t.isEnum()) return t.getEnumConstants()[0];
        if (depth > 3) return null;
        // A base class Java cannot create (abstract in C++): one of its concrete subclasses.
        if (Modifier.isAbstract(t.getModifiers()) || t.getConstructors().length == 0) {
            for (Class<?> c : classes)
                if (c != t && t.isAssignableFrom(c) && c.getConstructors().length > 0) {
                    Object o = make(c, depth + 1);
                    if (o != null) return o;
                }
            return holdingNothing(t);
        }
        Constructor<?>[] ctors = t.getConstructors();
        Arrays.sort(ctors, Comparator.comparingInt(Constructor::getParameterCount));
        for (Constructor<?> k : ctors) {
            Object[] args = new Object[k.getParameterCount()];
            Class<?>[] types = k.getParameterTypes();
            boolean ok = true;
            for (int i = 0; i < args.length && ok; ++i)
                ok = (args[i] = make(types[i], depth + 1)) != null;
            if (!ok)
                continue;
            try {
                return k.newInstance(args);
            } catch (InvocationTargetException e) {
                // A constructor that refuses these values: try the next one.
            }
        }
        return null;
    }
}
