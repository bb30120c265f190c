#!/usr/bin/env bash
# Sets up, builds the two programs, the window and the calculator without one (the tests and
# benchmarks are built by scripts/test.sh), and opens the window.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh default ventaro ventaro-calc
exec build/default/src/app/ventaro "$@"
