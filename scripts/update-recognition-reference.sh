#!/usr/bin/env bash
# Regenerates the recognition results guard's reference (tests/tools/recognition-reference/)
# from the current code: run it only when recognition is meant to change, and review the diff.
# BUILD_DIR (default build) must be configured with -DINK_BUILD_TESTS=ON -DINK_BUILD_TOOLS=ON;
# the shared quickdraw corpus is read from ../shared beside the repository, or INK_SHARED_DIR.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$here/build}"
cmake --build "$build" -j2 --target test_tools
# The tests find the repository from where they were compiled, relative to their folder.
(cd "$build/tests" && INK_WRITE_RECOGNITION_REFERENCE=1 ./test_tools --gtest_filter='RecognitionResultsGuard.*')
git -C "$here" status --short tests/tools/recognition-reference
