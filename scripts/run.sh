#!/usr/bin/env bash
# Sets up, builds and opens the Ventaro window.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh default
exec build/default/src/ui/ventaro "$@"
