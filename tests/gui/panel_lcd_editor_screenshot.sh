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
wait_for 20 shown
sleep 1
new_ladder_station
xdotool key ctrl+k
wait_shows "$lcd"
find_lcd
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
kill -0 "$app"
