#!/usr/bin/env bash
# Builds the program (not the tests) and starts it; BUILD_DIR names another build folder.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
BUILD_TARGET=brennvale "$root/scripts/build.sh"
exec "${BUILD_DIR:-$root/build}/bin/brennvale" "$@"
