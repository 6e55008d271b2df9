#!/usr/bin/env bash
# Builds everything (program, tests, benchmarks) with clang into build-clang/, where any
# warning is an error, and runs every test there: the code must build and behave the same
# under both compilers. CI runs it after the tests of the gcc build.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-clang"
"$root/scripts/install-deps.sh" clang
fail() { echo "The clang build failed: $1 (see above)." >&2; exit 1; }
BUILD_DIR="$build" "$root/scripts/build.sh" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_FLAGS=-Werror \
    || fail "it does not compile cleanly"
cmake --build "$build" --parallel "$(nproc)" --target benchmarks \
    || fail "the benchmarks do not compile cleanly"
cd "$build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)" --timeout 300 \
    || fail "tests fail"
