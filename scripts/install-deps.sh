#!/usr/bin/env bash
# Installs the Debian 12 packages the build and the tests need, when any is missing; further
# packages named as arguments too. "install-deps.sh fuzz" adds what the fuzzing build needs
# (clang with libFuzzer).
set -euo pipefail
packages=(cmake ninja-build g++ qt6-base-dev libgl-dev libx11-dev libgtest-dev libgmock-dev
          dosbox libfluidsynth-dev timgm6mb-soundfont pkg-config xvfb xauth)
for extra in "$@"; do
  if [ "$extra" = "fuzz" ]; then packages+=(clang libclang-rt-14-dev); else packages+=("$extra"); fi
done
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
