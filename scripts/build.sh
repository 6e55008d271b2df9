#!/usr/bin/env bash
# Configures and builds into build/ (the program folder is build/bin).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" >/dev/null
# Qt's generated sources can miss headers that arrived with new files; one clean
# regeneration of them settles an incremental build.
if ! cmake --build "$root/build" --parallel "$(nproc)"; then
    rm -rf "$root"/build/*_autogen
    cmake --build "$root/build" --parallel "$(nproc)"
fi
