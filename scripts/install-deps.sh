#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, run and test, and only those missing.
# Usage: scripts/install-deps.sh [--test]   (--test adds what the test suite needs)
set -euo pipefail

packages=(
  cmake g++ make pkgconf
  qt6-base-dev libgl-dev
  qt6-svg-dev librsvg2-bin
  fonts-ipafont-gothic fonts-ipafont-mincho
)
if [[ "${1:-}" == "--test" ]]; then
  packages+=(
    libgtest-dev libbenchmark-dev
    xvfb xauth
    clang libclang-rt-14-dev
    desktop-file-utils appstream
    dpkg-dev file xdotool strace lintian
  )
fi

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "installed" ]] || missing+=("$p")
done
((${#missing[@]} == 0)) && exit 0

echo "Installing missing packages: ${missing[*]}"
if [[ $(id -u) -eq 0 ]]; then
  apt_get=(apt-get)
elif command -v sudo >/dev/null 2>&1; then
  apt_get=(sudo apt-get)
else
  echo "error: packages missing (${missing[*]}) and neither root nor sudo is available." >&2
  echo "Install them with your package manager and run this again." >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${apt_get[@]}" update -qq
"${apt_get[@]}" install -y -qq --no-install-recommends "${missing[@]}"
