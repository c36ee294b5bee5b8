#!/usr/bin/env bash
# Installs what is missing, builds both libraries with their bindings, and runs
# every C++ and Java test.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/setup.sh"
build="${INK_BUILD_DIR:-$root/build}"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DINK_BUILD_TESTS=ON -DINK_BUILD_JNI=ON
cmake --build "$build" -j"$(nproc)"
ctest --test-dir "$build" --output-on-failure
