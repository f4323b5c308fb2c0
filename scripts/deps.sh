#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need (poppler-utils renders the tests'
# printouts as paper shows them; GMP and MPFR give the exact rationals and high precision of
# the calculations; mold links quickly), when any is missing. With --viewer, also the help
# viewer the Help command starts (only running the program needs it, not the tests).
set -euo pipefail
packages=(cmake ninja-build g++ ccache mold qt6-base-dev qt6-charts-dev libqt6opengl6-dev libgl-dev libgtest-dev libgmock-dev
          libgmp-dev libmpfr-dev
          fonts-liberation fp-utils libchm-dev desktop-file-utils poppler-utils)
[ "${1:-}" = "--viewer" ] && packages+=(xchm)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
