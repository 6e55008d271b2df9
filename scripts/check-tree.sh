#!/usr/bin/env bash
# Checks what the compiler does not: every source file follows .clang-format, and the includes
# keep the layers (platform and core at the bottom, each subsystem's logic and then its windows,
# the shell in src/app on top).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh clang-format
failed=0
fail() {
  echo "check-tree: $*" >&2
  failed=1
}

mapfile -t sources < <(git ls-files -- '*.h' '*.cpp')
if ! clang-format --dry-run --Werror "${sources[@]}"; then
  fail "the files above do not follow .clang-format (clang-format -i FILE formats one)"
fi

if git grep -n '#include "app/' -- src ':!src/app'; then
  fail "only the shell (src/app) may include src/app"
fi
if git grep -nE '#include "(setupfile|launch|congroups|params|maps|addons)/' -- src/core src/platform; then
  fail "core and platform include no subsystem"
fi
if git grep -nE '#include "[a-z]+/windows/' -- ':(glob)src/*/*.h' ':(glob)src/*/*.cpp' ':!src/app'; then
  fail "a subsystem's logic includes no windows"
fi

# Which window folder includes which: a pair that includes each other both ways fails.
declare -A edges=()
while IFS= read -r line; do
  from=${line#src/}
  from=${from%%/*}
  to=${line#*#include \"}
  to=${to%%/*}
  [ "$from" != "$to" ] && [ "$to" != core ] && edges["$from>$to"]=1
done < <(git grep -E '#include "[a-z]+/windows/' -- ':(glob)src/*/windows/**')
for edge in "${!edges[@]}"; do
  from=${edge%>*}
  to=${edge#*>}
  if [[ "$from" < "$to" && -n "${edges["$to>$from"]:-}" ]]; then
    fail "the windows of $from and $to include each other:"
    git grep -n "#include \"$to/windows/" -- "src/$from/windows" >&2
    git grep -n "#include \"$from/windows/" -- "src/$to/windows" >&2
  fi
done

exit "$failed"
