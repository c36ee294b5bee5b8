// Test-only helper, never linked into libinkshape.so: runs SceneObject::accept on
// a thread the JVM does not know, as library code on a worker thread would, so
// the tests see a director upcall attach that thread and detach it afterwards.
#include <jni.h>

#include <thread>

#include "beautifier/SceneObject.h"
#include "beautifier/SceneObjectVisitor.h"

extern "C" JNIEXPORT void JNICALL Java_com_vek_inkshape_NativeThread_accept(JNIEnv*, jclass, jlong object,
                                                                            jlong visitor)
{
    auto* o = reinterpret_cast<Vek::Beautifier::SceneObject*>(object);
    auto* v = reinterpret_cast<Vek::Beautifier::SceneObjectVisitor*>(visitor);
    if (!o || !v)
        return;
    std::thread worker([o, v] { o->accept(*v); });
    worker.join();
}
