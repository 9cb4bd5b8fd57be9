#!/usr/bin/env bash
# Installs what is missing, builds and starts the program.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
hx5_install
hx5_build
exec "${HX5_BUILD_DIR:-$PWD/build}/bin/hx5" "$@"
