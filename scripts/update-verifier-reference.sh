#!/usr/bin/env bash
# Regenerates the verifier results guard's reference (tests/signature/verifier-reference/)
# from the current code: run it only when enrolment or verification is meant to change,
# and review the diff. BUILD_DIR (default build) must be configured with -DINK_BUILD_TESTS=ON.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$here/build}"
cmake --build "$build" -j2 --target test_signature
INK_WRITE_VERIFIER_REFERENCE=1 "$build/tests/test_signature" --gtest_filter='VerifierResultsGuard.*'
git -C "$here" status --short tests/signature/verifier-reference
