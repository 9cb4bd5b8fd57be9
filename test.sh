#!/usr/bin/env bash
# Installs what is missing, builds and runs every test headless.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
hx5_install
hx5_build
export QT_QPA_PLATFORM=offscreen
cd "${HX5_BUILD_DIR:-$PWD/build}"
ctest --output-on-failure --parallel "$(nproc)" "$@"
