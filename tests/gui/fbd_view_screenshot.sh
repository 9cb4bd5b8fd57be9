#!/usr/bin/env bash
# The real program under a virtual X display: a new project whose station
# is of the FBD kind, then two inputs, an AND, a timer and an output placed
# with the palettes and the mouse, as a user does it. The diagram area must
# be empty (white) before and show the elements' yellow frames after.
# Usage: fbd_view_screenshot.sh <bin dir> <out png>
set -euo pipefail
bin=$1
out=$2
mkdir -p "$(dirname "$out")"
source "$(dirname "$0")/x_session.sh"
# The diagram's first page on the 1280 x 800 screen.
diagram=860x530+310+135
yellow="255,255,0"
wait_for 20 shown
sleep 1
# File > New, the station's type FBD, OK.
xdotool mousemove 25 35 click 1
wait_for 10 dialog_open
sleep 0.5
xdotool mousemove 690 383 click 1
sleep 0.5
xdotool mousemove 600 406 click 1
sleep 0.3
xdotool mousemove 667 526 click 1
wait_for 10 one_window
sleep 1
shot=${out%.png}-empty.png
! shows "$yellow" "$diagram"
echo "screenshot: $shot"
# The I/O palette, two inputs; the logic palette, an AND; the block
# palette, a timer; the I/O palette, an output.
xdotool mousemove 326 742 click 1; sleep 0.5
xdotool mousemove 400 200 click 1; sleep 0.3
xdotool mousemove 400 320 click 1; sleep 0.3
xdotool mousemove 368 740 click 1; sleep 0.5
xdotool mousemove 600 250 click 1; sleep 0.3
xdotool mousemove 408 740 click 1; sleep 0.5
xdotool mousemove 800 250 click 1; sleep 0.3
xdotool mousemove 326 740 click 1; sleep 0.5
xdotool mousemove 895 740 click 1; sleep 0.3
xdotool mousemove 1000 250 click 1; sleep 0.3
shot=$out
wait_shows "$yellow" "$diagram"
echo "screenshot: $shot"
kill -0 "$app"
