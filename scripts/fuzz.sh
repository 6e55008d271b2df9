#!/usr/bin/env bash
# Builds the libFuzzer targets of the file readers (clang, ASan, UBSan) into build-fuzz/ and
# runs each for a bounded time: bash scripts/fuzz.sh [seconds per target, default 10].
# Seeds come from tests/fuzz/corpus/<target>; what a run finds stays in build-fuzz/corpus/.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-10}"
"$root/scripts/install-deps.sh" fuzz
build="$root/build-fuzz"
cmake -S "$root" -B "$build" -G Ninja -DBRENNVALE_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$build" --parallel "$(nproc)"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
export QT_QPA_PLATFORM=offscreen
failed=()
for target in "$build"/bin/fuzz_*; do
    name="$(basename "$target")"
    name="${name#fuzz_}"
    corpus="$build/corpus/$name"
    mkdir -p "$corpus" "$build/crashes/$name"
    seeds="$root/tests/fuzz/corpus/$name"
    [ -d "$seeds" ] || seeds=""
    echo "== $name (${seconds} s)"
    if ! "$target" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 -max_len=65536 \
            -print_final_stats=0 -artifact_prefix="$build/crashes/$name/" \
            "$corpus" ${seeds:+"$seeds"} 2>"$build/fuzz_$name.log"; then
        tail -40 "$build/fuzz_$name.log"
        failed+=("$name")
    fi
done
if [ ${#failed[@]} -ne 0 ]; then
    echo "Fuzz targets that failed: ${failed[*]} (inputs in $build/crashes/)"
    exit 1
fi
echo "Every fuzz target ran ${seconds} s without a fault."
