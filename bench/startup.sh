#!/usr/bin/env bash
# Start-up benchmark (not part of the test suite).
#
# Builds the program and a bare Qt program that shows one QMainWindow, then measures under a
# virtual X server how long each takes from launch until its main window is first painted, in
# paired runs, for the demo folder, 1,000 maps, 30 add-ons, and both; each with the splash on
# (splash and animated messages, as a new user has them) and off (both off). Prints medians,
# the ratio to the bare window and whether each target is met; then the settings round-trip
# micro-benchmark.
#
#   bash bench/startup.sh [runs]      # runs per case, default 7
#
# The program reports its window through the environment variable BRENNVALE_EXIT_WHEN_SHOWN:
# when set, it prints "shown-at <monotonic ns>" once the main window is first painted and ends
# at once, saving nothing. Every run uses a throwaway copy of the program folder and its own
# settings and data folder (XDG_CONFIG_HOME, XDG_DATA_HOME and HOME point into a temporary
# folder), so the user's settings and data and the build's program folder are never touched.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
runs="${1:-7}"

"$root/scripts/install-deps.sh" libbenchmark-dev
"$root/scripts/build.sh"
cmake --build "$root/build" --target bare_window startup_bench settings_bench

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
program_folder="$work/program"
mkdir -p "$program_folder"
cp -r "$root/data/." "$program_folder/"
cp "$root/build/bin/brennvale" "$program_folder/"

echo "Start-up (launch until the main window shows):"
xvfb-run -a -s "-screen 0 1280x1024x24" \
    "$root/build/bench/startup_bench" "$program_folder/brennvale" "$root/build/bench/bare_window" "$runs" ||
    status=$?

echo
echo "Settings round trip on a 6 KB DUKE3D.CFG (target: well under 1 ms):"
"$root/build/bench/settings_bench" --benchmark_min_time=0.2
exit "${status:-0}"
