#!/usr/bin/env bash
# The tools on the project's samples: recognizes the sample page, prints its figures and
# draws them into an SVG, recognizes the diagram page as a beautified scene and as paths
# (printed and drawn), then enrols a writer from five sample signatures and verifies
# two genuine signatures and two forgeries against the model.
# Usage: bash samples/demo.sh [BUILD_DIR]   (default: build-tools; run from anywhere)
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${1:-$ROOT/build-tools}"
OUT="$BUILD/demo"

if [ -f "$ROOT/scripts/setup.sh" ]; then bash "$ROOT/scripts/setup.sh"; fi
cmake -S "$ROOT" -B "$BUILD" -DINK_BUILD_JNI=OFF -DINK_BUILD_TESTS=OFF -DINK_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$BUILD" -j2 --target inkshape inksign
mkdir -p "$OUT"
cd "$ROOT"

echo
echo "== inkshape recognize --svg $OUT/page.svg samples/page.json"
"$BUILD/tools/inkshape" recognize --svg "$OUT/page.svg" samples/page.json
echo
echo "== inkshape scene --paths --svg $OUT/diagram.svg --paths-svg $OUT/diagram-paths.svg samples/diagram.json"
"$BUILD/tools/inkshape" scene --paths --svg "$OUT/diagram.svg" --paths-svg "$OUT/diagram-paths.svg" samples/diagram.json
echo
echo "== inksign enrol samples/signatures/anna-enrol.jsonl -o $OUT/anna.model"
"$BUILD/tools/inksign" enrol samples/signatures/anna-enrol.jsonl -o "$OUT/anna.model"
echo
echo "== inksign verify $OUT/anna.model (2 genuine, 2 forgeries)"
status=0
"$BUILD/tools/inksign" verify "$OUT/anna.model" samples/signatures/anna-genuine-1.json \
  samples/signatures/anna-genuine-2.json samples/signatures/anna-forgery-1.json \
  samples/signatures/anna-forgery-2.json || status=$?
echo "(exit status $status: 0 all accepted, 1 some rejected)"
echo
echo "Open $OUT/page.svg to see the strokes (grey) and the recognized shapes (colour), and"
echo "$OUT/diagram.svg and $OUT/diagram-paths.svg for the diagram page's scene and paths."
