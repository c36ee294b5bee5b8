#!/usr/bin/env bash
# A shared library exports only its JNI entry points, under its version node.
set -euo pipefail
lib="$1" prefix="$2" node="$3"
readelf -V "$lib" | grep -q "Name: $node" || { echo "$lib: no version node $node"; exit 1; }
extra=$(nm -D --defined-only "$lib" | awk '{print $3}' | grep -v "^${prefix}" | grep -vx "$node" || true)
if [ -n "$extra" ]; then
  echo "$lib exports more than its entry points:"
  echo "$extra" | head -20
  exit 1
fi
count=$(nm -D --defined-only "$lib" | grep -c "${prefix}" || true)
[ "$count" -gt 0 ] || { echo "$lib exports no entry point"; exit 1; }
echo "$lib: $count entry points under $node, nothing else"
