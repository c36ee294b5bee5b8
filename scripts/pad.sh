#!/usr/bin/env bash
# Builds the drawing pad in the test command's build folder and starts it; an ink file
# (the tools' JSON format) named as argument is opened on it. Needs a display.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/setup.sh"
build="${INK_BUILD_DIR:-$root/build}"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DINK_BUILD_TESTS=ON -DINK_BUILD_JNI=ON >/dev/null
cmake --build "$build" -j"$(nproc)" --target ink_pad
exec java -Djava.library.path="$build/src/jni" -jar "$build/tools/pad/pad.jar" "$@"
