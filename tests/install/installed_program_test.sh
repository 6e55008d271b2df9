#!/usr/bin/env bash
# Installs the build into a temporary prefix, takes write permission from the prefix and starts
# the installed program on its demo with a data and settings folder of its own. It must show its
# main window (a missing data file would stop it with a box that never closes), fill the data
# folder and write nothing under the prefix (tests may run as root, whom permissions do not stop,
# so a listing of the prefix before and after is compared).
#   installed_program_test.sh <cmake> <build folder>
set -euo pipefail
cmake="$1"
build="$2"
work="$(mktemp -d)"
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
prefix="$work/prefix"
fail() { echo "FAILED: $*" >&2; exit 1; }

"$cmake" --install "$build" --prefix "$prefix" >/dev/null
for file in bin/brennvale share/brennvale/Pifs/spvdos.PIF share/brennvale/help/BRENVA.html \
    share/brennvale/DN3Duser.con share/brennvale/demo/game/DUKE3D.CFG \
    share/applications/brennvale.desktop share/icons/hicolor/48x48/apps/brennvale.png; do
    [ -e "$prefix/$file" ] || fail "$file is not installed"
done
[ ! -e "$prefix/share/brennvale/brennvale.desktop" ] || fail "the menu entry is in the data"
# Every file installed lies where the README's uninstall command removes files.
stray="$(cd "$prefix" && find . ! -type d ! -path ./bin/brennvale ! -path './share/brennvale/*' \
    ! -path ./share/applications/brennvale.desktop ! -path './share/icons/hicolor/*/apps/brennvale.*')"
[ -z "$stray" ] || fail "installed where the uninstall does not look: $stray"
# The menu entry names the installed program by its full path (the prefix's bin need not be on
# PATH; the program is started below as the entry says) and an icon an application grid can show.
entry="$prefix/share/applications/brennvale.desktop"
command="$(sed -n 's/^Exec=//p' "$entry")"
eval "set -- $command"
[ "$#" = 1 ] && [ "$1" = "$prefix/bin/brennvale" ] ||
    fail "the menu entry starts \"$command\", not $prefix/bin/brennvale"
grep -qx "TryExec=$prefix/bin/brennvale" "$entry" || fail "the menu entry's TryExec is not the program"
icon="$(sed -n 's/^Icon=//p' "$entry")"
grep -q '<svg' "$prefix/share/icons/hicolor/scalable/apps/$icon.svg" ||
    fail "the menu entry's icon $icon has no scalable form"

listing() { (cd "$prefix" && find . -printf '%p %s %T@\n' | sort); }
chmod -R a-w "$prefix"
before="$(listing)"

data="$work/data"
status=0
env -u XDG_DATA_DIRS XDG_DATA_HOME="$data" XDG_CONFIG_HOME="$work/config" HOME="$work/home" \
    QT_QPA_PLATFORM=offscreen BRENNVALE_EXIT_WHEN_SHOWN=1 PATH=/usr/bin:/bin \
    timeout 60 "$@" >"$work/out" 2>"$work/err" || status=$?
[ "$status" = 0 ] || { cat "$work/err" >&2; fail "the installed program ended with $status"; }
grep -q '^shown-at ' "$work/out" || fail "the main window never showed"

[ -f "$data/Brennvale/demo/game/DUKE3D.CFG" ] || fail "the demo was not copied to the data folder"
[ -f "$data/Brennvale/dat/$(ls "$prefix/share/brennvale/dat" | head -1)" ] ||
    fail "the presets were not copied to the data folder"
kept=""
for note in "$data"/Brennvale/Back/Originals/*/GameFolder.txt; do
    [ "$(tr -d '\r\n' <"$note")" = "$data/Brennvale/demo/game" ] && kept="$(dirname "$note")"
done
[ -n "$kept" ] && [ -f "$kept/USER.CON" ] ||
    fail "the demo game's own files were not kept in the data folder"
[ "$before" = "$(listing)" ] || fail "something was written under the prefix"
echo "installed program ran from $prefix"
