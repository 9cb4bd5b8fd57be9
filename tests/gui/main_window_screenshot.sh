#!/usr/bin/env bash
# Starts the real program under a virtual X display as a user would, waits
# for its main window, saves a screenshot beside the build and checks that
# the window is up and maximised. Usage: main_window_screenshot.sh <bin dir> <out png>
set -euo pipefail
bin=$1
out=$2
mkdir -p "$(dirname "$out")"
display=:$((90 + RANDOM % 800))
Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
cleanup() { kill "$app" "$xvfb" 2>/dev/null || true; }
trap cleanup EXIT
export DISPLAY=$display
unset QT_QPA_PLATFORM
home=$(mktemp -d)
XDG_CONFIG_HOME=$home "$bin/hx5" >/dev/null 2>&1 &
app=$!
for _ in $(seq 1 50); do
  if xdotool search --name '^hx5$' >/dev/null 2>&1 || xdotool search --class hx5 >/dev/null 2>&1; then
    break
  fi
  sleep 0.2
done
sleep 1
kill -0 "$app"
geometry=$(xwininfo -root -tree | grep '"hx5": ("hx5"' | head -1)
echo "main window: $geometry"
import -window root "$out"
echo "screenshot: $out"
echo "$geometry" | grep -q '1280x800'
