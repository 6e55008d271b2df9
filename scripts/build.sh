#!/usr/bin/env bash
# Configures and builds into build/ (the program folder is build/bin); BUILD_DIR names another
# build folder, BUILD_TARGET one target to build instead of everything (scripts/run.sh builds
# the program only) and any arguments are further CMake options (scripts/build-clang.sh uses
# them).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" "$@" >/dev/null
target=(${BUILD_TARGET:+--target "$BUILD_TARGET"})
log="$(mktemp)"
trap 'rm -f "$log"' EXIT
if ! cmake --build "$build" --parallel "$(nproc)" "${target[@]}" 2>&1 | tee "$log"; then
    # Qt's generated sources can miss headers that arrived with new files: only a failure in
    # them is worth one clean regeneration; any other error is the code's and stands.
    grep -qE '^FAILED: [^ ]*_autogen|_autogen/[^ :]*:[0-9]+(:[0-9]+)?: (fatal )?error' "$log" || exit 1
    rm -rf "$build"/*_autogen
    cmake --build "$build" --parallel "$(nproc)" "${target[@]}"
fi
