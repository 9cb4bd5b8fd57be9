#!/usr/bin/env bash
# The real program under a virtual X display: a new user makes a project,
# opens its ladder station's front panel with Ctrl+K, enters the LCD ladder
# editor from the main menu and writes a rung with clicks on the panel's
# keys (I01, a normally closed i01, a link through, the coil Q01, and Q01
# below joined to the rung: a latch), then starts a third line. The panel is
# kept as the screenshot; Ctrl+K shows the diagram with the rung in it.
# Usage: panel_lcd_editor_screenshot.sh <bin dir> <out png>
set -euo pipefail
bin=$1
out=$2
mkdir -p "$(dirname "$out")"
source "$(dirname "$0")/x_session.sh"
lcd="176,196,160"
shot=$(mktemp --suffix=.png)
shows() {
  import -window root "$shot" || return 1
  [[ $(convert "$shot" -format %c histogram:info:-) == *"($1)"* ]]
}
wait_shows() { for _ in $(seq 1 15); do shows "$1" && return 0; sleep 0.5; done; echo "never shown: $1" >&2; return 1; }
wait_for 20 shown
sleep 1
xdotool mousemove 25 35 click 1
wait_for 10 dialog_open
wait_for 10 top_focused
xdotool key Return
wait_for 10 one_window
sleep 1
xdotool key ctrl+k
wait_shows "$lcd"
# The keys stand at fixed offsets from the LCD's top-left corner.
read -r lx ly < <(convert "$shot" -fill black +opaque "rgb($lcd)" -trim -format '%X %Y\n' info: | tr -d '+')
declare -A at=([DEL]="154 3" [SEL]="216 3" [ESC]="154 70" [OK]="217 70"
               [UP]="186 9" [DOWN]="186 64" [LEFT]="159 37" [RIGHT]="212 37")
press() {
  local key dx dy
  for key in "$@"; do
    read -r dx dy <<<"${at[$key]}"
    xdotool mousemove $((lx + dx)) $((ly + dy)) click 1
    sleep 0.1
  done
}
press ESC
sleep 0.3
press OK
sleep 1.2
press SEL OK SEL SEL OK SEL SEL SEL OK SEL OK DOWN
for _ in $(seq 12); do press LEFT; done
press SEL UP UP UP OK LEFT SEL OK DOWN LEFT LEFT LEFT LEFT SEL RIGHT RIGHT UP UP
sleep 0.5
import -window root "$out"
echo "screenshot: $out"
press OK
sleep 0.3
xdotool key ctrl+k
sleep 1
import -window root "${out%.png}-diagram.png"
echo "screenshot: ${out%.png}-diagram.png"
rm -f "$shot"
kill -0 "$app"
