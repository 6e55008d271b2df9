#!/usr/bin/env bash
# scripts/run.sh builds only what the program needs, then starts the program with the arguments
# it was given. A stand-in for cmake records what it is asked to build and leaves a stand-in
# program that records its start.
#   run_script_test.sh
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAILED: $*" >&2; exit 1; }

mkdir "$work/shim"
cat >"$work/shim/cmake" <<'SHIM'
#!/usr/bin/env bash
echo "$*" >>"$CALLS"
if [ "$1" = "--build" ]; then
    mkdir -p "$2/bin"
    printf '#!/bin/sh\necho "started $*" >>"%s"\n' "$CALLS" >"$2/bin/brennvale"
    chmod +x "$2/bin/brennvale"
fi
SHIM
chmod +x "$work/shim/cmake"

# Should the script start another program than the one it built, that one shows nothing and
# touches none of the user's folders.
env CALLS="$work/calls" BUILD_DIR="$work/build" PATH="$work/shim:$PATH" \
    XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config" HOME="$work/home" \
    QT_QPA_PLATFORM=offscreen BRENNVALE_EXIT_WHEN_SHOWN=1 \
    timeout 120 bash "$root/scripts/run.sh" --first "two words" >"$work/out" 2>&1 ||
    { cat "$work/out" >&2; fail "run.sh ended with an error"; }

builds="$(grep -e '^--build' "$work/calls" || true)"
[ -n "$builds" ] || fail "nothing was built"
while read -r line; do
    case " $line " in
        *" --target brennvale "*) ;;
        *) fail "built more than the program: cmake $line" ;;
    esac
done <<<"$builds"
grep -qx 'started --first two words' "$work/calls" ||
    fail "the program built was not started with the arguments given"
echo "run.sh built the program only and started it"
