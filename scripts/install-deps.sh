#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, run and test, and only those missing.
# Usage: scripts/install-deps.sh [--test]   (--test adds what the test suite needs)
source "$(dirname "$0")/lib.sh"

packages=(
  cmake g++ make pkgconf
  qt6-base-dev libgl-dev libxcb1-dev libfontconfig-dev
  qt6-svg-dev librsvg2-bin
  # Qt Charts' CMake package needs Qt OpenGL's, which qt6-charts-dev does not bring along.
  qt6-charts-dev libqt6opengl6-dev
  libsqlite3-dev
  # lupdate and lrelease, and the CMake functions that build the .qm files with them.
  qt6-l10n-tools qt6-tools-dev
  fonts-ipafont-gothic fonts-ipafont-mincho
  qt6-translations-l10n
)
if [[ "${1:-}" == "--test" ]]; then
  packages+=(
    libgtest-dev libbenchmark-dev
    xvfb xauth
    clang libclang-rt-14-dev
    desktop-file-utils appstream
    dpkg-dev file xdotool strace lintian devscripts
    debootstrap python3-xlib
    sway wtype grim qt6-wayland dbus-daemon at-spi2-core python3-pyatspi
    openbox
    orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng locales
  )
fi

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "installed" ]] || missing+=("$p")
done
((${#missing[@]} == 0)) && exit 0

say "installing missing packages: ${missing[*]}"
if [[ $(id -u) -eq 0 ]]; then
  apt_get=(apt-get)
elif command -v sudo >/dev/null 2>&1; then
  apt_get=(sudo apt-get)
else
  fail "packages missing (${missing[*]}) and neither root nor sudo is available;" \
    "install them with your package manager and run this again"
fi
export DEBIAN_FRONTEND=noninteractive
# Another apt on the machine (an upgrade, a second build) holds its locks for a while: install
# waits for dpkg's lock itself, but update gives up on the package lists' lock at once, so a busy
# lock is waited out here.
apt_get+=(-o DPkg::Lock::Timeout=600)
for ((waited = 0; ; waited += 5)); do
  status=0
  errors=$("${apt_get[@]}" update -qq 2>&1 >/dev/null) || status=$?
  if ((status == 0)) || [[ "$errors" != *"Could not get lock"* ]] || ((waited >= 600)); then
    [[ -z "$errors" ]] || echo "$errors" >&2
    ((status == 0)) || exit "$status"
    break
  fi
  sleep 5
done
"${apt_get[@]}" install -y -qq --no-install-recommends "${missing[@]}"
