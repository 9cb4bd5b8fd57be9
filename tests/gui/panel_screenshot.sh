#!/usr/bin/env bash
# The real program under a virtual X display: a new project's ladder station
# is switched to its front panel with Ctrl+K and the simulator started with
# Ctrl+R, as a user does it. Each step is kept as a screenshot and checked
# by its colours: the LCD once the panel shows, the LEDs (drawn only while
# the station runs) once the simulator runs, neither after Ctrl+K again.
# Usage: panel_screenshot.sh <bin dir> <out png>
set -euo pipefail
bin=$1
out=$2
mkdir -p "$(dirname "$out")"
source "$(dirname "$0")/x_session.sh"
# The LEDs, drawn only while the station runs.
led_off="90,60,60"
wait_for 20 shown
sleep 1
new_ladder_station
shot=${out%.png}-panel.png
xdotool key ctrl+k
wait_shows "$lcd"
echo "screenshot: $shot"
shot=$out
xdotool key ctrl+r
wait_shows "$led_off"
echo "screenshot: $shot"
shot=${out%.png}-diagram.png
xdotool key ctrl+k
wait_gone "$lcd"
echo "screenshot: $shot"
kill -0 "$app"
