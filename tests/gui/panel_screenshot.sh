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
# The screen holds a colour (r,g,b) somewhere.
shows() {
  import -window root "$shot" || return 1
  local colours
  colours=$(convert "$shot" -format %c histogram:info:-) || return 1
  [[ $colours == *"($1)"* ]]
}
# Waits (up to about 15 screenshots) until the screen shows, or no longer
# shows, a colour.
wait_shows() { for _ in $(seq 1 15); do shows "$1" && return 0; sleep 0.5; done; echo "never shown: $1" >&2; return 1; }
wait_gone() { for _ in $(seq 1 15); do shows "$1" || return 0; sleep 0.5; done; echo "still shown: $1" >&2; return 1; }
lcd="176,196,160"
led_off="90,60,60"
wait_for 20 shown
sleep 1
xdotool mousemove 25 35 click 1
wait_for 10 dialog_open
wait_for 10 top_focused
xdotool key Return
wait_for 10 one_window
sleep 1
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
