#!/usr/bin/env bash
# Installs what is missing, builds the tools, recognizes the sample page (printing its
# figures and writing an SVG), recognizes the diagram page as a scene and as paths, then
# enrols and verifies a sample signature set.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
exec bash "$root/samples/demo.sh" "${INK_DEMO_BUILD_DIR:-$root/build-tools}"
