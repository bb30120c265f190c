#!/usr/bin/env bash
# Sets up, builds the window alone (the tests and benchmarks are built by scripts/test.sh) and
# opens it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh default ventaro
exec build/default/src/app/ventaro "$@"
