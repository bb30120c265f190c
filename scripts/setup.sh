#!/usr/bin/env bash
# Installs the Debian 12 packages Ventaro needs (only those missing), then configures and builds.
# Usage: scripts/setup.sh [preset [target...]]   (default preset: "default", see CMakePresets.json;
# without a target, everything: the programs, every test and benchmark)
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  g++ cmake ninja-build
  qt6-base-dev libqt6svg6 qt6-svg-dev libqcustomplot-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-liberation2 fontconfig locales
  appstream desktop-file-utils
  xvfb xdotool openbox imagemagick
  poppler-utils
  python3-dev pybind11-dev python3-pytest python3-numpy python3-pandas python3-dask python3-distributed
  python3-matplotlib
)

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  as_root apt-get update -qq
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The number texts are checked under a German locale too (comma as decimal separator).
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  as_root localedef -i de_DE -f UTF-8 de_DE.UTF-8 || echo "note: de_DE.UTF-8 not available; its tests are skipped"
fi

preset="${1:-default}"
targets=("${@:2}")
cmake --preset "$preset" >/dev/null
if [ ${#targets[@]} -gt 0 ]; then
  cmake --build --preset "$preset" --target "${targets[@]}"
else
  cmake --build --preset "$preset"
fi
