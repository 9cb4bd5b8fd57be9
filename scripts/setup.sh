#!/usr/bin/env bash
# Installs the Debian packages the build needs (only those missing) and
# configures and builds the project. Sourced by run.sh and test.sh.
set -euo pipefail

HX5_PACKAGES=(cmake g++ ninja-build pkg-config qt6-base-dev qt6-serialport-dev qt6-translations-l10n
  googletest libgtest-dev libgmock-dev libbenchmark-dev unifont unicode-data
  fonts-wqy-microhei fonts-liberation fonts-dejavu-core xvfb xauth xdotool x11-utils imagemagick poppler-utils clang libclang-rt-14-dev bzip2)

hx5_missing_packages() {
  local missing=()
  for p in "${HX5_PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$p")
    fi
  done
  echo "${missing[@]:-}"
}

hx5_install() {
  local missing
  missing=$(hx5_missing_packages)
  if [ -n "$missing" ]; then
    echo "Installing: $missing"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo=sudo
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends $missing
  fi
}

hx5_build() {
  local root build
  root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
  build=${HX5_BUILD_DIR:-$root/build}
  if [ ! -f "$build/build.ninja" ]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
  fi
  cmake --build "$build" --parallel "$(nproc)"
}
