#!/usr/bin/env bash
# Start-up benchmark (not part of the test suite).
#
# Builds the program and a bare Qt program that shows one QMainWindow, then measures under a
# virtual X server how long each takes from launch until its main window is first painted, in
# paired runs, for the demo folder, 1,000 maps, 10,000 maps, 30 add-ons, and 1,000 maps with
# the add-ons; each with the splash on (splash and animated messages, as a new user has them),
# off (both off), and off with the animated messages on. Prints the medians, the min, median
# and max of the paired ratios, the ratio of medians and whether each target is met. Then how
# often start-up opens the 10,000-map folder (with strace, when installed), "Refresh Lists"
# over 10,000 maps, the CON Group Editor's search through every match of a 151 KB and a 1.5 MB
# script, the settings round-trip micro-benchmark, and the settings file saved and read back
# with 10,000 and 40,000 names.
#
# Targets: splash off, at most 1.5x the bare window on the demo folder, 2x with 10,000 maps and
# 2.5x otherwise (ratio of medians); splash on, under 1 s (1.5 s with add-ons). "Refresh Lists"
# with 10,000 maps at most 60 ms of CPU (a third of what it cost while every list read the
# folder itself). Finding through every match of the 1.5 MB script at most 15x the 151 KB one.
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
cmake --build "$root/build" --target bare_window startup_bench windows_bench settings_bench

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

if command -v strace >/dev/null; then
    echo
    echo "Start-up with 10,000 maps: times the map folder is opened (target: once)"
    config="$work/strace-config"
    maps="$work/strace-maps"
    mkdir -p "$config/Brennvale" "$maps"
    for i in $(seq -w 0 9999); do : >"$maps/MAP$i.MAP"; done
    printf '[Paths]\nMapPath=%s\n[Preferences]\nShowSplash=0\nshowEMMess=0\n' "$maps" \
        >"$config/Brennvale/BRENVAV1.ini"
    XDG_CONFIG_HOME="$config" HOME="$config" BRENNVALE_EXIT_WHEN_SHOWN=1 \
        xvfb-run -a strace -f -e trace=openat -o "$work/strace.log" \
        "$program_folder/brennvale" >/dev/null
    grep -c "\"$maps\".*O_DIRECTORY" "$work/strace.log" || true
fi

echo
xvfb-run -a -s "-screen 0 1280x1024x24" "$root/build/bench/windows_bench" "$runs" ||
    status=$?

echo
echo "Settings round trip on a 6 KB DUKE3D.CFG (target: well under 1 ms); the settings file with"
echo "10,000 and 40,000 names (target: the time grows in step with the names, BigO about N):"
"$root/build/bench/settings_bench" --benchmark_min_time=0.2
exit "${status:-0}"
