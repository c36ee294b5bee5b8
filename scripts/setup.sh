#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need; `setup.sh ci` adds what
# CI needs besides (the 32-bit ARM cross compiler and qemu-user). Idempotent: packages
# already present are skipped, and the package lists are refreshed only when
# something is missing.
set -euo pipefail

PACKAGES=(
  build-essential cmake g++ clang
  libeigen3-dev
  libgtest-dev googletest libgmock-dev
  libbenchmark-dev
  swig
  openjdk-17-jdk-headless junit4
  openjdk-17-jdk xvfb  # the drawing pad: AWT for its window, a virtual display for its screen test
  nlohmann-json3-dev libpugixml-dev
)
if [ "${1:-}" = ci ]; then
  PACKAGES+=(g++-arm-linux-gnueabihf qemu-user)
fi

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "Installing: ${missing[*]}"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
